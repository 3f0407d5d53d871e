#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "career/TemporaryDirectory.h"
#include "platform/AudioSystem.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/SettingsFile.h"
#include "settings/AjustesJuego.h"

namespace fs = std::filesystem;
using A = AjustesJuego;

namespace {
class AjustesJuegoTest : public ::testing::Test {
protected:
    void TearDown() override { A::Cerrar(); }

    fs::path Archivo() const { return dir_.path() / engine::SettingsFile::kFileName; }
    std::map<std::string, std::string> Guardado() const {
        return engine::SettingsFile::Load(Archivo()).values;
    }

    TemporaryDirectory dir_;
    engine::Engine motor_{1};
};
}  // namespace

// Every value out of its range is brought into it, one that does not read is its default, and a
// speed between the control's steps takes the lower step.
TEST_F(AjustesJuegoTest, LosValoresFueraDeRangoSeAcotanYLosIlegiblesTomanElPredeterminado) {
    A::Valores v = A::Leer({{"master_volume", "150"},
                            {"music_volume", "-5"},
                            {"effects_volume", "ruido"},
                            {"fullscreen", "tal vez"},
                            {"window_width", "100"},
                            {"window_height", "999999"},
                            {"vsync", "0"},
                            {"interface_scale", "3"},
                            {"race_speed", "5"}});
    EXPECT_EQ(v.volumen_general, 100);
    EXPECT_EQ(v.volumen_musica, 0);
    EXPECT_EQ(v.volumen_efectos, 100);
    EXPECT_FALSE(v.pantalla_completa);
    EXPECT_EQ(v.ancho_ventana, A::kVentanaMinima.ancho);
    EXPECT_EQ(v.alto_ventana, A::kVentanaMaxima.alto);
    EXPECT_FALSE(v.sincronizacion_vertical);
    EXPECT_FLOAT_EQ(v.escala_interfaz, 1.5f);
    EXPECT_EQ(v.velocidad_carrera, 4);
    const std::pair<const char*, int> velocidades[] = {{"0", 1}, {"1", 1}, {"3", 2}, {"16", 16}, {"900", 16}};
    for (auto [texto, esperada] : velocidades)
        EXPECT_EQ(A::Leer({{"race_speed", texto}}).velocidad_carrera, esperada) << texto;
    EXPECT_FLOAT_EQ(A::Leer({{"interface_scale", "0.1"}}).escala_interfaz, 0.75f);
    EXPECT_FLOAT_EQ(A::Leer({{"interface_scale", "nan"}}).escala_interfaz, 1.0f);
    EXPECT_EQ(A::Leer({}), A::Valores{});
    // Through the setters too.
    A::SetVolumenMusica(250);
    EXPECT_EQ(A::valores().volumen_musica, 100);
    A::SetEscalaInterfaz(0.2f);
    EXPECT_FLOAT_EQ(A::valores().escala_interfaz, 0.75f);
}

// Each change is written at once and read back by the next launch; until a folder is opened nothing
// is written at all.
TEST_F(AjustesJuegoTest, CadaCambioSeGuardaAlMomentoYLoLeeElSiguienteArranque) {
    A::SetVolumenMusica(30);
    EXPECT_FALSE(fs::exists(Archivo())) << "no folder opened, no file";
    ASSERT_TRUE(A::Abrir(dir_.path().string()));
    EXPECT_EQ(A::valores(), A::Valores{}) << "the defaults, without a file";
    A::SetVolumenMusica(30);
    EXPECT_EQ(Guardado().at("music_volume"), "30");
    A::SetPantallaCompleta(true);
    A::SetTamanoVentana(1920, 1080);
    A::SetSincronizacionVertical(false);
    A::SetEscalaInterfaz(1.25f);
    A::SetVelocidadCarrera(8);
    const A::Valores puestos = A::valores();
    A::Cerrar();
    ASSERT_TRUE(A::Abrir(dir_.path().string()));
    EXPECT_EQ(A::valores(), puestos);
    EXPECT_EQ(A::aviso(), "");
}

// A damaged file is moved aside with a message on standard error and the defaults hold; the next
// change writes a sound file again.
TEST_F(AjustesJuegoTest, UnArchivoDanadoQuedaApartadoConAvisoYRigenLosPredeterminados) {
    std::ofstream(Archivo()) << "race_speed = 8\n\x01\x02garbage\n";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(A::Abrir(dir_.path().string()));
    std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(A::valores(), A::Valores{});
    EXPECT_NE(salida.find("was damaged"), std::string::npos) << salida;
    EXPECT_NE(salida.find("settings-damaged-"), std::string::npos) << salida;
    EXPECT_FALSE(fs::exists(Archivo()));
    A::SetVelocidadCarrera(2);
    EXPECT_EQ(Guardado().at("race_speed"), "2");
}

// Where no file can be written the game says so once, starts on the defaults and keeps every change
// for the rest of the run.
TEST_F(AjustesJuegoTest, SinPoderEscribirLaCarpetaLoDiceYSigueConLosPredeterminados) {
    const fs::path estorbo = dir_.path() / "estorbo";
    std::ofstream(estorbo) << "x";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(A::Abrir((estorbo / "paddock").string()));
    std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_NE(salida.find("settings will not be kept"), std::string::npos) << salida;
    EXPECT_TRUE(A::guardado_fallido());
    EXPECT_EQ(A::valores(), A::Valores{});
    A::SetVolumenGeneral(50);
    EXPECT_EQ(A::valores().volumen_general, 50);
    EXPECT_FLOAT_EQ(motor_.audio().levels.master, 0.5f);
}

// The volumes reach the engine's audio levels, the interface scale the layout's, and the window's
// mode, size and vsync go to the display as one request that the window takes on its next frame.
TEST_F(AjustesJuegoTest, CadaAjusteLlegaAlMotorAlMomento) {
    A::SetVolumenGeneral(80);
    A::SetVolumenMusica(40);
    A::SetVolumenEfectos(0);
    EXPECT_FLOAT_EQ(motor_.audio().levels.master, 0.8f);
    EXPECT_FLOAT_EQ(motor_.audio().levels.music, 0.4f);
    EXPECT_FLOAT_EQ(motor_.audio().levels.effects, 0.0f);
    A::SetEscalaInterfaz(1.25f);
    EXPECT_FLOAT_EQ(engine::Display::interfaceScale(), 1.25f);
    int antes = engine::Display::requests();
    A::SetTamanoVentana(2560, 1440);
    EXPECT_EQ(engine::Display::requests(), antes + 1);
    EXPECT_EQ(engine::Display::wanted(), (engine::DisplayMode{false, 2560, 1440, true}));
    A::SetVolumenEfectos(10);
    EXPECT_EQ(engine::Display::requests(), antes + 1) << "a volume asks nothing of the window";
    A::Cerrar();
    EXPECT_FLOAT_EQ(engine::Display::interfaceScale(), 1.0f);
    EXPECT_FLOAT_EQ(motor_.audio().levels.music, 1.0f);
}
