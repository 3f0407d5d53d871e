#include "ComandoTender.h"

#include <cstdio>
#include <optional>

#include "ArgumentosTrack.h"
#include "track/EscritorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/LectorLineas.h"
#include "track/TendidoCadena.h"

namespace {
// Exit status 2 for bad input, 1 for a file that could not be written.
int Fallo(const std::string& mensaje, int estado = 2) {
    std::fprintf(stderr, "paddock-track lay: %s\n", mensaje.c_str());
    return estado;
}

bool LeerPuntos(const std::string& ruta, std::vector<engine::Vec3>& puntos, std::string& error) {
    std::optional<std::string> texto = LectorLineas::LeerArchivo(ruta, error);
    if (!texto) return false;
    LectorLineas lineas(*texto, ruta, LectorLineas::Comentarios::desde_almohadilla);
    while (lineas.Siguiente()) {
        const std::vector<std::string>& w = lineas.palabras();
        engine::Vec3 p;
        float y = 0;
        bool ok = (w.size() == 2 && LectorLineas::Real(w[0], p.x) && LectorLineas::Real(w[1], p.z)) ||
                  (w.size() == 3 && LectorLineas::Real(w[0], p.x) && LectorLineas::Real(w[1], y) &&
                   LectorLineas::Real(w[2], p.z));
        if (!ok) {
            error = lineas.Mensaje("a point is 'x z' (or 'x y z')");
            return false;
        }
        puntos.push_back(p);
    }
    if (puntos.empty()) error = ruta + ": no points";
    return !puntos.empty();
}
}  // namespace

int ComandoTender::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    auto carretera = LectorCircuito::LeerArchivo(a.Valor("--road"), error);
    if (!carretera) return Fallo(error);
    std::vector<engine::Vec3> puntos;
    if (!LeerPuntos(a.Valor("--points"), puntos, error)) return Fallo(error);
    std::vector<int> fallidos;
    CircuitoArchivo cadena;
    cadena.nombre = a.Valor("--name", "Nuevo circuito");
    cadena.superficie = carretera->superficie;
    cadena.superficie.pianos.clear();
    cadena.vuelta = TendidoCadena::Tender(*carretera, puntos, fallidos);
    for (int i : fallidos)
        std::fprintf(stderr, "point %d (%.1f, %.1f) is off the road: no node laid\n", i + 1,
                     static_cast<double>(puntos[static_cast<std::size_t>(i)].x),
                     static_cast<double>(puntos[static_cast<std::size_t>(i)].z));
    if (cadena.vuelta.empty()) return Fallo("no point lies on the road; nothing written");
    std::string texto = EscritorCircuito::Escribir(cadena);
    if (!a.Tiene("--out")) {
        std::printf("%s", texto.c_str());
        return 0;
    }
    if (!EscritorCircuito::Guardar(cadena, a.Valor("--out"), error)) return Fallo(error, 1);
    std::printf("%s  %zu nodes laid, %zu points missed the road\n", a.Valor("--out").c_str(),
                cadena.vuelta.size(), fallidos.size());
    return 0;
}
