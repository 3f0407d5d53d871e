/*
 * Exercises replay storage at two levels: the folder that names, lists and trims replay files, and
 * the text form of a single replay. The folder test writes real files to a temporary directory,
 * while the text test stays in memory, going through ATexto and back through DesdeTexto.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "career/TemporaryDirectory.h"
#include "scenes/CarpetaRepeticiones.h"
#include "scenes/Repeticion.h"

// The folder keeps the newest replays only, whatever else lies in it.
TEST(CarpetaRepeticiones, GuardaLasCincuentaMasRecientes) {
    TemporaryDirectory datos;
    std::string error;
    std::vector<std::filesystem::path> escritas;
    // Trimming after each of the 53 writes should leave the last 50, so the first three paths are
    // gone. NuevoArchivo has to give a new name on each pass, however fast the loop runs, or one
    // replay would overwrite another.
    for (int i = 0; i < 53; ++i) {
        std::filesystem::path archivo = CarpetaRepeticiones::NuevoArchivo(datos.path(), error);
        ASSERT_FALSE(archivo.empty()) << error;
        Repeticion r;
        r.escena = "EscenaJuego_" + std::to_string(i);
        ASSERT_TRUE(r.Escribir(archivo, error)) << error;
        escritas.push_back(archivo);
        CarpetaRepeticiones::Recortar(datos.path());
    }
    std::ofstream(CarpetaRepeticiones::Carpeta(datos.path()) / "notas.txt") << "not a replay";
    auto quedan = CarpetaRepeticiones::Listar(datos.path());
    ASSERT_EQ(quedan.size(), CarpetaRepeticiones::kGuardadas);
    // Order counts too: Listar must return the oldest kept replay first.
    EXPECT_EQ(std::vector(escritas.begin() + 3, escritas.end()), quedan);
    EXPECT_TRUE(std::filesystem::exists(CarpetaRepeticiones::Carpeta(datos.path()) / "notas.txt"));
}

// What is written is read back exactly: floats bit for bit, texts with spaces, '%' or nothing.
TEST(Repeticion, ElTextoSeLeeComoSeEscribio) {
    Repeticion r;
    r.version_juego = "0.1 (commit abc)";
    r.escena = "EscenaJuego_3";
    // The largest unsigned 64-bit value, which a signed or floating-point reading would not
    // preserve.
    r.semilla = 18446744073709551615ull;
    r.coche = 2;
    r.azar = {1, 2, 4294967295u, 7};
    r.tiempo = 1234.567891011;
    r.escala_tiempo = 0.0f;
    r.valores.valores = {{"nombre", "Ana  Ruiz %20"}, {"vacio", ""}};
    r.carrera = {
        {"Nombre_Piloto_Player", std::string("Ana Ruiz")}, {"Habilidad_0_Piloto_1", 0.1f}, {"Money", -5}};
    r.ordenes = {{0, "order", "cerrar_aviso", 0}, {12, "press", "CanvasCarrera/HUD/BotonPausa", 0}};
    r.huella = 0xdeadbeefcafef00dull;
    std::string error;
    auto leida = Repeticion::DesdeTexto(r.ATexto(), error);
    ASSERT_FALSE(leida) << "the per-run values are incomplete, so it is damaged";
    EXPECT_NE(error.find("no value"), std::string::npos) << error;
    // Capturar supplies the complete set of per-run values that DesdeTexto insists on.
    r.valores = ValoresCarrera::Capturar();
    r.valores.valores["nombre_player_actual"] = "Ana  Ruiz %20";
    leida = Repeticion::DesdeTexto(r.ATexto(), error);
    ASSERT_TRUE(leida) << error;
    EXPECT_EQ(leida->ATexto(), r.ATexto());
    // Equal texts alone would miss a value that ATexto had already rounded, so fields are compared
    // as well.
    EXPECT_EQ(leida->carrera, r.carrera);
    EXPECT_EQ(leida->ordenes, r.ordenes);
    EXPECT_EQ(leida->valores.valores, r.valores.valores);
    EXPECT_EQ(leida->tiempo, r.tiempo);
    EXPECT_EQ(leida->azar, r.azar);
    EXPECT_EQ(leida->semilla, r.semilla);
    EXPECT_EQ(leida->huella, r.huella);
}
