#include "scenes/IngresosCarrera.h"

#include "career/EnteroSaturado.h"

int IngresosCarrera::Bruto() const {
    return EnteroSaturado::Sumar(EnteroSaturado::Sumar(etapa_completada, objetivo_patrocinador),
                                 etapa_por_posicion);
}
