#include "race_ui/GraficosCarrera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "art/TexturasJuego.h"
#include "career/DatosPilotos.h"
#include "career/HistorialCarrera.h"
#include "texts/TextoJuego.h"

namespace {
constexpr int kLibreasIA = 8;
const engine::Color kLluvia = engine::Color::FromRgb(70, 130, 220, 70);
}  // namespace

const engine::Color GraficosCarrera::kColorPlayer = engine::Color::FromRgb(255, 206, 48);

std::string GraficosCarrera::NombrePiloto(int slot) {
    return slot == 0 ? DatosPilotos::GetNombrePilotoPlayer() : DatosPilotos::GetNombresPilotosIA(slot - 1);
}

// The computer cars wear the liveries in turn, as the race dresses them; a dark livery is lightened
// to show on the dark chart, and one near the player's yellow turns white, so that yellow stays the
// player's alone.
engine::Color GraficosCarrera::ColorEquipo(int slot) {
    if (slot == 0) return kColorPlayer;
    engine::Color c = TexturasJuego::ColorLibrea((slot - 1) % kLibreasIA);
    float brillo = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    if (brillo < 0.35f)
        c = {c.r * 0.4f + 0.6f * 0.75f, c.g * 0.4f + 0.6f * 0.75f, c.b * 0.4f + 0.6f * 0.8f, 1};
    float dr = c.r - kColorPlayer.r, dg = c.g - kColorPlayer.g, db = c.b - kColorPlayer.b;
    if (dr * dr + dg * dg + db * db < 0.05f) c = engine::Color::FromRgb(235, 235, 240);
    c.a = 0.85f;
    return c;
}

std::string GraficosCarrera::Tiempo(float segundos) {
    char texto[32];
    if (segundos < 60.0f) {
        std::snprintf(texto, sizeof texto, "%.3f", static_cast<double>(segundos));
    } else {
        int minutos = static_cast<int>(segundos / 60.0f);
        std::snprintf(texto, sizeof texto, "%d:%06.3f", minutos,
                      static_cast<double>(segundos - 60.0f * static_cast<float>(minutos)));
    }
    return texto;
}

std::string GraficosCarrera::TiempoEje(float segundos) {
    int decimas = static_cast<int>(std::lround(segundos * 10.0f));
    int minutos = decimas / 600, resto = decimas % 600;
    char texto[32];
    if (resto % 10 == 0)
        std::snprintf(texto, sizeof texto, "%d:%02d", minutos, resto / 10);
    else
        std::snprintf(texto, sizeof texto, "%d:%02d.%d", minutos, resto / 10, resto % 10);
    return texto;
}

void GraficosCarrera::MarcarLluvia(const HistorialCarrera& historial, engine::Chart& chart) {
    bool alguna = false;
    for (int v = 1; v <= historial.VueltasLider() + 1; ++v)
        if (historial.Lluvia(v)) {
            chart.bands.push_back({static_cast<float>(v - 1), static_cast<float>(v), kLluvia});
            alguna = true;
        }
    if (alguna) chart.legend.push_back({TextoJuego::leyenda_lluvia, kLluvia});
}

std::string GraficosCarrera::Globo(const HistorialCarrera& historial, int coche, int vuelta) {
    const HistorialCarrera::Vuelta& v = historial.VueltasCoche(coche)[static_cast<std::size_t>(vuelta)];
    std::string t = NombrePiloto(coche) + "\n" + TextoJuego::vuelta + " " + std::to_string(v.vuelta) + ", " +
                    TextoJuego::eje_posicion + " " + std::to_string(v.posicion) + "\n" + TextoJuego::tiempo +
                    " " + Tiempo(v.tiempo_carrera);
    if (v.diferencia > 0) t += " (+" + Tiempo(v.diferencia) + ")";
    if (v.boxes) t += "\n" + TextoJuego::grafico_parada_boxes;
    if (v.abandono) t += "\n" + TextoJuego::grafico_abandono;
    return t;
}

engine::Chart::Series GraficosCarrera::Linea(const HistorialCarrera& historial, int coche, bool posiciones) {
    engine::Chart::Series s;
    s.name = NombrePiloto(coche);
    s.color = ColorEquipo(coche);
    s.focus = coche == 0;
    s.width = coche == 0 ? 5.0f : 1.6f;
    s.endsWithCross = historial.Abandonado(coche);
    for (const HistorialCarrera::Vuelta& v : historial.VueltasCoche(coche))
        s.points.push_back({static_cast<float>(v.vuelta),
                            posiciones ? static_cast<float>(v.posicion) : v.diferencia, v.boxes});
    return s;
}

engine::Chart GraficosCarrera::Posiciones(const HistorialCarrera& historial) {
    engine::Chart chart;
    int vueltas = std::max(historial.VueltasLider(), 1);
    // From the start (lap 0), so the rain of the first lap shows.
    chart.x = {TextoJuego::vuelta, 0, static_cast<float>(vueltas), false, 1, false, nullptr};
    int coches = std::max(historial.NumeroCoches(), 1);
    chart.y = {TextoJuego::eje_posicion, 1, static_cast<float>(coches), true, 1, true, nullptr};
    chart.emptyText = TextoJuego::grafico_sin_vueltas;
    for (int c = 0; c < historial.NumeroCoches(); ++c) chart.series.push_back(Linea(historial, c, true));
    MarcarLluvia(historial, chart);
    chart.legend.insert(chart.legend.begin(), {NombrePiloto(0), kColorPlayer});
    auto h = std::make_shared<const HistorialCarrera>(historial);
    chart.tooltip = [h](int serie, int punto) { return Globo(*h, serie, punto); };
    return chart;
}

engine::Chart GraficosCarrera::Diferencias(const HistorialCarrera& historial, int vecinos) {
    engine::Chart chart;
    int vueltas = std::max(historial.VueltasLider(), 1);
    chart.x = {TextoJuego::vuelta, 0, static_cast<float>(vueltas), false, 1, false, nullptr};
    chart.emptyText = TextoJuego::grafico_sin_vueltas;
    // The cars round the player's last place, in that order.
    const auto& propias = historial.VueltasCoche(0);
    int lugar = propias.empty() ? 1 : propias.back().posicion;
    int vuelta = propias.empty() ? 1 : propias.back().vuelta;
    std::vector<int> elegidos;
    for (int c = 0; c < historial.NumeroCoches(); ++c) {
        const auto& v = historial.VueltasCoche(c);
        if (c == 0 || (static_cast<int>(v.size()) >= vuelta &&
                       std::abs(v[static_cast<std::size_t>(vuelta - 1)].posicion - lugar) <= vecinos))
            elegidos.push_back(c);
    }
    float mayor = 1.0f;
    for (int c : elegidos) {
        chart.series.push_back(Linea(historial, c, false));
        chart.legend.push_back({NombrePiloto(c), ColorEquipo(c)});
        for (const auto& p : chart.series.back().points) mayor = std::max(mayor, p.y);
        if (c != 0) chart.series.back().width = 2.5f;
    }
    chart.y = {TextoJuego::eje_diferencia, 0, std::ceil(mayor * 1.05f), false, 0, false, nullptr};
    MarcarLluvia(historial, chart);
    auto h = std::make_shared<const HistorialCarrera>(historial);
    chart.tooltip = [h, elegidos](int serie, int punto) {
        return Globo(*h, elegidos[static_cast<std::size_t>(serie)], punto);
    };
    return chart;
}
