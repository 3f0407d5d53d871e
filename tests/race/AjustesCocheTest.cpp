#include <gtest/gtest.h>

#include <memory>

#include "career/DatosCoches.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/AjustesCoche.h"

namespace {

class AjustesCocheTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    // A car is created: its setup is loaded at once.
    AjustesCoche* CrearCoche() { return motor_.CreateObject("Player")->AddComponent<AjustesCoche>(); }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{1};
};

TEST_F(AjustesCocheTest, LoadsTheSavedSetupOfTheSelectedCar) {
    DatosCoches::SetCocheSeleccionado(2);
    DatosCoches::SetAjustesMotorGuardado(0, 2);
    DatosCoches::SetAjustesTransmisionGuardado(2, 2);
    DatosCoches::SetAjustesAerodinamicaGuardado(0, 2);
    DatosCoches::SetAjustesMotorGuardado(2, 0);  // another car's setup is not taken
    AjustesCoche* ajustes = CrearCoche();
    EXPECT_EQ(ajustes->coche_seleccionado, 2);
    EXPECT_EQ(ajustes->GetAjustesMotor(), 0);
    EXPECT_EQ(ajustes->GetAjustesTransmision(), 2);
    EXPECT_EQ(ajustes->GetAjustesSuspension(), 1) << "unsaved areas start on the middle set";
    EXPECT_EQ(ajustes->GetAjustesAerodinamica(), 0);
}

TEST_F(AjustesCocheTest, AChangeIsSavedAtOnceForTheNextRace) {
    DatosCoches::SetCocheSeleccionado(1);
    AjustesCoche* ajustes = CrearCoche();
    ajustes->SetAjustesMotor(2);
    ajustes->SetAjustesTransmision(0);
    ajustes->SetAjustesSuspension(2);
    ajustes->SetAjustesAerodinamica(0);
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(1), 2);
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 1);
    AjustesCoche* siguiente = CrearCoche();
    EXPECT_EQ(siguiente->GetAjustesMotor(), 2);
    EXPECT_EQ(siguiente->GetAjustesTransmision(), 0);
    EXPECT_EQ(siguiente->GetAjustesSuspension(), 2);
    EXPECT_EQ(siguiente->GetAjustesAerodinamica(), 0);
}

TEST_F(AjustesCocheTest, ChoicesOutsideTheThreeSetsAreRefused) {
    AjustesCoche* ajustes = CrearCoche();
    ajustes->SetAjustesMotor(3);
    ajustes->SetAjustesSuspension(-1);
    EXPECT_EQ(ajustes->GetAjustesMotor(), 1);
    EXPECT_EQ(ajustes->GetAjustesSuspension(), 1);
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 1);
    // A damaged store value would index past the setup tables: the nearest set is used instead.
    DatosCoches::SetAjustesAerodinamicaGuardado(7, 0);
    DatosCoches::SetAjustesMotorGuardado(-3, 0);
    AjustesCoche* leido = CrearCoche();
    EXPECT_EQ(leido->GetAjustesAerodinamica(), 2);
    EXPECT_EQ(leido->GetAjustesMotor(), 0);
}

}  // namespace
