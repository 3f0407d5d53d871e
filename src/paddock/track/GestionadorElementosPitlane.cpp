#include "track/GestionadorElementosPitlane.h"

#include "track/GestionadorModificacionesEscena.h"
#include "track/MostrarElemento.h"

void GestionadorElementosPitlane::Start() {
    MostrarElemento(array_elementos_decoracion, GestionadorModificacionesEscena::indice_elementos_pitlane);
    MostrarElemento(array_estructuras, GestionadorModificacionesEscena::indice_estructuras_pitlane);
}
