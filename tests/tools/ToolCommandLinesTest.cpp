// The five programs run from outside, as a user or a script runs them: --help everywhere, exit status 2
// with a message on any bad command line, and nothing written to the disk before every argument is
// checked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../career/EjecucionHerramienta.h"
#include "../career/TemporaryDirectory.h"

namespace fs = std::filesystem;

namespace {
class Tools : public ::testing::Test {
protected:
    // Runs `tool` with `args`; HOME and the data-directory variables point into the test's folder, so
    // a default data directory would appear there too.
    // `display` is the environment the window sees; by default SDL's offscreen driver.
    Result Run(const std::string& tool, const std::vector<std::string>& args,
               const std::string& display = "SDL_VIDEODRIVER=offscreen") {
        return RunCapturing(Command(tool, args, display, "") + " </dev/null", dir_.path() / "stderr.txt");
    }

    // Runs `tool` under a file size limit of 0 (no file may grow), its standard error joined to its
    // output (a file could not take it).
    Result RunWithoutRoom(const std::string& tool, const std::vector<std::string>& args) {
        return RunCapturing(
            Command(tool, args, "SDL_VIDEODRIVER=offscreen", "ulimit -f 0; exec \"$0\" \"$@\" 2>&1"),
            dir_.path() / "stderr.txt");
    }

    // The shell command for `tool`; with `shell`, the tool runs through sh -c SHELL.
    std::string Command(const std::string& tool, const std::vector<std::string>& args,
                        const std::string& display, const std::string& shell) {
        fs::path program = fs::path(PADDOCK_BIN_DIR) / tool;
        EXPECT_TRUE(fs::exists(program)) << tool << " is not built: " << program;
        std::string cmd =
            "env -u PADDOCK_DATA_DIR -u XDG_DATA_HOME -u SDL_VIDEODRIVER -u DISPLAY "
            "-u WAYLAND_DISPLAY HOME=" +
            Quote(home().string()) + " SDL_AUDIODRIVER=dummy " + display + " ";
        if (!shell.empty()) cmd += "sh -c " + Quote(shell) + " ";
        cmd += Quote(program.string());
        for (const auto& a : args) cmd += " " + Quote(a);
        return cmd;
    }

    fs::path home() const { return dir_.path() / "home"; }
    fs::path data() const { return dir_.path() / "data"; }
    // Everything under the test's folder but its own stderr capture and the scripts it wrote.
    std::vector<std::string> Written() const {
        std::vector<std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir_.path()))
            if (e.path().extension() != ".txt") files.push_back(fs::relative(e.path(), dir_.path()).string());
        return files;
    }
    fs::path WriteFile(const std::string& name, const std::string& text) {
        fs::path p = dir_.path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    TemporaryDirectory dir_;
};

std::string Shown(const std::string& tool, const std::vector<std::string>& args) {
    std::string s = tool;
    for (const auto& a : args) s += " " + a;
    return s;
}
}  // namespace

TEST_F(Tools, EveryToolAndSubcommandAnswersHelp) {
    std::vector<std::vector<std::string>> lines = {
        {"paddock", "--help"},
        {"paddock-sim", "--help"},
        {"paddock-sim", "race", "--help"},
        {"paddock-sim", "training", "--help"},
        {"paddock-career", "--help"},
        {"paddock-track", "--help"},
        {"paddock-track", "help"},
    };
    for (const char* c : {"show", "get", "set", "list", "export", "import", "new"})
        lines.push_back({"paddock-career", c, "--help"});
    for (const char* c : {"generate", "lay", "reverse", "validate", "info", "preview"})
        lines.push_back({"paddock-track", c, "-h"});
#ifdef PADDOCK_HAS_VIEW
    lines.push_back({"paddock-view", "--help"});
#endif
    for (const auto& line : lines) {
        std::vector<std::string> args(line.begin() + 1, line.end());
        Result r = Run(line[0], args);
        EXPECT_EQ(r.status, 0) << Shown(line[0], args) << "\n" << r.err;
        EXPECT_NE(r.out.find("Usage: " + line[0]), std::string::npos) << Shown(line[0], args) << "\n"
                                                                      << r.out;
    }
    EXPECT_TRUE(Written().empty());
}

// --version: the tool, the project version and the commit the build was made from, the same for all.
TEST_F(Tools, EveryToolAnswersVersion) {
    const std::regex forma(std::string("^([a-z-]+) ") + PADDOCK_PROJECT_VERSION +
                           " \\(commit ([0-9a-f]{12}|unknown)\\)\n$");
    std::set<std::string> commits;
    for (const char* tool : {"paddock", "paddock-sim", "paddock-career", "paddock-track"}) {
        Result r = Run(tool, {"--version"});
        std::smatch m;
        EXPECT_EQ(r.status, 0) << tool << "\n" << r.err;
        ASSERT_TRUE(std::regex_match(r.out, m, forma)) << tool << ": " << r.out;
        EXPECT_EQ(m[1], tool);
        commits.insert(m[2]);
    }
    EXPECT_EQ(commits.size(), 1u) << "every tool from the same build";
    EXPECT_TRUE(Written().empty());
}

// The build writes the commit of a checkout, and "unknown" for a source tree outside git.
TEST_F(Tools, TheVersionNamesTheCommitOrSaysUnknownOutsideGit) {
    auto escribir = [&](const fs::path& fuente) {
        fs::path salida = dir_.path() / "BuildVersion.cpp";
        std::string cmd =
            Quote(PADDOCK_CMAKE_COMMAND) + " -DSOURCE_DIR=" + Quote(fuente.string()) +
            " -DTEMPLATE=" + Quote(std::string(PADDOCK_SOURCE_DIR) + "/cmake/BuildVersion.cpp.in") +
            " -DOUTPUT=" + Quote(salida.string()) + " -DVERSION=9.8 -DGIT=" + Quote(PADDOCK_GIT_COMMAND) +
            " -P " + Quote(std::string(PADDOCK_SOURCE_DIR) + "/cmake/WriteVersion.cmake");
        Result r = RunCapturing(cmd, dir_.path() / "stderr.txt");
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream in(salida);
        std::stringstream texto;
        texto << in.rdbuf();
        return texto.str();
    };
    fs::create_directories(dir_.path() / "copia");
    EXPECT_NE(escribir(dir_.path() / "copia").find("\"9.8 (commit unknown)\""), std::string::npos);
    if (fs::exists(fs::path(PADDOCK_SOURCE_DIR) / ".git")) {
        std::regex con_commit("9\\.8 \\(commit [0-9a-f]{12}\\)");
        EXPECT_TRUE(std::regex_search(escribir(PADDOCK_SOURCE_DIR), con_commit));
    }
}

// Each of these is refused with exit status 2 and a message, and no data directory or store appears.
TEST_F(Tools, BadCommandLinesAreRefusedBeforeAnythingIsWritten) {
    fs::create_directories(home());
    std::string folder = dir_.path().string();
    std::string script = WriteFile("script.txt", "frame 5 quit\n").string();
    std::string bad_step = WriteFile("bad-step.txt", "frame 5 quit\nframe 6 jump\n").string();
    std::string lost_picture =
        WriteFile("lost-picture.txt", "frame 5 screenshot " + folder + "/none/a.png\n").string();
    std::string d = "--data-dir=" + data().string();
    const std::vector<std::vector<std::string>> lines = {
        {"paddock", d, "--headless", "--script", bad_step},
        {"paddock", d, "--headless", "--script", "/dev/zero"},
        {"paddock", d, "--headless", "--script", lost_picture},
        {"paddock", d, "--headless", "--script",
         WriteFile("no-scene.txt", "frame 5 scene EscenaNinguna\n").string()},
        {"paddock", d, "--headless", "--screenshot", folder + "/none/b.png"},
        {"paddock-sim", "race", "--car", "0", "--script", "/dev/zero", d},
        {"paddock", d, "--headless", "--scene", "NoSuchScene"},
        {"paddock", d, "--headless", "--script", folder + "/missing.txt"},
        {"paddock", d, "--headless", "--script", folder},
        {"paddock", d, "--headless", "--circuit", "48"},
        {"paddock", d, "--headless", "--clima=3"},
        {"paddock", d, "--headless", "--coche", "-1"},
        {"paddock", d, "--headless", "--seconds", "nan"},
        {"paddock", d, "--headless", "--seconds=-1"},
        {"paddock", d, "--headless", "--frames", "1e3"},
        {"paddock", d, "--headless", "--seed", "-4"},
        {"paddock", d, "--headless", "--bogus"},
        {"paddock", d, "--headless", "extra"},
        {"paddock", "--data-dir", "", "--headless", "--frames", "1"},
        {"paddock", "--data-dir=", "--headless", "--frames", "1"},
#ifdef PADDOCK_HAS_VIEW
        {"paddock", d, "--headless", "--window", "10x10"},
        {"paddock", d, "--headless", "--window=800"},
        {"paddock", d, "--headless", "--fullscreen", "yes"},
        {"paddock", d, "--headless", "--font", script},
        {"paddock", d, "--headless", "--font", folder + "/no-such-font.ttf"},
#endif
        {"paddock-sim"},
        {"paddock-sim", "drive", "--car", "0"},
        {"paddock-sim", "race", "--car=3", d},
        {"paddock-sim", "race", "--car", "0", "--race", "-1", d},
        {"paddock-sim", "race", "--car", "0", "--seed=-4", d},
        {"paddock-sim", "race", "--car", "0", "--seed", "0x10", d},
        {"paddock-sim", "race", "--car", "0", "--tyres", "blando", d},
        {"paddock-sim", "race", "--car", "0", "--script", folder, d},
        {"paddock-sim", "race", "--car", "0", "--data-dir", ""},
        {"paddock-sim", "training", "--car", "0", "--circuit", "2", "--laps", "21", d},
        {"paddock-career", d, "frob"},
        {"paddock-career", d, "get"},
        {"paddock-career", d, "set", "Money", "1", "--int", "--float"},
        {"paddock-track", "preview", "x.txt", "--png", "y.png", "--size", "99999"},
    };
    for (const auto& line : lines) {
        std::vector<std::string> args(line.begin() + 1, line.end());
        Result r = Run(line[0], args);
        EXPECT_EQ(r.status, 2) << Shown(line[0], args) << "\n" << r.err;
        EXPECT_NE(r.err.find(line[0] + ": "), std::string::npos) << Shown(line[0], args) << "\n" << r.err;
        EXPECT_EQ(Written(), std::vector<std::string>{"home"}) << Shown(line[0], args);
    }
}

TEST_F(Tools, AnUnknownSceneListsEveryScene) {
    Result r = Run("paddock", {"--headless", "--scene", "EscenaNinguna", "--data-dir", data().string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("paddock: no scene named 'EscenaNinguna'; the scenes are:\n", 0), 0u) << r.err;
    for (const char* line :
         {"\n  EscenaMenuPrincipal\n", "\n  EscenaJuego_0 to EscenaJuego_47\n", "\n  Visor\n"})
        EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
    EXPECT_FALSE(fs::exists(data()));
    EXPECT_NE(Run("paddock", {"--help"}).out.find("an unknown name lists every scene"), std::string::npos);
}

// With no room on the disk every program says what it could not write and exits with 1, never
// killed by the file size signal; the career stays as it was, and no temporary file is left.
TEST_F(Tools, WithNoRoomToWriteEachProgramReportsTheFailedWrite) {
    struct Case {
        std::string tool;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string buy =
        WriteFile("buy.txt",
                  "frame 5 press CanvasMenu/GUIEscena/Panel/BotonMejorarFormacionIngenieros\n"
                  "frame 10 quit\n")
            .string();
    const std::string exported = (dir_.path() / "out.json").string();
    const std::vector<Case> cases = {
        {"paddock-career", {"set", "Money", "7", "--int"}, "cannot write key 'Money'"},
        {"paddock-career", {"export", exported}, "paddock-career: cannot write " + exported},
        {"paddock-career", {"new"}, "paddock-career: the career stays as it was"},
        {"paddock",
         {"--headless", "--scene", "EscenaDesarrolloEquipo", "--script", buy},
         "paddock: the career could not be saved"},
        {"paddock-sim",
         {"training", "--car", "0", "--circuit", "0", "--laps", "1"},
         "paddock-sim: the career could not be saved"},
        {"paddock-track",
         {"preview", std::string(PADDOCK_SOURCE_DIR) + "/content/circuits/circuit_00.txt", "--png",
          (dir_.path() / "circuit.png").string()},
         "paddock-track preview: cannot write"},
    };
    for (const Case& c : cases) {
        fs::remove_all(data());
        const std::string d = "--data-dir=" + data().string();
        ASSERT_EQ(Run("paddock-career", {d, "set", "Money", "65000", "--int"}).status, 0);
        std::vector<std::string> args = c.args;
        args.push_back(d);
        Result r = RunWithoutRoom(c.tool, args);
        EXPECT_EQ(r.status, 1) << Shown(c.tool, args) << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << Shown(c.tool, args) << "\n" << r.out;
        EXPECT_EQ(Run("paddock-career", {d, "get", "Money"}).out, "65000\n") << Shown(c.tool, args);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(data())) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"career.db"}) << Shown(c.tool, args);
        EXPECT_EQ(Written(), (std::vector<std::string>{"data", "data/career.db"})) << Shown(c.tool, args);
    }
}

// Without a sound card the audio library's own lines stay out of the way; the game's one line says it.
TEST_F(Tools, WithoutASoundCardTheGameSaysSoInOneLine) {
#ifndef PADDOCK_HAS_WINDOW
    GTEST_SKIP() << "a build without the window plays no sound";
#endif
    Result r = Run("paddock", {"--frames=3", "--data-dir=" + data().string()},
                   "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// In a window, each screenshot step of a script saves the picture of its frame.
TEST_F(Tools, ScriptScreenshotStepsSaveAPictureEachInAWindow) {
#ifndef PADDOCK_HAS_WINDOW
    GTEST_SKIP() << "a build without the window draws no pictures";
#endif
    const fs::path first = dir_.path() / "first.png", second = dir_.path() / "second.png";
    fs::path script =
        WriteFile("shots.txt", "frame 2 screenshot " + first.string() + "\nframe 6 screenshot " +
                                   second.string() + "\nframe 8 quit\n");
    Result r = Run("paddock", {"--window", "320x180", "--quiet", "--script", script.string(), "--data-dir",
                               data().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const fs::path& picture : {first, second}) {
        std::string png = ReadAll(picture);
        EXPECT_EQ(png.substr(0, 4), "\x89PNG") << picture;
    }
}

TEST_F(Tools, TheGameAcceptsTheEqualsFormAndOpensTheStoreOnlyThen) {
    Result r = Run("paddock", {"--headless", "--frames=3", "--data-dir=" + data().string(), "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(data() / "career.db"));
}

// With no display and no driver named, a window would open nowhere: the game says so and stops.
TEST_F(Tools, TheGameRefusesToRunInvisiblyWithoutADisplay) {
#ifndef PADDOCK_HAS_WINDOW
    // A build without the window has nothing to show: it runs the game headless, display or not.
    EXPECT_EQ(Run("paddock", {"--frames=3", "--data-dir=" + data().string()}, "").status, 0);
    return;
#endif
    Result r = Run("paddock", {"--frames=3", "--data-dir=" + data().string()}, "");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("paddock: no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(data()));
    EXPECT_EQ(Run("paddock", {"--headless", "--frames=3", "--data-dir=" + data().string()}, "").status, 0);
}

// The simulator keeps the game's log quiet; a damaged career moved aside is still told.
TEST_F(Tools, TheSimulatorSaysWhenItMovedADamagedCareerAside) {
    fs::create_directories(data());
    std::ofstream(data() / "career.db", std::ios::binary) << std::string(4096, 'x');
    Result r = Run("paddock-sim", {"training", "--car", "0", "--circuit", "0", "--laps", "1", "--data-dir",
                                   data().string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("paddock-sim: the career file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("was not a valid store"), std::string::npos) << r.err;
    int moved = 0;
    for (const auto& e : fs::directory_iterator(data()))
        moved += e.path().filename().string().starts_with("career-damaged-") ? 1 : 0;
    EXPECT_EQ(moved, 1);
}

// The scenes between races driven by a script from outside, each purchase or signing read back
// from the store with the career tool.
TEST_F(Tools, ScriptedPurchasesBetweenRacesLandInTheStore) {
    struct Ruta {
        const char* escena;
        std::vector<std::string> pulsaciones;
        std::vector<std::pair<std::string, std::string>> claves;
    };
    const std::string equipo = "CanvasMenu/GUIEscena/Panel/";
    const std::string contratacion = "CanvasMenu/MenuContratacion/PilotoDisponible/";
    const std::vector<Ruta> rutas = {
        {"EscenaDesarrolloEquipo",
         {equipo + "BotonMejorarFormacionIngenieros", equipo + "BotonMejorarFormacionMecanicos",
          equipo + "BotonMejorarIngenieria"},
         {{"Money", "5000"},
          {"NivelDesarrolloEquipo", "3"},
          {"TiempoParadaBoxes", "7.8"},
          {"MejorasSedeIngenieriaDesbloqueada0", "1"}}},
        {"EscenaPilotos",
         // The list opens on driver 1, the first not under contract: twice left is driver 8.
         {"CanvasMenu/GUIEscena/Panel/AbrirMenuContratacion", contratacion + "BotonIzquierdaPiloto",
          contratacion + "BotonIzquierdaPiloto", contratacion + "AbrirPanelValidacion",
          "CanvasMenu/PanelValidacion/Panel/BotonAceptar"},
         {{"Money", std::to_string(65000 - 11200)},
          {"PilotoContratado8", "1"},
          {"PilotoContratado0", "0"},
          {"NombrePiloto", "8"}}},
        {"EscenaPatrocinadores",
         {"CanvasMenu/GUIEscena/Panel/Slot_1/Ofertas/BotonVerOfertas",
          "CanvasMenu/PanelOfertas/Panel/Oferta_0/BotonContratar_0"},
         {{"Money", std::to_string(65000 + 4000)},
          {"EstadoSlot_1", "2"},
          {"PatrocinadorSlot_1", "1"},
          {"ExpiracionContratoSlot_1", "6"}}},
    };
    for (const Ruta& r : rutas) {
        fs::path carpeta = dir_.path() / r.escena;
        const std::string d = "--data-dir=" + carpeta.string();
        ASSERT_EQ(Run("paddock-career", {d, "set", "Money", "65000", "--int"}).status, 0);
        ASSERT_EQ(Run("paddock-career", {d, "set", "ReseteoCicloPatrocinadores", "24", "--int"}).status, 0);
        std::string script;
        int frame = 5;
        for (const std::string& boton : r.pulsaciones)
            script += "frame " + std::to_string(frame++) + " press " + boton + "\n";
        script += "frame " + std::to_string(frame + 5) + " quit\n";
        fs::path guion = WriteFile("script.txt", script);
        Result juego =
            Run("paddock", {"--headless", "--quiet", d, "--scene", r.escena, "--script", guion.string()});
        ASSERT_EQ(juego.status, 0) << r.escena << "\n" << juego.err;
        for (const auto& [clave, valor] : r.claves) {
            Result leido = Run("paddock-career", {d, "get", clave});
            EXPECT_EQ(leido.out, valor + "\n") << r.escena << " " << clave;
        }
    }
}
