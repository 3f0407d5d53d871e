#include "ComandoInvertir.h"

#include <cstdio>

#include "ArgumentosTrack.h"
#include "track/EscritorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/TendidoCadena.h"

int ComandoInvertir::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    auto fallo = [](const std::string& m) {
        std::fprintf(stderr, "paddock-track reverse: %s\n", m.c_str());
        return 2;
    };
    auto original = LectorCircuito::LeerArchivo(a.posicionales()[0], error);
    if (!original) return fallo(error);
    if (original->vuelta.size() < 2) return fallo("the lap has fewer than two nodes");
    CircuitoArchivo invertido;
    invertido.nombre = original->nombre;
    invertido.escena = original->escena;
    invertido.cruces_permitidos = original->cruces_permitidos;
    invertido.superficie = original->superficie;
    invertido.superficie.pianos.clear();
    // The pits stay where they stand: against the new direction of travel they are on the other side.
    invertido.lado_pitlane =
        original->lado_pitlane == LadoPitlane::derecha ? LadoPitlane::izquierda : LadoPitlane::derecha;
    std::vector<NodoCircuito> cadena;
    for (const NodoCircuito& n : original->vuelta) cadena.push_back({n.nombre, n.posicion, n.siguiente});
    invertido.vuelta = TendidoCadena::Invertir(cadena, a.Tiene("--close"));
    std::string texto = EscritorCircuito::Escribir(invertido);
    if (!a.Tiene("--out")) {
        std::printf("%s", texto.c_str());
        return 0;
    }
    if (!EscritorCircuito::Guardar(invertido, a.Valor("--out"), error)) {
        fallo(error);
        return 1;  // a file that could not be written
    }
    std::printf("%s  %zu nodes reversed%s\n", a.Valor("--out").c_str(), invertido.vuelta.size(),
                a.Tiene("--close") ? ", loop closed" : "");
    return 0;
}
