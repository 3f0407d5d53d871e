/*
 * Draws charts into a picture in memory and writes it as a PNG. Dibujar gives each chart an equal
 * band of the canvas, lays it out with the dot font's measures, pastes the painted chart and then
 * has Rotular stamp the labels over it. Escribir passes the result to PngFile.
 */
#include "sim/ExportadorGrafico.h"

#include "platform/ChartLayout.h"
#include "platform/ChartPainter.h"
#include "platform/PngFile.h"
#include "platform/TexturePainter.h"
#include "track/FuenteMapaBits.h"

namespace {
// The dot font at twice its size: 10x14 dots a character, 12 apart.
constexpr int kEscala = 2;
constexpr int kAvance = (FuenteMapaBits::kAncho + 1) * kEscala;
constexpr int kAltoLetra = FuenteMapaBits::kAlto * kEscala;
const engine::Color kTinta = engine::Color::FromRgb(235, 238, 245);
}  // namespace

// x and y are the top left corner of the first character; each dot set in a glyph becomes a block
// of kEscala by kEscala pixels.
void ExportadorGrafico::Rotular(engine::Texture& lienzo, const std::string& texto, int x, int y) {
    engine::TexturePainter pintor(lienzo);
    // Dibujar measures the normalised text too, so the width it aligns by matches the characters
    // drawn here.
    std::string t = FuenteMapaBits::Normalizar(texto);
    for (std::size_t k = 0; k < t.size(); ++k) {
        // One byte a row, with the leftmost column in the highest bit used: for a glyph 5 wide,
        // column 0 tests 1 << 4.
        const std::uint8_t* g = FuenteMapaBits::Glifo(t[k]);
        int ox = x + static_cast<int>(k) * kAvance;
        for (int fila = 0; fila < FuenteMapaBits::kAlto; ++fila)
            for (int col = 0; col < FuenteMapaBits::kAncho; ++col)
                if (g[fila] & (1 << (FuenteMapaBits::kAncho - 1 - col)))
                    pintor.Block(ox + col * kEscala, y + fila * kEscala, kEscala, kEscala, kTinta);
    }
}

engine::Texture ExportadorGrafico::Dibujar(const std::vector<engine::Chart>& graficos) {
    engine::Texture lienzo(kAncho, kAlto, engine::ChartPainter::Style{}.background);
    // No charts gives the plain background, and the division below needs at least one.
    if (graficos.empty()) return lienzo;
    // Whole pixels: seven charts get 102 rows each, and the last 720 - 714 = 6 rows stay
    // background.
    int alto = kAlto / static_cast<int>(graficos.size());
    engine::TexturePainter pintor(lienzo);
    for (std::size_t i = 0; i < graficos.size(); ++i) {
        const engine::Chart& g = graficos[i];
        engine::ChartLayout layout(g, kAncho, static_cast<float>(alto), kAltoLetra, kAvance);
        int y0 = static_cast<int>(i) * alto;
        pintor.Paste(engine::ChartPainter::Paint(g, layout, 1.0f), 0, y0);
        std::vector<engine::ChartLayout::Label> etiquetas = layout.labels();
        // A chart without data shows its message in the middle of the plot area.
        if (g.empty() && !g.emptyText.empty())
            etiquetas.push_back({layout.plot(), g.emptyText, engine::ChartLayout::Align::Center});
        for (const engine::ChartLayout::Label& l : etiquetas) {
            // Counts the gap after the last character as well: ten characters take 120 pixels.
            int ancho = static_cast<int>(FuenteMapaBits::Normalizar(l.text).size()) * kAvance;
            float x = l.box.x;
            if (l.align == engine::ChartLayout::Align::Center)
                x += (l.box.width - static_cast<float>(ancho)) / 2;
            if (l.align == engine::ChartLayout::Align::Right) x += l.box.width - static_cast<float>(ancho);
            // Label boxes are relative to their own chart, so y0 moves them down to its band; the
            // text is centred in the height of its box.
            Rotular(lienzo, l.text, static_cast<int>(x),
                    y0 + static_cast<int>(l.box.y + (l.box.height - kAltoLetra) / 2));
        }
    }
    return lienzo;
}

bool ExportadorGrafico::Escribir(const std::string& ruta, const std::vector<engine::Chart>& graficos,
                                 std::string& error) {
    return engine::PngFile::Write(ruta, Dibujar(graficos), error);
}
