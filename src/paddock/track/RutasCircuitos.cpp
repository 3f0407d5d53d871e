#include "track/RutasCircuitos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string g_directorio;

std::string BuscarHaciaArriba(fs::path desde) {
    std::error_code ec;
    for (int i = 0; i < 8 && !desde.empty(); ++i) {
        fs::path c = desde / "content" / "circuits";
        if (fs::is_directory(c, ec)) return c.string();
        if (desde == desde.parent_path()) break;
        desde = desde.parent_path();
    }
    return "";
}

std::string Buscar() {
    if (const char* env = std::getenv("PADDOCK_CONTENT_DIR"); env && *env)
        return (fs::path(env) / "circuits").string();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        if (std::string d = BuscarHaciaArriba(exe.parent_path()); !d.empty()) return d;
    if (std::string d = BuscarHaciaArriba(fs::current_path(ec)); !d.empty()) return d;
    return "content/circuits";
}
}  // namespace

std::string RutasCircuitos::DirectorioCircuitos() {
    if (g_directorio.empty()) g_directorio = Buscar();
    return g_directorio;
}

void RutasCircuitos::SetDirectorioCircuitos(const std::string& directorio) {
    g_directorio = directorio;
}

std::string RutasCircuitos::NombreArchivo(int escena) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "circuit_%02d.txt", escena);
    return buf;
}

std::string RutasCircuitos::RutaCircuito(int escena) {
    return (fs::path(DirectorioCircuitos()) / NombreArchivo(escena)).string();
}

std::string RutasCircuitos::DirectorioContornos() {
    return (fs::path(DirectorioCircuitos()) / "outlines").string();
}
