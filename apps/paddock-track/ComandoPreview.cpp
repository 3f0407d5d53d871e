#include "ComandoPreview.h"

#include <cstdio>

#include "ArgumentosTrack.h"
#include "track/DibujoCircuito.h"
#include "track/LectorCircuito.h"

namespace {
int Fallo(const std::string& mensaje) {
    std::fprintf(stderr, "paddock-track preview: %s\n", mensaje.c_str());
    return 2;
}
}  // namespace

int ComandoPreview::Ejecutar(const std::vector<std::string>& args) {
    ArgumentosTrack a;
    std::string error;
    if (!a.Analizar(args, {"--png", "--size", "--data-dir"}, {}, error)) return Fallo(error);
    if (a.posicionales().size() != 1 || !a.Tiene("--png")) return Fallo("usage: preview FILE --png OUT [--size PIXELS]");
    std::string lado = a.Valor("--size", "1200");
    if (lado.empty() || lado.size() > 4 || lado.find_first_not_of("0123456789") != std::string::npos || std::stoi(lado) < 200)
        return Fallo("--size takes a number of pixels from 200 to 9999");
    auto circuito = LectorCircuito::LeerArchivo(a.posicionales()[0], error);
    if (!circuito) return Fallo(error);
    ImagenRgb img = DibujoCircuito::Dibujar(*circuito, std::stoi(lado));
    if (!img.GuardarPng(a.Valor("--png"), error)) return Fallo(error);
    std::printf("%s  %dx%d\n", a.Valor("--png").c_str(), img.ancho(), img.alto());
    return 0;
}
