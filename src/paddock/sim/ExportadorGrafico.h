#pragma once
#include <string>
#include <vector>

#include "platform/Chart.h"
#include "platform/Texture.h"

// Draws the game's charts into a 1280x720 picture without a window (paddock-sim --chart): the
// charts one above the other, painted as the interface paints them, their labels in the dot font.
class ExportadorGrafico {
public:
    ExportadorGrafico() = delete;

    static constexpr int kAncho = 1280;
    static constexpr int kAlto = 720;

    static engine::Texture Dibujar(const std::vector<engine::Chart>& graficos);
    // Returns false with the reason when the file could not be written.
    static bool Escribir(const std::string& ruta, const std::vector<engine::Chart>& graficos,
                         std::string& error);

private:
    static void Rotular(engine::Texture& lienzo, const std::string& texto, int x, int y);
};
