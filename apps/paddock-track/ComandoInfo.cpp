#include "ComandoInfo.h"

#include <cstdio>

#include "ArgumentosTrack.h"
#include "track/EstadisticasCircuito.h"
#include "track/LectorCircuito.h"
#include "track/ValidadorCircuito.h"

int ComandoInfo::Ejecutar(const ArgumentosTrack& a) {
    std::string error;
    auto circuito = LectorCircuito::LeerArchivo(a.posicionales()[0], error);
    if (!circuito) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::printf("%s", EstadisticasCircuito::Calcular(*circuito).Texto(*circuito).c_str());
    auto problemas = ValidadorCircuito::Validar(*circuito);
    std::printf("valid        %s\n", problemas.empty() ? "yes" : "NO (see paddock-track validate)");
    return 0;
}
