#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/GestionadorSalida.h"

namespace {

class DepositoGasolinaTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        motor_.RegisterScene("prueba", [this](engine::Engine& e) {
            salida_ = e.CreateObject("GameLogic")->AddComponent<GestionadorSalida>();
            salida_->SetEnabled(false);
            engine::GameObject* objeto = e.CreateObject("Player");
            objeto->tag = "Player";
            coche_ = objeto->AddComponent<Coche>();
            coche_->SetEnabled(false);
            deposito_ = objeto->AddComponent<DepositoGasolina>();
        });
        motor_.LoadScene("prueba");
        motor_.Step();
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    void Correr(int frames) {
        salida_->salida_permitida = true;
        for (int i = 0; i < frames; ++i) motor_.Step();
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{3};
    GestionadorSalida* salida_ = nullptr;
    Coche* coche_ = nullptr;
    DepositoGasolina* deposito_ = nullptr;
};

TEST_F(DepositoGasolinaTest, BurnsInProportionToDistance) {
    ASSERT_EQ(deposito_->script_coche_player, coche_);
    coche_->velocidad = 80.0f;
    Correr(600);
    EXPECT_NEAR(deposito_->GetEstadoDepositoGasolina(), 100.0f - 1.6f, 5e-3f);  // float steps of 1/60 s
}

TEST_F(DepositoGasolinaTest, NoBurnBeforeTheStartNorStandingInTheBox) {
    coche_->velocidad = 80.0f;
    for (int i = 0; i < 300; ++i) motor_.Step();
    EXPECT_FLOAT_EQ(deposito_->GetEstadoDepositoGasolina(), 100.0f);
    coche_->en_parada = true;
    Correr(300);
    EXPECT_FLOAT_EQ(deposito_->GetEstadoDepositoGasolina(), 100.0f);
}

TEST_F(DepositoGasolinaTest, LevelStopsAtOneAndAStopFillsTheTank) {
    coche_->velocidad = 80.0f;
    deposito_->estado_deposito_gasolina = 1.5f;
    Correr(600);
    EXPECT_FLOAT_EQ(deposito_->estado_deposito_gasolina, 1.0f);
    deposito_->estado_deposito_gasolina = -4.0f;  // never produced by burning; still read as 1
    EXPECT_FLOAT_EQ(deposito_->GetEstadoDepositoGasolina(), 1.0f);
    deposito_->RestaurarDepositoGasolina();
    EXPECT_FLOAT_EQ(deposito_->GetEstadoDepositoGasolina(), 100.0f);
}

}  // namespace
