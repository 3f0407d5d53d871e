#include "track/GestionadorElementosModuloCircuito.h"

#include "track/GestionadorModificacionesEscena.h"
#include "track/MostrarElemento.h"

void GestionadorElementosModuloCircuito::Start() {
    MostrarElemento(array_elementos, GestionadorModificacionesEscena::indice_elementos_modulos_circuitos - 1);
}
