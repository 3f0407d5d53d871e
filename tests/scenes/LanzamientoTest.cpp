/*
 * Runs the built game as a separate process with a timed script and reads its interface dumps from
 * standard output. Ejecutar launches it and returns exit code and text; the test writes the script
 * into a temporary directory, which also serves as the data directory, so the run starts without
 * earlier saves.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "../career/TemporaryDirectory.h"

namespace {

const std::string kJuego = PADDOCK_BIN_DIR "/paddock";

struct Salida {
    // Stays -1 when the process cannot be started or does not end by a normal exit, so a check for
    // 0 fails in both cases.
    int estado = -1;
    std::string texto;
};

Salida Ejecutar(const std::string& argumentos) {
    Salida s;
    FILE* p = popen((kJuego + " " + argumentos + " 2>/dev/null").c_str(), "r");
    if (!p) return s;
    char bloque[4096];
    while (std::size_t n = std::fread(bloque, 1, sizeof bloque, p)) s.texto.append(bloque, n);
    int estado = pclose(p);
    s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return s;
}

// The game as a script drives it: a first launch from the title through the options to the main
// menu, into a placeholder scene and back, reading where it stands from --dump-ui.
TEST(Lanzamiento, AScriptWalksFromTheTitleToTheMainMenuAndBackFromAScene) {
    TemporaryDirectory dir;
    const std::string guion = (dir.path() / "guion.txt").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the game reads it.
    std::ofstream(guion)
        << "time 2.2 dump\n"
           "time 2.3 press CanvasMenu/GUIEscena/Panel/BotonSeleccionIdiomas_1\n"
           "time 2.6 dump\n"
           "time 2.7 press CanvasMenu/GUIEscena/MenuOpcionesIdioma/Panel/BotonCerrarMenus\n"
           "time 2.8 press CanvasMenu/GUIEscena/PanelInformacion/Panel/BotonCerrarMenus\n"
           "time 2.9 press CanvasMenu/GUIEscena/MenuPrincipal/PanelEscenas/BotonEscenaLogros\n"
           "time 3.2 dump\n"
           "time 3.3 press CanvasMenu/GUIBarraSuperior/CodigoBotonAtras\n";
    Salida s = Ejecutar("--headless --quiet --seconds 3.6 --dump-ui --data-dir " + dir.path().string() +
                        " --script " + guion);
    ASSERT_EQ(s.estado, 0) << s.texto;
    // Keeps "scene " only at the start of a line and copies up to the newline: for "scene
    // EscenaLogros" that is 12 characters from position 6. Three scripted dumps and the closing
    // one give four names.
    std::string escenas;
    for (std::size_t at = s.texto.find("scene "); at != std::string::npos;
         at = s.texto.find("scene ", at + 1))
        if (at == 0 || s.texto[at - 1] == '\n')
            escenas += s.texto.substr(at + 6, s.texto.find('\n', at) - at - 6) + ";";
    EXPECT_EQ(escenas, "EscenaOpciones;EscenaMenuPrincipal;EscenaLogros;EscenaMenuPrincipal;");
    EXPECT_NE(s.texto.find("text CanvasMenu/GUIBarraSuperior/TituloEscena: Achievements"), std::string::npos)
        << "the language chosen at the first launch holds";
    EXPECT_NE(s.texto.find("button CanvasMenu/GUIBarraSuperior/CodigoBotonAtras: interactable"),
              std::string::npos);
}

}  // namespace
