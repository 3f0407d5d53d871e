#include "track/RutasCircuitos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string g_directorio;

// Only the program's own layout counts, so a stray content folder near the working directory or
// above the program never wins: a build tree has bin/ beside content/ (a link CMake makes), an
// installed tree has bin/ beside share/paddock/content/.
std::string Buscar() {
    if (const char* env = std::getenv("PADDOCK_CONTENT_DIR"); env && *env)
        return (fs::path(env) / "circuits").string();
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "content/circuits";
    fs::path prefix = exe.parent_path().parent_path();
    for (const fs::path& c :
         {prefix / "content" / "circuits", prefix / "share" / "paddock" / "content" / "circuits"})
        if (fs::is_directory(c, ec)) return c.string();
    return (prefix / "content" / "circuits").string();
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
