#include "scenes/CarpetaRepeticiones.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace fs = std::filesystem;

fs::path CarpetaRepeticiones::Carpeta(const fs::path& directorio_datos) {
    return directorio_datos / kNombreCarpeta;
}

fs::path CarpetaRepeticiones::NuevoArchivo(const fs::path& directorio_datos, std::string& error) {
    fs::path carpeta = Carpeta(directorio_datos);
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (ec) {
        error = "cannot make the folder " + carpeta.string() + ": " + ec.message();
        return {};
    }
    auto ahora = std::chrono::system_clock::now();
    std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&segundos, &utc);
    char sello[48];
    std::strftime(sello, sizeof sello, "%Y%m%d-%H%M%S", &utc);
    // Several races may end within one millisecond (a headless championship): a counter follows.
    for (int n = 0;; ++n) {
        char nombre[96];
        std::snprintf(nombre, sizeof nombre, "replay-%s-%03lld-%04d%s", sello, static_cast<long long>(ms), n,
                      kExtension);
        fs::path archivo = carpeta / nombre;
        if (!fs::exists(archivo, ec)) return archivo;
    }
}

std::vector<fs::path> CarpetaRepeticiones::Listar(const fs::path& directorio_datos) {
    std::vector<fs::path> archivos;
    std::error_code ec;
    for (fs::directory_iterator it(Carpeta(directorio_datos), ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() == kExtension && p.filename().string().rfind("replay-", 0) == 0 &&
            it->is_regular_file(ec))
            archivos.push_back(p);
    }
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

void CarpetaRepeticiones::Recortar(const fs::path& directorio_datos) {
    std::vector<fs::path> archivos = Listar(directorio_datos);
    std::error_code ec;
    for (std::size_t i = 0; i + kGuardadas < archivos.size(); ++i) fs::remove(archivos[i], ec);
}
