#include "race_ui/GraficosTemporada.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "race_ui/GraficosCarrera.h"
#include "texts/TextoJuego.h"

namespace {
const engine::Color kIngresos = engine::Color::FromRgb(90, 200, 120, 200);
const engine::Color kGastos = engine::Color::FromRgb(230, 90, 80, 200);

engine::Chart::Axis EjeCarreras(std::size_t carreras) {
    // Half a race either side, so the bars of the first and last races stay inside.
    float ultima = static_cast<float>(std::max<std::size_t>(carreras, 1));
    return {TextoJuego::eje_carrera, 0.5f, ultima + 0.5f, false, 1, false, nullptr};
}
}  // namespace

std::string GraficosTemporada::DineroCorto(float valor) {
    char texto[32];
    float a = std::fabs(valor);
    if (a < 0.5f) return "0";
    if (a >= 1e6f)
        std::snprintf(texto, sizeof texto, "%.1fM", static_cast<double>(valor / 1e6f));
    else if (a >= 1e3f)
        std::snprintf(texto, sizeof texto, "%.0fk", static_cast<double>(valor / 1e3f));
    else
        std::snprintf(texto, sizeof texto, "%.0f", static_cast<double>(valor));
    return texto;
}

engine::Chart GraficosTemporada::Puntos(const std::vector<DatosTemporada::Carrera>& temporada) {
    engine::Chart chart;
    chart.x = EjeCarreras(temporada.size());
    chart.emptyText = TextoJuego::grafico_sin_carreras;
    std::vector<int> slots = DatosTemporada::Primeros(temporada, 5);
    if (std::find(slots.begin(), slots.end(), 0) == slots.end()) slots.push_back(0);
    float mayor = 10.0f;
    for (int slot : slots) {
        engine::Chart::Series s;
        s.name = GraficosCarrera::NombrePiloto(slot);
        s.color = GraficosCarrera::ColorEquipo(slot);
        s.color.a = 1.0f;
        s.focus = slot == 0;
        s.width = slot == 0 ? 5.0f : 2.5f;
        for (std::size_t j = 0; j < temporada.size(); ++j) {
            float p = static_cast<float>(temporada[j].puntos_acumulados[static_cast<std::size_t>(slot)]);
            s.points.push_back({static_cast<float>(j + 1), p});
            mayor = std::max(mayor, p);
        }
        chart.legend.push_back({s.name, s.color});
        chart.series.push_back(std::move(s));
    }
    chart.y = {TextoJuego::puntuacion, 0, std::ceil(mayor * 1.05f), false, 1, false, nullptr};
    auto nombres = std::make_shared<std::vector<std::string>>();
    for (const auto& s : chart.series) nombres->push_back(s.name);
    auto puntos = std::make_shared<std::vector<std::vector<int>>>();
    for (const auto& s : chart.series) {
        std::vector<int> fila;
        for (const auto& p : s.points) fila.push_back(static_cast<int>(p.y));
        puntos->push_back(std::move(fila));
    }
    chart.tooltip = [nombres, puntos](int serie, int punto) {
        auto k = static_cast<std::size_t>(serie);
        return (*nombres)[k] + "\n" + TextoJuego::eje_carrera + " " + std::to_string(punto + 1) + "\n" +
               TextoJuego::puntuacion + " " + std::to_string((*puntos)[k][static_cast<std::size_t>(punto)]);
    };
    return chart;
}

engine::Chart GraficosTemporada::Dinero(const std::vector<DatosTemporada::Carrera>& temporada) {
    engine::Chart chart;
    chart.x = EjeCarreras(temporada.size());
    chart.emptyText = TextoJuego::grafico_sin_carreras;
    engine::Chart::Series s;
    s.name = TextoJuego::eje_dinero;
    s.color = GraficosCarrera::kColorPlayer;
    s.width = 4.0f;
    s.focus = true;
    float menor = 0.0f, mayor = 1000.0f;
    auto carreras = std::make_shared<std::vector<DatosTemporada::Carrera>>();
    for (std::size_t j = 0; j < temporada.size(); ++j) {
        const DatosTemporada::Carrera& c = temporada[j];
        if (!c.con_finanzas) continue;
        float x = static_cast<float>(j + 1);
        s.points.push_back({x, static_cast<float>(c.dinero_despues)});
        chart.bars.push_back({x, static_cast<float>(c.ingresos), -0.17f, 0.3f, kIngresos});
        chart.bars.push_back({x, static_cast<float>(c.gastos), 0.17f, 0.3f, kGastos});
        for (int v : {c.dinero_despues, c.ingresos, c.gastos}) {
            mayor = std::max(mayor, static_cast<float>(v));
            menor = std::min(menor, static_cast<float>(v));
        }
        carreras->push_back(c);
    }
    chart.y = {TextoJuego::eje_dinero, menor, mayor * 1.08f, false, 0, false, DineroCorto};
    chart.legend = {{TextoJuego::eje_dinero, s.color},
                    {TextoJuego::leyenda_ingresos, kIngresos},
                    {TextoJuego::leyenda_gastos, kGastos}};
    std::vector<int> indices;
    for (const auto& p : s.points) indices.push_back(static_cast<int>(p.x));
    chart.tooltip = [carreras, indices](int, int punto) {
        const DatosTemporada::Carrera& c = (*carreras)[static_cast<std::size_t>(punto)];
        return TextoJuego::eje_carrera + " " + std::to_string(indices[static_cast<std::size_t>(punto)]) +
               "\n" + TextoJuego::eje_dinero + " " + std::to_string(c.dinero_despues) + "\n" +
               TextoJuego::leyenda_ingresos + " +" + std::to_string(c.ingresos) + "\n" +
               TextoJuego::leyenda_gastos + " -" + std::to_string(c.gastos);
    };
    chart.series.push_back(std::move(s));
    if (chart.series.front().points.empty()) chart.bars.clear();
    return chart;
}
