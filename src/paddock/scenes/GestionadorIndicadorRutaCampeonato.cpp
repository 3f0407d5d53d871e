#include "scenes/GestionadorIndicadorRutaCampeonato.h"

#include "career/DatosGenerales.h"
#include "platform/GameObject.h"

void GestionadorIndicadorRutaCampeonato::Start() {
    if (DatosGenerales::GetIndicadorCampeonatoMostrado(indice_indicador) == 1) gameObject().SetActive(false);
}

void GestionadorIndicadorRutaCampeonato::IndicadorMostrado() {
    if (DatosGenerales::modo == TipoModo::carrera)
        DatosGenerales::SetIndicadorCampeonatoMostrado(indice_indicador, 1);
}
