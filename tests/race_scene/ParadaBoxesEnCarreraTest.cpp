#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/DepositoGasolina.h"
#include "race/EstrategiaIA.h"
#include "race/Neumaticos.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"

namespace {
using N = TipoNeumatico;

// The same stops inside a whole race on the test circuit: the pit button, the car's own stop node,
// the tyre menu's pause, and a computer car sent in by its strategy.

// Steps frames (not game time: the tyre menu freezes it), closing the central information panels as
// a player would, until `hecho` or the frame budget runs out. The tyre menu is left to the test.
template <class F>
bool PasosHasta(engine::Engine& motor, GUICarrera& gui, int frames, F hecho) {
    for (int i = 0; i < frames; ++i) {
        if (hecho()) return true;
        motor.Step();
        for (engine::GameObject* panel : gui.array_paneles_informacion)
            if (panel && panel->activeInHierarchy())
                if (auto* central = motor.FindComponent<MensajeCentralInformacion>()) central->BotonCerrar();
    }
    return hecho();
}

TEST(ParadaBoxesEnCarrera, PlayerAndComputerCarsStopInTheirBoxesAndLeaveRenewed) {
    EscenaCarreraPrueba escena(7);
    escena.Cargar(false, 6);
    engine::Engine& motor = escena.motor();
    engine::GameObject* logica = motor.Find("GameLogic");
    auto* control = logica->GetComponent<ControlCocheUsuario>();
    GUICarrera& gui = *logica->GetComponent<GUICarrera>();
    Coche& player = escena.coche(0);
    Coche& ia = escena.coche(5);
    auto frames = [&](float segundos) {
        PasosHasta(motor, gui, static_cast<int>(segundos * 60), [] { return false; });
    };
    frames(12.0f);
    engine::GameObject* indicador = motor.FindAny("IndicadorProgresoCambioNeumaticos");
    ASSERT_NE(indicador, nullptr);
    EXPECT_FALSE(indicador->activeSelf()) << "no stop progress before the stop";

    player.script_neumaticos->estado_neumaticos = 30.0f;
    player.script_deposito_gasolina->estado_deposito_gasolina = 40.0f;
    control->BotonPararEnBoxes();
    ASSERT_TRUE(player.GetIrABoxes());
    ia.script_estrategia_ia->neumaticos_a_montar_en_proxima_parada = N::duros;
    ia.script_estrategia_ia->SetEfectuarParada();
    DatosCoches::neumaticos_seleccionados = N::blandos;

    constexpr int kPresupuesto = 60 * 240;
    ASSERT_TRUE(PasosHasta(motor, gui, kPresupuesto, [&] { return player.GetEnParada(); }))
        << "the player's car never stopped in its box";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the tyre menu pauses the race";
    EXPECT_TRUE(gui.menu_estrategia_neumaticos->activeInHierarchy());
    EXPECT_TRUE(indicador->activeSelf()) << "the stop's progress is shown";
    EXPECT_FALSE(control->boton_ir_a_boxes_activado) << "the pit lane cleared the request";
    const float tiempo = player.GetTiempoParada();
    frames(5.0f);  // frozen: the stop does not run while the menu is open
    EXPECT_TRUE(player.GetEnParada());
    gui.BotonCerrarMenus();
    frames(tiempo + 0.1f);
    EXPECT_FALSE(player.GetEnParada());
    EXPECT_FALSE(player.GetIrABoxes());
    EXPECT_EQ(player.script_neumaticos->GetNeumaticosMontados(), N::blandos);
    EXPECT_GT(player.script_neumaticos->GetEstadoNeumaticos(), 99.0f);
    EXPECT_GT(player.script_deposito_gasolina->GetEstadoDepositoGasolina(), 99.0f);
    EXPECT_EQ(player.parada_boxes.numero_paradas, 1);

    ASSERT_TRUE(PasosHasta(motor, gui, kPresupuesto, [&] { return ia.parada_boxes.numero_paradas == 1; }))
        << "the computer car never stopped";
    EXPECT_TRUE(ia.GetEnParada());
    EXPECT_EQ(ia.script_neumaticos->GetNeumaticosMontados(), N::duros);
    EXPECT_FALSE(ia.script_estrategia_ia->GetEfectuarParada());
    ASSERT_TRUE(PasosHasta(motor, gui, 60 * 10, [&] { return !ia.GetEnParada(); }));
    EXPECT_FALSE(ia.GetIrABoxes());
    for (int i = 1; i < 20; ++i) {
        if (i == 5) continue;
        EXPECT_EQ(escena.coche(i).parada_boxes.numero_paradas, 0) << "car " << i;
    }
}

}  // namespace
