/*
 * Draws the charts of a finished run by pairing the chart builders with the PNG exporter. Both
 * entry points read career data kept outside this class, so call them once the run has filled it
 * and before anything resets it.
 */
#include "sim/GraficosSimulacion.h"

#include "career/DatosGenerales.h"
#include "career/DatosTemporada.h"
#include "race_ui/GraficoEntrenamiento.h"
#include "race_ui/GraficosCarrera.h"
#include "race_ui/GraficosTemporada.h"
#include "sim/ExportadorGrafico.h"

namespace {
bool Escribir(const std::string& ruta, const std::vector<engine::Chart>& graficos, std::string& error) {
    std::string motivo;
    if (ExportadorGrafico::Escribir(ruta, graficos, motivo)) return true;
    // error is written only on failure, so on success the caller's string keeps what it held.
    error = "the chart could not be written: " + motivo;
    return false;
}
}  // namespace

bool GraficosSimulacion::Carrera(const OpcionesSimulacion& opciones, std::string& error) {
    if (opciones.modo == OpcionesSimulacion::Modo::entrenamiento)
        return Escribir(opciones.grafico,
                        {GraficoEntrenamiento::Construir(GraficoEntrenamiento::VueltasRegistradas())}, error);
    return Escribir(opciones.grafico, {GraficosCarrera::Posiciones(DatosGenerales::historial_carrera)},
                    error);
}

bool GraficosSimulacion::Temporada(const OpcionesCampeonato& opciones, std::string& error) {
    auto temporada = DatosTemporada::Leer(opciones.coche);
    // The order of the list matters: points go first for the upper chart, money second.
    return Escribir(opciones.grafico,
                    {GraficosTemporada::Puntos(temporada), GraficosTemporada::Dinero(temporada)}, error);
}
