#include "ComandoPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArgumentosTrack.h"
#include "track/DibujoCircuito.h"
#include "track/LectorCircuito.h"

namespace {
int Fallo(const std::string& mensaje) {
    std::fprintf(stderr, "paddock-track preview: %s\n", mensaje.c_str());
    return 2;
}

ImagenRgb Hoja(const std::vector<ImagenRgb>& dibujos, int lado) {
    int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(dibujos.size()))));
    int filas = (static_cast<int>(dibujos.size()) + columnas - 1) / columnas;
    ImagenRgb hoja(columnas * lado, filas * lado, {20, 20, 20});
    for (std::size_t k = 0; k < dibujos.size(); ++k)
        hoja.Pegar(dibujos[k], static_cast<int>(k) % columnas * lado, static_cast<int>(k) / columnas * lado);
    return hoja;
}
}  // namespace

int ComandoPreview::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    bool hoja = a.posicionales().size() > 1;
    std::string lado = a.Valor("--size", hoja ? "400" : "1200");
    if (lado.empty() || lado.size() > 4 || lado.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(lado) < 200)
        return Fallo("--size takes a number of pixels from 200 to 9999");
    std::vector<ImagenRgb> dibujos;
    for (const std::string& ruta : a.posicionales()) {
        auto circuito = LectorCircuito::LeerArchivo(ruta, error);
        if (!circuito) return Fallo(error);
        dibujos.push_back(DibujoCircuito::Dibujar(*circuito, std::stoi(lado)));
    }
    ImagenRgb img = hoja ? Hoja(dibujos, std::stoi(lado)) : dibujos.front();
    if (!img.GuardarPng(a.Valor("--png"), error)) return Fallo(error);
    std::printf("%s  %dx%d\n", a.Valor("--png").c_str(), img.ancho(), img.alto());
    return 0;
}
