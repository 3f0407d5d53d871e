#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/EstrategiaIA.h"
#include "race/GameLogic.h"

// A computer car draws once, on its failure lap, whether its engine fails: with a chance of 1/6.
// Counted over 6,000 cars on one fixed seed stream: 1,000 failures expected, with a standard
// deviation near 29; the bound [880, 1120] (about 4 deviations) fails a chance of 1/5 (1,200) or
// 1/7 (857).
TEST(FalloMotorIA, AComputerEngineFailsWithAChanceOfOneInSix) {
    auto tienda = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    engine::Engine motor(20240607);
    GameLogic* logica = nullptr;
    Coche* coche = nullptr;
    motor.RegisterScene("s", [&](engine::Engine& e) {
        logica = e.CreateObject("GameLogic")->AddComponent<GameLogic>();
        logica->SetEnabled(false);
        engine::GameObject* o = e.CreateObject("PlayerIA_0");
        o->tag = "PlayerIA";
        coche = o->AddComponent<Coche>();
        coche->SetEnabled(false);
        coche->script_estrategia_ia = o->AddComponent<EstrategiaIA>();
        coche->script_estrategia_ia->SetEnabled(false);
    });
    motor.LoadScene("s");
    motor.Step();
    coche->soy_player = false;
    coche->soy_ia = true;
    coche->script_gamelogic = logica;
    int fallos = 0;
    for (int k = 0; k < 6000; ++k) {
        coche->fallo_motor = false;
        coche->comprobacion_fallo_motor_ia = false;
        coche->numero_vuelta_fallo_motor_ia = 9;
        logica->lap = 9;
        coche->EstablecerFalloMotor();
        fallos += coche->fallo_motor ? 1 : 0;
    }
    EXPECT_GE(fallos, 880);
    EXPECT_LE(fallos, 1120);
    engine::PreferenceStore::SetCurrent(std::move(tienda));
}
