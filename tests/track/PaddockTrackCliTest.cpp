// The paddock-track tool, run as a program: exit status 0 on sound input, 2 on bad input, with a
// message that names the file, the node and the rule.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

#include "CircuitosDePrueba.h"
#include "track/EscritorCircuito.h"
#include "track/LectorCircuito.h"
#include "track/ValidadorCircuito.h"

namespace fs = std::filesystem;

namespace {
const std::string kHerramienta = PADDOCK_BIN_DIR "/paddock-track";

struct Resultado {
    int estado = -1;
    std::string salida;  // standard output and error together
};

Resultado Ejecutar(const std::string& argumentos) {
    Resultado r;
    FILE* p = popen((kHerramienta + " " + argumentos + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p)) r.salida.append(buf.data(), n);
    int s = pclose(p);
    r.estado = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    return r;
}

class PaddockTrack : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kHerramienta)) << "paddock-track is not built: " << kHerramienta;
        dir_ = fs::temp_directory_path() / ("paddock_track_cli_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Guardar(const CircuitoArchivo& c, const std::string& nombre) {
        std::string ruta = (dir_ / nombre).string(), error;
        EXPECT_TRUE(EscritorCircuito::Guardar(c, ruta, error)) << error;
        return ruta;
    }
    fs::path dir_;
};
}  // namespace

TEST_F(PaddockTrack, ValidateAcceptsSoundFilesAndNamesWhatIsBroken) {
    std::string bueno = Guardar(CircuitoOvalo(), "circuit_03.txt");
    CircuitoArchivo roto = CircuitoOvalo();
    roto.vuelta[120].siguiente = "Waypoint_5";
    std::string malo = Guardar(roto, "circuit_04.txt");
    Resultado r = Ejecutar("validate " + bueno);
    EXPECT_EQ(r.estado, 0) << r.salida;
    r = Ejecutar("validate " + bueno + " " + malo);
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.salida.find("circuit_04.txt: Waypoint_120: closed-lap:"), std::string::npos) << r.salida;
    EXPECT_NE(r.salida.find("2 files checked, 1 broken"), std::string::npos) << r.salida;
    std::ofstream(dir_ / "basura.txt") << "circuito X\nvuelta 3\nWaypoint_0 a b c\n";
    r = Ejecutar("validate " + (dir_ / "basura.txt").string());
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.salida.find("basura.txt:3: bad coordinates for node Waypoint_0"), std::string::npos)
        << r.salida;
    std::ofstream(dir_ / "lado.txt") << "circuito X\nlado_pitlane centro\nvuelta 0\n";
    r = Ejecutar("validate " + (dir_ / "lado.txt").string());
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.salida.find("lado.txt:2: 'lado_pitlane' is izquierda or derecha"), std::string::npos)
        << r.salida;
}

TEST_F(PaddockTrack, BadCommandLinesExitWith2) {
    for (const char* linea :
         {"", "fly", "validate", "info", "info a b", "preview x.txt", "validate --loud x.txt", "reverse",
          "lay --road x.txt", "generate --scene 99", "generate --scene=-1", "generate --scene 4x",
          "preview x.txt --png y.png --size 12", "preview x.txt --png=y.png --size=10000",
          "info --data-dir= x"})
        EXPECT_EQ(Ejecutar(linea).estado, 2) << "'" << linea << "'";
}

TEST_F(PaddockTrack, InfoPrintsTheFigures) {
    Resultado r = Ejecutar("info " + Guardar(CircuitoOvalo(), "circuit_03.txt"));
    EXPECT_EQ(r.estado, 0) << r.salida;
    for (const char* linea : {"220 nodes", "DRS zones    2", "pit lane     39 nodes (20 stop nodes)",
                              "bypasses 39 lap nodes, on the right", "valid        yes"})
        EXPECT_NE(r.salida.find(linea), std::string::npos) << linea << "\n" << r.salida;
}

TEST_F(PaddockTrack, PreviewWritesAPicture) {
    std::string c = Guardar(CircuitoOvalo(), "circuit_03.txt");
    std::string png = (dir_ / "o.png").string();
    EXPECT_EQ(Ejecutar("preview " + c + " --png " + png + " --size 300").estado, 0);
    ASSERT_TRUE(fs::exists(png));
    char firma[8] = {};
    std::ifstream(png, std::ios::binary).read(firma, 8);
    EXPECT_EQ(std::string(firma + 1, 3), "PNG");
    EXPECT_EQ(Ejecutar("preview " + c + " " + c + " --png " + png).estado, 0) << "a sheet of several";
}

TEST_F(PaddockTrack, LayThenReverseWithCloseGivesAClosedChain) {
    std::string carretera = Guardar(CircuitoOvalo(), "circuit_03.txt");
    std::ofstream puntos(dir_ / "puntos.txt");
    for (int z = -100; z <= 100; z += 20) puntos << "0 " << z << "\n";
    puntos << "3000 3000\n";
    puntos.close();
    std::string cadena = (dir_ / "cadena.txt").string();
    Resultado r = Ejecutar("lay --road " + carretera + " --points " + (dir_ / "puntos.txt").string() +
                           " --out " + cadena);
    EXPECT_EQ(r.estado, 0) << r.salida;
    EXPECT_NE(r.salida.find("point 12 (3000.0, 3000.0) is off the road"), std::string::npos) << r.salida;
    std::string error;
    auto tendida = LectorCircuito::LeerArchivo(cadena, error);
    ASSERT_TRUE(tendida) << error;
    ASSERT_EQ(tendida->vuelta.size(), 11u);
    EXPECT_TRUE(tendida->vuelta.back().siguiente.empty());
    std::string invertida = (dir_ / "invertida.txt").string();
    EXPECT_EQ(Ejecutar("reverse " + cadena + " --close --out " + invertida).estado, 0);
    auto vuelta = LectorCircuito::LeerArchivo(invertida, error);
    ASSERT_TRUE(vuelta) << error;
    ASSERT_EQ(vuelta->vuelta.size(), 11u);
    EXPECT_NEAR(vuelta->vuelta[0].posicion.z, 100, 0.01);
    EXPECT_EQ(vuelta->lado_pitlane, LadoPitlane::izquierda)
        << "the pits on the right are on the left going back";
    bool cerrada = true;
    for (const auto& p : ValidadorCircuito::Validar(*vuelta))
        cerrada &= p.regla != "closed-lap" && p.regla != "successor";
    EXPECT_TRUE(cerrada) << "the loop is closed";
}

TEST_F(PaddockTrack, GenerateRebuildsTheCommittedCircuits) {
    Resultado r = Ejecutar("generate --out " + dir_.string());
    EXPECT_EQ(r.estado, 0) << r.salida;
    for (int escena : {0, 8, 14, 22, 41, 47}) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "circuit_%02d.txt", escena);
        std::string error;
        auto nuevo = LectorCircuito::LeerArchivo((dir_ / nombre).string(), error);
        auto guardado = LectorCircuito::LeerArchivo(
            (fs::path(PADDOCK_SOURCE_DIR) / "content/circuits" / nombre).string(), error);
        ASSERT_TRUE(nuevo && guardado) << error;
        // Same chains and flags; positions may differ in the last printed digit between builds.
        ASSERT_EQ(nuevo->vuelta.size(), guardado->vuelta.size()) << nombre;
        ASSERT_EQ(nuevo->pitlane.size(), guardado->pitlane.size()) << nombre;
        EXPECT_EQ(nuevo->lado_pitlane, guardado->lado_pitlane) << nombre;
        for (std::size_t i = 0; i < nuevo->pitlane.size(); ++i)
            EXPECT_LT((nuevo->pitlane[i].posicion - guardado->pitlane[i].posicion).Length(), 0.05f)
                << nombre << " " << nuevo->pitlane[i].nombre;
        for (std::size_t i = 0; i < nuevo->vuelta.size(); ++i) {
            const NodoCircuito &a = nuevo->vuelta[i], &b = guardado->vuelta[i];
            EXPECT_EQ(EscritorCircuito::LineaNodo({a.nombre, {}, a.siguiente}) +
                          (a.waypoint_zona_DRS ? "d" : "") + (a.waypoint_punto_frenada ? "f" : ""),
                      EscritorCircuito::LineaNodo({b.nombre, {}, b.siguiente}) +
                          (b.waypoint_zona_DRS ? "d" : "") + (b.waypoint_punto_frenada ? "f" : ""));
            EXPECT_LT((a.posicion - b.posicion).Length(), 0.05f) << nombre << " " << a.nombre;
        }
    }
}

// A kerb outside the lap or a node far above it used to pass validate and send preview reading out
// of bounds; a line of a lone form feed stopped every command. Nothing is drawn from a broken file.
TEST_F(PaddockTrack, BrokenFilesAreNeitherValidNorDrawn) {
    std::string png = (dir_ / "o.png").string();
    const std::pair<const char*, std::function<void(CircuitoArchivo&)>> rotos[] = {
        {"kerbs",
         [](CircuitoArchivo& c) {
             c.superficie.pianos.push_back({-7, 3, true});
         }},
        {"kerbs",
         [](CircuitoArchivo& c) {
             c.superficie.pianos.push_back({5, 2000000000, true});
         }},
        {"coordinates", [](CircuitoArchivo& c) { c.vuelta[40].posicion.y = 1e38f; }},
    };
    for (const auto& [regla, romper] : rotos) {
        CircuitoArchivo c = CircuitoOvalo();
        romper(c);
        std::string ruta = Guardar(c, "circuit_05.txt");
        Resultado v = Ejecutar("validate " + ruta);
        EXPECT_EQ(v.estado, 2) << v.salida;
        EXPECT_NE(v.salida.find(regla), std::string::npos) << v.salida;
        std::string vista = "preview " + ruta;
        vista += " --png " + png;
        Resultado p = Ejecutar(vista);
        EXPECT_EQ(p.estado, 2) << p.salida;
        EXPECT_FALSE(fs::exists(png)) << p.salida;
    }
    std::string bueno = Guardar(CircuitoOvalo(), "circuit_03.txt");
    std::ofstream(bueno, std::ios::app) << "\f\n\v\n\r\r\n";
    EXPECT_EQ(Ejecutar("validate " + bueno).estado, 0);
    EXPECT_EQ(Ejecutar("info " + bueno).estado, 0);
    Resultado grande = Ejecutar("preview " + bueno + " --png " + png + " --size 9999");
    EXPECT_EQ(grande.estado, 2);
    EXPECT_NE(grande.salida.find("4096"), std::string::npos) << grande.salida;
    EXPECT_FALSE(fs::exists(png));
}
