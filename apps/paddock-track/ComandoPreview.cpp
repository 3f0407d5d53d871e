#include "ComandoPreview.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ArgumentosTrack.h"
#include "platform/PngFile.h"
#include "track/DibujoCircuito.h"
#include "track/LectorCircuito.h"

namespace {
// Exit status 2 for bad input, 1 for a file that could not be written.
int Fallo(const std::string& mensaje, int estado = 2) {
    std::fprintf(stderr, "paddock-track preview: %s\n", mensaje.c_str());
    return estado;
}
}  // namespace

int ComandoPreview::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    bool hoja = a.posicionales().size() > 1;
    std::string lado = a.Valor("--size", hoja ? "400" : "1200");
    if (lado.empty() || lado.size() > 4 || lado.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(lado) < DibujoCircuito::kLadoMinimo || std::stoi(lado) > DibujoCircuito::kLadoMaximo)
        return Fallo("--size takes a number of pixels from " + std::to_string(DibujoCircuito::kLadoMinimo) +
                     " to " + std::to_string(DibujoCircuito::kLadoMaximo));
    std::vector<engine::Texture> dibujos;
    for (const std::string& ruta : a.posicionales()) {
        auto circuito = LectorCircuito::LeerArchivo(ruta, error);
        if (!circuito) return Fallo(error);
        auto dibujo = DibujoCircuito::Dibujar(*circuito, std::stoi(lado), error);
        if (!dibujo) return Fallo(error);
        dibujos.push_back(std::move(*dibujo));
    }
    std::optional<engine::Texture> img =
        hoja ? DibujoCircuito::Hoja(dibujos, std::stoi(lado), error) : std::move(dibujos.front());
    if (!img) return Fallo(error);
    if (!engine::PngFile::Write(a.Valor("--png"), *img, error)) return Fallo(error, 1);
    std::printf("%s  %dx%d\n", a.Valor("--png").c_str(), img->width, img->height);
    return 0;
}
