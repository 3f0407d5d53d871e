#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An RGB picture in memory with the few drawing operations a circuit preview needs, written as PNG.
class ImagenRgb {
public:
    struct Color {
        std::uint8_t r = 0, g = 0, b = 0;
    };

    ImagenRgb(int ancho, int alto, Color fondo);
    int ancho() const { return ancho_; }
    int alto() const { return alto_; }
    Color Pixel(int x, int y) const;
    // Blends `c` over the pixel with opacity `alfa` (0..1); pixels outside the picture are ignored.
    void Mezclar(int x, int y, Color c, float alfa = 1.0f);
    // A line of the given width with round ends, edges smoothed.
    void Linea(float x0, float y0, float x1, float y1, float grosor, Color c);
    void Circulo(float x, float y, float radio, Color c);
    // Text in a small built-in bitmap font (upper-case letters, digits, a few signs), `escala` pixels a dot.
    void Texto(int x, int y, const std::string& texto, int escala, Color c);
    static int AnchoTexto(const std::string& texto, int escala);
    // Copies another picture with its top left corner at (x, y).
    void Pegar(const ImagenRgb& otra, int x, int y);
    bool GuardarPng(const std::string& ruta, std::string& error) const;

private:
    int ancho_, alto_;
    std::vector<std::uint8_t> datos_;
};
