#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The replays/ folder of the data directory: where a new replay goes, and only the newest ones
// kept. Replays are named by the moment they were written, so their names sort oldest first.
class CarpetaRepeticiones {
public:
    static constexpr const char* kNombreCarpeta = "replays";
    static constexpr const char* kExtension = ".replay";
    static constexpr std::size_t kGuardadas = 50;

    CarpetaRepeticiones() = delete;

    static std::filesystem::path Carpeta(const std::filesystem::path& directorio_datos);
    // A name not taken yet for a replay written now; empty (and why) when the folder cannot be made.
    static std::filesystem::path NuevoArchivo(const std::filesystem::path& directorio_datos,
                                              std::string& error);
    // The replays in the folder, oldest first.
    static std::vector<std::filesystem::path> Listar(const std::filesystem::path& directorio_datos);
    // Deletes the oldest until `kGuardadas` are left.
    static void Recortar(const std::filesystem::path& directorio_datos);
};
