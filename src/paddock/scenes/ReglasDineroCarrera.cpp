#include "scenes/ReglasDineroCarrera.h"

#include <cassert>
#include <cmath>
#include <cstdint>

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

void ReglasDineroCarrera::BandaDivisorGastos(int bruto, float& minimo, float& maximo) {
    if (bruto >= 30000) {
        minimo = 2.5f, maximo = 3.0f;
    } else if (bruto >= 15000) {
        minimo = 3.0f, maximo = 4.0f;
    } else {
        minimo = 4.0f, maximo = 8.0f;
    }
}

int ReglasDineroCarrera::GastosEquipo(int bruto, bool abandono, float divisor) {
    assert(divisor >= 1.0f);
    const double base = abandono ? DatosGenerales::gastos_minimo_equipo : bruto;
    return EnteroSaturado::Acotar(static_cast<std::int64_t>(std::floor(base / divisor)));
}
