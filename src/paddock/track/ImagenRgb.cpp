#include "track/ImagenRgb.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "track/FuenteMapaBits.h"

ImagenRgb::ImagenRgb(int ancho, int alto, Color fondo)
    : ancho_(std::max(1, ancho)),
      alto_(std::max(1, alto)),
      datos_(static_cast<std::size_t>(ancho_ * alto_) * 3) {
    for (std::size_t i = 0; i < datos_.size(); i += 3) {
        datos_[i] = fondo.r;
        datos_[i + 1] = fondo.g;
        datos_[i + 2] = fondo.b;
    }
}

ImagenRgb::Color ImagenRgb::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_) return {};
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(x)) * 3;
    return {datos_[i], datos_[i + 1], datos_[i + 2]};
}

void ImagenRgb::Mezclar(int x, int y, Color c, float alfa) {
    if (x < 0 || y < 0 || x >= ancho_ || y >= alto_ || alfa <= 0) return;
    alfa = std::min(alfa, 1.0f);
    std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) + static_cast<std::size_t>(x)) * 3;
    auto mezcla = [alfa](std::uint8_t de, std::uint8_t a) {
        return static_cast<std::uint8_t>(std::lround(de + (a - de) * alfa));
    };
    datos_[i] = mezcla(datos_[i], c.r);
    datos_[i + 1] = mezcla(datos_[i + 1], c.g);
    datos_[i + 2] = mezcla(datos_[i + 2], c.b);
}

void ImagenRgb::Linea(float x0, float y0, float x1, float y1, float grosor, Color c) {
    float r = std::max(0.5f, grosor * 0.5f);
    int xa = static_cast<int>(std::floor(std::min(x0, x1) - r - 1)),
        xb = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
    int ya = static_cast<int>(std::floor(std::min(y0, y1) - r - 1)),
        yb = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
    xa = std::max(xa, 0), ya = std::max(ya, 0), xb = std::min(xb, ancho_ - 1), yb = std::min(yb, alto_ - 1);
    float dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy;
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
            float t = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            float d = std::sqrt(ex * ex + ey * ey);
            if (d < r + 0.5f) Mezclar(x, y, c, std::clamp(r + 0.5f - d, 0.0f, 1.0f));
        }
}

void ImagenRgb::Circulo(float x, float y, float radio, Color c) {
    Linea(x, y, x, y, radio * 2, c);
}

int ImagenRgb::AnchoTexto(const std::string& texto, int escala) {
    return static_cast<int>(FuenteMapaBits::Normalizar(texto).size()) * (FuenteMapaBits::kAncho + 1) * escala;
}

void ImagenRgb::Texto(int x, int y, const std::string& texto, int escala, Color c) {
    std::string t = FuenteMapaBits::Normalizar(texto);
    for (std::size_t k = 0; k < t.size(); ++k) {
        const std::uint8_t* g = FuenteMapaBits::Glifo(t[k]);
        int ox = x + static_cast<int>(k) * (FuenteMapaBits::kAncho + 1) * escala;
        for (int fila = 0; fila < FuenteMapaBits::kAlto; ++fila)
            for (int col = 0; col < FuenteMapaBits::kAncho; ++col)
                if (g[fila] & (1 << (FuenteMapaBits::kAncho - 1 - col)))
                    for (int sy = 0; sy < escala; ++sy)
                        for (int sx = 0; sx < escala; ++sx)
                            Mezclar(ox + col * escala + sx, y + fila * escala + sy, c);
    }
}

void ImagenRgb::Pegar(const ImagenRgb& otra, int x, int y) {
    for (int j = 0; j < otra.alto_; ++j)
        for (int i = 0; i < otra.ancho_; ++i) Mezclar(x + i, y + j, otra.Pixel(i, j));
}

bool ImagenRgb::GuardarPng(const std::string& ruta, std::string& error) const {
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) {
        error = "cannot write " + ruta;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        error = "cannot encode " + ruta;
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(ancho_), static_cast<png_uint_32>(alto_), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < alto_; ++y)
        png_write_row(png, &datos_[static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho_) * 3]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    bool ok = std::fclose(f) == 0;
    if (!ok) error = "cannot write " + ruta;
    return ok;
}
