#include "race_ui/GraficoEntrenamiento.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "career/DatosGenerales.h"
#include "race_ui/GraficosCarrera.h"
#include "texts/TextoJuego.h"

engine::Color GraficoEntrenamiento::ColorNeumatico(TipoNeumatico n) {
    switch (n) {
        case TipoNeumatico::super_blandos:
            return engine::Color::FromRgb(230, 60, 200);
        case TipoNeumatico::blandos:
            return engine::Color::FromRgb(235, 60, 60);
        case TipoNeumatico::medios:
            return engine::Color::FromRgb(250, 210, 50);
        case TipoNeumatico::duros:
            return engine::Color::FromRgb(240, 240, 240);
        case TipoNeumatico::lluvia_intermedios:
            return engine::Color::FromRgb(70, 200, 90);
        case TipoNeumatico::lluvia_extrema:
            return engine::Color::FromRgb(60, 130, 240);
    }
    return engine::Color::White();
}

std::vector<GraficoEntrenamiento::Vuelta> GraficoEntrenamiento::VueltasRegistradas() {
    std::vector<Vuelta> vueltas;
    for (std::size_t i = 0; i < DatosGenerales::matriz_datos_entrenamiento.size(); ++i) {
        const auto& d = DatosGenerales::matriz_datos_entrenamiento[i];
        if (d[1] == -1) continue;
        vueltas.push_back({d[0] + 1,
                           DatosGenerales::array_tiempos_entrenamiento[i],
                           static_cast<TipoNeumatico>(std::clamp(d[1], 0, 5)),
                           {d[2], d[3], d[4], d[5]}});
    }
    return vueltas;
}

engine::Chart GraficoEntrenamiento::Construir(std::vector<Vuelta> vueltas) {
    std::stable_sort(vueltas.begin(), vueltas.end(),
                     [](const Vuelta& a, const Vuelta& b) { return a.vuelta < b.vuelta; });
    engine::Chart chart;
    chart.emptyText = TextoJuego::grafico_sin_vueltas;
    engine::Chart::Series s;
    s.name = GraficosCarrera::NombrePiloto(0);
    s.color = GraficosCarrera::kColorPlayer;
    s.width = 4.0f;
    s.focus = true;
    float menor = 1e9f, mayor = 0.0f;
    std::vector<bool> compuestos(6, false);
    for (std::size_t k = 0; k < vueltas.size(); ++k) {
        const Vuelta& v = vueltas[k];
        bool cambio = k > 0 && v.ajustes != vueltas[k - 1].ajustes;
        s.points.push_back({static_cast<float>(v.vuelta), v.tiempo, cambio, ColorNeumatico(v.neumaticos)});
        menor = std::min(menor, v.tiempo);
        mayor = std::max(mayor, v.tiempo);
        compuestos[static_cast<std::size_t>(v.neumaticos)] = true;
    }
    int ultima = vueltas.empty() ? 1 : vueltas.back().vuelta;
    chart.x = {TextoJuego::vuelta,
               ultima <= 1 ? 0.0f : 1.0f,
               static_cast<float>(std::max(ultima, 1)),
               false,
               1,
               false,
               nullptr};
    if (vueltas.empty()) menor = mayor = 60.0f;
    float margen = std::max(1.0f, (mayor - menor) * 0.15f);
    chart.y = {
        TextoJuego::eje_tiempo_vuelta, std::floor(menor - margen), std::ceil(mayor + margen), false, 0, false,
        GraficosCarrera::TiempoEje};
    for (int n = 0; n < 6; ++n)
        if (compuestos[static_cast<std::size_t>(n)])
            chart.legend.push_back({TextoJuego::GetNombreNeumaticoSeleccionado(n),
                                    ColorNeumatico(static_cast<TipoNeumatico>(n))});
    chart.legend.push_back({TextoJuego::leyenda_cambio_ajustes, engine::Color::White()});
    auto copia = std::make_shared<const std::vector<Vuelta>>(vueltas);
    chart.tooltip = [copia](int, int punto) {
        const Vuelta& v = (*copia)[static_cast<std::size_t>(punto)];
        std::string t = TextoJuego::vuelta + " " + std::to_string(v.vuelta) + "\n" + TextoJuego::tiempo +
                        " " + GraficosCarrera::Tiempo(v.tiempo) + "\n" +
                        TextoJuego::GetNombreNeumaticoSeleccionado(static_cast<int>(v.neumaticos));
        if (punto > 0 && v.ajustes != (*copia)[static_cast<std::size_t>(punto - 1)].ajustes)
            t += "\n" + TextoJuego::leyenda_cambio_ajustes;
        return t;
    };
    chart.series.push_back(std::move(s));
    return chart;
}
