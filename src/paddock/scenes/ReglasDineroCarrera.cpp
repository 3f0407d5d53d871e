#include "scenes/ReglasDineroCarrera.h"

#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/EnteroSaturado.h"

int ReglasDineroCarrera::DineroEtapaPorPosicion(int posicion, int dificultad) {
    return EnteroSaturado::Multiplicar(DatosGenerales::dinero_base_etapa_por_posicion * (dificultad + 1),
                                       DatosGenerales::numero_coches_carrera - posicion);
}

IngresosCarrera ReglasDineroCarrera::Ingresos(int posicion, int dificultad) {
    IngresosCarrera ingresos;
    ingresos.etapa_completada = DatosPatrocinadores::DineroEtapaPatrocinadores(false);
    ingresos.objetivo_patrocinador = DatosPatrocinadores::DineroObjetivoPatrocinadores(posicion, false);
    ingresos.etapa_por_posicion = DineroEtapaPorPosicion(posicion, dificultad);
    return ingresos;
}
