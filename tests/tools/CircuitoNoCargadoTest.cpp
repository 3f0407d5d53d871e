// A race scene whose circuit file cannot be read, run headless from outside: the game says so on
// screen (the notice in the dump of the interface) and ends with status 1, as paddock-sim does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../career/EjecucionHerramienta.h"
#include "../career/TemporaryDirectory.h"

namespace fs = std::filesystem;

TEST(CircuitoNoCargado, ElJuegoSinVentanaLoMuestraYTerminaConEstado1) {
    const fs::path juego = fs::path(PADDOCK_BIN_DIR) / "paddock";
    ASSERT_TRUE(fs::exists(juego)) << "build paddock first: " << juego;
    TemporaryDirectory dir;
    // A content folder without circuits.
    fs::create_directories(dir.path() / "content" / "circuits");
    std::string cmd = "env -u PADDOCK_DATA_DIR HOME=" + Quote(dir.path().string()) +
                      " PADDOCK_CONTENT_DIR=" + Quote((dir.path() / "content").string()) + " " +
                      Quote(juego.string()) +
                      " --headless --scene EscenaJuego_3 --frames 3 --dump-ui --quiet" + " --data-dir " +
                      Quote((dir.path() / "datos").string()) + " </dev/null";
    Result r = RunCapturing(cmd, dir.path() / "stderr.txt");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.out.find("No se ha podido cargar el circuito"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CanvasAvisoCircuito/Panel/BotonContinuar"), std::string::npos) << r.out;
}
