#include "ComandoGenerar.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "ArgumentosTrack.h"
#include "track/CalendarioCircuitos.h"
#include "track/EscritorCircuito.h"
#include "track/GeneradorCircuito.h"
#include "track/LectorContorno.h"
#include "track/RutasCircuitos.h"
#include "track/ValidadorCircuito.h"

namespace fs = std::filesystem;

namespace {
// Exit status 2 for bad input, 1 for a file that could not be written.
int Fallo(const std::string& mensaje, int estado = 2) {
    std::fprintf(stderr, "paddock-track generate: %s\n", mensaje.c_str());
    return estado;
}
}  // namespace

int ComandoGenerar::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    std::string dir = RutasCircuitos::DirectorioCircuitos();
    std::string calendario = a.Valor("--calendar", (fs::path(dir) / "calendar.txt").string());
    std::string contornos = a.Valor("--outlines", RutasCircuitos::DirectorioContornos());
    std::string salida = a.Valor("--out", dir);
    int solo = -1;
    if (a.Tiene("--scene")) {
        std::string s = a.Valor("--scene");
        if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos)
            return Fallo("--scene takes a scene number 0..47");
        solo = std::stoi(s);
    }
    auto entradas = CalendarioCircuitos::LeerArchivo(calendario, error);
    if (!entradas) return Fallo(error);
    std::error_code ec;
    if (!fs::is_directory(salida, ec)) return Fallo("no folder " + salida);
    bool todo_bien = true, alguna = false;
    for (const EntradaCalendario& e : *entradas) {
        if (solo >= 0 && e.escena != solo) continue;
        alguna = true;
        auto contorno =
            LectorContorno::LeerArchivo((fs::path(contornos) / (e.contorno + ".txt")).string(), error);
        if (!contorno) return Fallo(error);
        auto circuito = GeneradorCircuito::Generar(*contorno, e.escena, e.nombre, error);
        if (!circuito) return Fallo(error);
        std::string ruta = (fs::path(salida) / RutasCircuitos::NombreArchivo(e.escena)).string();
        circuito->archivo = ruta;
        auto problemas = ValidadorCircuito::Validar(*circuito);
        for (const ProblemaCircuito& p : problemas) std::fprintf(stderr, "%s\n", p.Mensaje().c_str());
        if (!problemas.empty()) todo_bien = false;
        if (!problemas.empty() && !a.Tiene("--allow-invalid")) continue;
        if (!EscritorCircuito::Guardar(*circuito, ruta, error)) return Fallo(error, 1);
        std::printf("%s  %s (%s, %zu nodes)\n", ruta.c_str(), e.nombre.c_str(), e.contorno.c_str(),
                    circuito->vuelta.size());
    }
    if (!alguna) return Fallo("the calendar has no scene " + std::to_string(solo));
    return todo_bien ? 0 : 2;
}
