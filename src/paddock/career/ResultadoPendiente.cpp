#include "career/ResultadoPendiente.h"

#include <algorithm>

#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"

void ResultadoPendiente::Guardar(int coche, int carrera) {
    ClavesCarrera::ResultadoPorLiquidarCoche.Escribir(1, {coche});
    ClavesCarrera::CarreraPorLiquidarCoche.Escribir(carrera, {coche});
    ClavesCarrera::PosicionPorLiquidarCoche.Escribir(DatosGenerales::posicion_player_ultima_carrera, {coche});
    ClavesCarrera::AbandonoPorLiquidarCoche.Escribir(DatosGenerales::abandonar_carrera ? 1 : 0, {coche});
    ClavesCarrera::MejorVueltaPorLiquidarCoche.Escribir(DatosGenerales::mejor_tiempo_vuelta, {coche});
    ClavesCarrera::RecordBoxesPorLiquidarCoche.Escribir(DatosGenerales::record_pitstop, {coche});
}

std::optional<ResultadoPendiente::Traspaso> ResultadoPendiente::Leer(int coche) {
    if (ClavesCarrera::ResultadoPorLiquidarCoche.LeerEntero({coche}) == 0) return std::nullopt;
    Traspaso t;
    t.carrera = ClavesCarrera::CarreraPorLiquidarCoche.LeerEntero({coche});
    t.posicion = std::clamp(ClavesCarrera::PosicionPorLiquidarCoche.LeerEntero({coche}), 0,
                            DatosGenerales::numero_coches_carrera - 1);
    t.abandono = ClavesCarrera::AbandonoPorLiquidarCoche.LeerEntero({coche}) != 0;
    t.mejor_vuelta = ClavesCarrera::MejorVueltaPorLiquidarCoche.LeerReal({coche});
    t.record_boxes = ClavesCarrera::RecordBoxesPorLiquidarCoche.LeerReal({coche});
    return t;
}

void ResultadoPendiente::Borrar(int coche) {
    ClavesCarrera::ResultadoPorLiquidarCoche.Escribir(0, {coche});
}

void ResultadoPendiente::Restaurar(const Traspaso& t) {
    DatosGenerales::modo = TipoModo::carrera;
    DatosGenerales::posicion_player_ultima_carrera = t.posicion;
    DatosGenerales::abandonar_carrera = t.abandono;
    DatosGenerales::mejor_tiempo_vuelta = t.mejor_vuelta;
    DatosGenerales::record_pitstop = t.record_boxes;
}
