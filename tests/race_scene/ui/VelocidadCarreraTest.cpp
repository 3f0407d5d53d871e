#include <gtest/gtest.h>

#include <string>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Time.h"
#include "race/GameLogic.h"
#include "race_scene/EscenaCarreraPrueba.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/SaltoAlResultado.h"
#include "race_ui/VelocidadCarrera.h"
#include "sim/OrdenesVelocidad.h"

namespace {
VelocidadCarrera& Control(EscenaCarreraPrueba& c) {
    return *c.motor().FindComponent<VelocidadCarrera>();
}
SaltoAlResultado& Salto(EscenaCarreraPrueba& c) {
    return *c.motor().FindComponent<SaltoAlResultado>();
}
}  // namespace

// The button cycles through the speeds, + and - step up and down within them, and a running race
// takes each one at once as its time scale.
TEST(VelocidadCarrera, ElBotonRecorreLasVelocidadesYLasTeclasSubenYBajan) {
    EscenaCarreraPrueba c;
    c.Cargar();
    c.SinRecordatorioInicio();
    ASSERT_EQ(Control(c).velocidad, 1) << "a race starts at 1x";
    EXPECT_EQ(c.Texto("HUD/BotonVelocidadCarrera/Texto"), "1\u00d7");
    for (int esperada : {2, 4, 8, 16, 1}) {
        ASSERT_TRUE(c.Pulsar("HUD/BotonVelocidadCarrera"));
        EXPECT_EQ(Control(c).velocidad, esperada);
        EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(esperada));
    }
    EXPECT_EQ(c.Texto("HUD/BotonVelocidadCarrera/Texto"), "1\u00d7");
    const std::pair<const char*, int> teclas[] = {{"+", 2},  {"=", 4}, {"Keypad +", 8}, {"+", 16},
                                                  {"+", 16}, {"-", 8}, {"Keypad -", 4}, {"-", 2},
                                                  {"-", 1},  {"-", 1}};
    for (auto [tecla, esperada] : teclas) {
        engine::KeyBindings::Trigger(c.motor(), tecla);
        EXPECT_EQ(Control(c).velocidad, esperada) << tecla;
        EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(esperada)) << tecla;
    }
}

// A pause still stops the clock; whatever lets the race run again goes back to the chosen speed,
// including one chosen while paused. A race that is over finishes at 1x.
TEST(VelocidadCarrera, LoQueReanudaLaCarreraVuelveALaVelocidadElegida) {
    EscenaCarreraPrueba c(7, EscenaCarreraPrueba::Paneles::dejar);
    c.Cargar();
    c.SinRecordatorioInicio();
    Control(c).EstablecerVelocidad(4);
    const std::pair<const char*, const char*> pausas[] = {
        {"HUD/BotonPausa", "Menus/MenuPausa/BotonContinuar"},
        {"HUD/BotonMenuNeumaticos", "Menus/MenuEstrategiaNeumaticos/BotonCerrar"},
        {"HUD/BotonMenuEstadoCoche", "Menus/MenuEstadoCoche/BotonCerrar"},
    };
    for (auto [abrir, cerrar] : pausas) {
        ASSERT_TRUE(c.Pulsar(abrir)) << abrir;
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << abrir;
        c.Paso();
        ASSERT_TRUE(c.Pulsar(cerrar)) << cerrar;
        EXPECT_EQ(engine::Time::timeScale(), 4.0f) << cerrar;
    }
    c.motor().FindComponent<MensajeCentralInformacion>()->ActivarMensajeCentralAviso(2);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Control(c).EstablecerVelocidad(16);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "a speed chosen while paused waits";
    ASSERT_TRUE(c.Pulsar("Menus/PanelInformacion_2/BotonCerrar"));
    EXPECT_EQ(engine::Time::timeScale(), 16.0f);

    c.game_logic().FinalizarCarrera();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Control(c).EstablecerVelocidad(8);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the race is over";
}

// Every new race starts at 1x, and leaving a race at 16x leaves the next scene at normal speed.
TEST(VelocidadCarrera, CadaCarreraNuevaEmpiezaA1x) {
    EscenaCarreraPrueba c;
    c.Cargar();
    c.SinRecordatorioInicio();
    Control(c).EstablecerVelocidad(16);
    c.motor().LoadScene(c.motor().activeSceneName());
    c.Paso();
    EXPECT_EQ(Control(c).velocidad, VelocidadCarrera::VelocidadInicial());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The skip from the pause menu: flat out with the looks left out behind its progress bar, silent;
// a warning is closed at once, a menu that asks the player holds it (the looks come back for the
// menu); it ends with the race, with the clock, the drawing and the sound as they were.
TEST(SaltoAlResultado, CorreHastaElFinalTrasSuBarraYLoDejaTodoComoEstaba) {
    EscenaCarreraPrueba c(7, EscenaCarreraPrueba::Paneles::dejar);
    c.Cargar();
    c.SinRecordatorioInicio();
    engine::Engine& motor = c.motor();
    motor.SetDrawsFrames(true);  // as in a window
    c.HastaSalida();
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonSaltarAlResultado"));
    EXPECT_FALSE(c.Visible("Menus/MenuPausa"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(motor.clock().runFlatOut);
    EXPECT_FALSE(motor.drawsFrames());
    EXPECT_TRUE(c.Visible("PanelSaltoAlResultado"));
    engine::AudioSource* motor_player = motor.FindComponent<GestionadorSonido>()->sonido_motor_player;
    EXPECT_TRUE(motor_player->mute) << "the skip is silent";
    float antes = Salto(c).Progreso();
    c.Segundos(20.0f);
    EXPECT_GT(Salto(c).Progreso(), antes);
    EXPECT_NE(c.Texto("PanelSaltoAlResultado/Porcentaje"), "0%");

    motor.FindComponent<MensajeCentralInformacion>()->ActivarMensajeCentralAviso(3);
    c.Paso();
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_3")) << "a warning is closed as it opens";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(motor.clock().runFlatOut);

    c.gui().BotonAbrirMenuEstrategiaNeumaticos();
    c.Paso();
    EXPECT_FALSE(motor.clock().runFlatOut) << "a menu that asks for a choice holds the skip";
    EXPECT_TRUE(motor.drawsFrames());
    EXPECT_FALSE(c.Visible("PanelSaltoAlResultado"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuEstrategiaNeumaticos/BotonCerrar"));
    c.Paso();
    EXPECT_TRUE(motor.clock().runFlatOut) << "and it goes on once the menu is closed";

    c.CorrerHastaFinal();
    ASSERT_TRUE(c.game_logic().final_carrera);
    EXPECT_FALSE(Salto(c).saltando);
    EXPECT_FALSE(motor.clock().runFlatOut);
    EXPECT_TRUE(motor.drawsFrames());
    EXPECT_FALSE(c.Visible("PanelSaltoAlResultado"));
    EXPECT_TRUE(c.Visible("Menus/GUIFinalCarrera")) << "the race ends as if it had been watched";
    EXPECT_FALSE(motor_player->mute);
}

// The End key skips while the race runs; a training run has no result to skip to.
TEST(SaltoAlResultado, LaTeclaFinSaltaYUnEntrenamientoNoTieneSalto) {
    for (bool entrenamiento : {false, true}) {
        EscenaCarreraPrueba c;
        c.Cargar(entrenamiento);
        c.SinRecordatorioInicio();
        engine::Input::KeyDown("End");
        c.Paso();
        engine::Input::KeyUp("End");
        engine::Input::EndStep();
        EXPECT_EQ(Salto(c).saltando, !entrenamiento);
        EXPECT_EQ(c.Objeto("Menus/MenuPausa/BotonSaltarAlResultado") != nullptr, !entrenamiento);
        c.motor().clock().runFlatOut = false;
    }
}

// paddock-sim's hand: the speed set by pressing the HUD's button at the start, the skip pressed
// through the pause menu at the given game time of the race.
TEST(OrdenesVelocidad, PonenLaVelocidadAlEmpezarYSaltanALaHoraDada) {
    EscenaCarreraPrueba c;
    c.Cargar();
    c.SinRecordatorioInicio();
    OrdenesVelocidad ordenes(8, 3.0);
    ordenes.Aplicar(c.motor());
    EXPECT_EQ(Control(c).velocidad, 8);
    EXPECT_EQ(engine::Time::timeScale(), 8.0f);
    for (int i = 0; i < 170; ++i) {
        c.Paso();
        ordenes.Aplicar(c.motor());
    }
    EXPECT_FALSE(Salto(c).saltando) << "not before 3 s";
    for (int i = 0; i < 20; ++i) {
        c.Paso();
        ordenes.Aplicar(c.motor());
    }
    EXPECT_TRUE(Salto(c).saltando);
    EXPECT_EQ(engine::Time::timeScale(), 8.0f) << "the skip leaves the chosen speed";
    c.motor().clock().runFlatOut = false;
}
