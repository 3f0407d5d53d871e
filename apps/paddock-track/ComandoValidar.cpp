#include "ComandoValidar.h"

#include <cstdio>

#include "ArgumentosTrack.h"
#include "track/LectorCircuito.h"
#include "track/ValidadorCircuito.h"

int ComandoValidar::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    int rotos = 0;
    for (const std::string& ruta : a.posicionales()) {
        auto circuito = LectorCircuito::LeerArchivo(ruta, error);
        if (!circuito) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++rotos;
            continue;
        }
        auto problemas = ValidadorCircuito::Validar(*circuito);
        for (const ProblemaCircuito& p : problemas) std::fprintf(stderr, "%s\n", p.Mensaje().c_str());
        if (!problemas.empty()) ++rotos;
    }
    std::printf("%zu files checked, %d broken\n", a.posicionales().size(), rotos);
    return rotos ? 2 : 0;
}
