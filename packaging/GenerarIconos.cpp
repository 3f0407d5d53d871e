// Writes the desktop icon at the sizes the menus of a desktop ask for, as the hicolor theme lays
// them out: OUT/NxN/apps/NAME.png.
#include <filesystem>
#include <iostream>
#include <string>

#include "packaging/IconoJuego.h"
#include "platform/PngFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: paddock-icons OUT_DIR NAME\n";
        return 2;
    }
    const std::filesystem::path salida = argv[1];
    const std::string nombre = argv[2];
    for (int lado : {48, 128, 256}) {
        const std::string medida = std::to_string(lado) + "x" + std::to_string(lado);
        std::filesystem::path carpeta = salida / medida / "apps";
        std::error_code ec;
        std::filesystem::create_directories(carpeta, ec);
        std::string error;
        if (ec || !engine::PngFile::Write((carpeta / (nombre + ".png")).string(), IconoJuego::Dibujar(lado),
                                          error)) {
            std::cerr << "paddock-icons: cannot write " << carpeta.string() << ": "
                      << (ec ? ec.message() : error) << "\n";
            return 1;
        }
    }
    return 0;
}
