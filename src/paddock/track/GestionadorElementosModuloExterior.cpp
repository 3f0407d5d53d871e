#include "track/GestionadorElementosModuloExterior.h"

#include "platform/Engine.h"
#include "track/GestionadorModificacionesEscena.h"
#include "track/MostrarElemento.h"

void GestionadorElementosModuloExterior::Start() {
    int indice = GestionadorModificacionesEscena::indice_elementos_modulos_exteriores;
    if (indice < 0 || indice > 3)
        indice = engine::Engine::Get().cosmeticRandom().IntBelow(4, static_cast<int>(array_elementos.size()));
    MostrarElemento(array_elementos, indice);
}
