#include <gtest/gtest.h>

#include <memory>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/InstanciadorPlayers.h"

namespace {

// The buttons' component with its icons, the click sound and the player's car in the registry.
class ControlCocheUsuarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        motor_.RegisterScene("prueba", [this](engine::Engine& e) {
            sonido_ = e.CreateObject("SonidoPulsacion")->AddComponent<engine::AudioSource>();
            engine::GameObject* player = e.CreateObject("Player");
            player->tag = "Player";
            coche_ = player->AddComponent<Coche>();
            coche_->SetEnabled(false);
            registro_.array_scripts_coches[0] = coche_;
            control_ = e.CreateObject("GameLogic")->AddComponent<ControlCocheUsuario>();
            control_->script_instanciador_players = &registro_;
            control_->icono_pitstop = e.CreateObject("IconoPitstop")->AddComponent<engine::Image>();
            control_->icono_mano_boxes = e.CreateObject("ManoBoxes");
            control_->icono_mano_botones_carriles = e.CreateObject("ManoCarriles");
            for (std::size_t i = 0; i < 4; ++i)
                control_->array_iconos_player[i] =
                    e.CreateObject("IconoCarril_" + std::to_string(i))->AddComponent<engine::Image>();
        });
        motor_.LoadScene("prueba");
        motor_.Step();
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    bool Clic() {
        const bool sono = sonido_->isPlaying();
        sonido_->Stop();
        return sono;
    }
    bool IconoPitstop() const { return control_->icono_pitstop->enabled(); }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{1};
    InstanciadorPlayers registro_;
    engine::AudioSource* sonido_ = nullptr;
    Coche* coche_ = nullptr;
    ControlCocheUsuario* control_ = nullptr;
};

TEST_F(ControlCocheUsuarioTest, StartLinksThePlayersCarAndHidesThePitIcon) {
    EXPECT_EQ(control_->script_coche_player, coche_);
    EXPECT_EQ(control_->sonido_boton, sonido_);
    EXPECT_FALSE(IconoPitstop());
}

TEST_F(ControlCocheUsuarioTest, LaneButtonsSetTheLaneWithAClickAndHideTheHand) {
    control_->BotonExterior();
    EXPECT_EQ(coche_->GetCarrilActual(), 0);
    EXPECT_TRUE(Clic());
    EXPECT_FALSE(control_->icono_mano_botones_carriles->activeSelf());
    control_->BotonInterior();
    EXPECT_EQ(coche_->GetCarrilActual(), 2);
    EXPECT_TRUE(Clic());
    control_->BotonCentral();
    EXPECT_EQ(coche_->GetCarrilActual(), 1);
    EXPECT_TRUE(Clic());
}

TEST_F(ControlCocheUsuarioTest, PitButtonTogglesTheRequest) {
    control_->BotonPararEnBoxes();
    EXPECT_TRUE(control_->boton_ir_a_boxes_activado);
    EXPECT_TRUE(coche_->GetIrABoxes());
    EXPECT_TRUE(IconoPitstop());
    EXPECT_FALSE(control_->icono_mano_boxes->activeSelf());
    EXPECT_TRUE(Clic());
    control_->BotonPararEnBoxes();
    EXPECT_FALSE(control_->boton_ir_a_boxes_activado);
    EXPECT_FALSE(coche_->GetIrABoxes()) << "a second press before the pit entry cancels the stop";
    EXPECT_FALSE(IconoPitstop());
    EXPECT_TRUE(Clic());
}

TEST_F(ControlCocheUsuarioTest, InThePitLaneButtonsAreSilentAndTheCarStillStops) {
    control_->BotonPararEnBoxes();
    Clic();
    control_->DesactivarBotonesCarrilesEntradaPitlane();
    EXPECT_FALSE(control_->boton_ir_a_boxes_activado);
    EXPECT_FALSE(IconoPitstop());
    EXPECT_TRUE(coche_->GetIrABoxes()) << "the stop clears it, not the pit lane";
    coche_->SetCarrilActual(1);
    control_->BotonExterior();
    control_->BotonPararEnBoxes();
    EXPECT_EQ(coche_->GetCarrilActual(), 1);
    EXPECT_TRUE(coche_->GetIrABoxes());
    EXPECT_FALSE(Clic());

    control_->icono_mano_botones_carriles->SetActive(false);
    control_->ActivarBotonesCarriles();
    EXPECT_TRUE(control_->icono_mano_botones_carriles->activeSelf());
    control_->BotonInterior();
    EXPECT_EQ(coche_->GetCarrilActual(), 2);
    EXPECT_TRUE(Clic());
}

TEST_F(ControlCocheUsuarioTest, SwitchedOffDuringAnIncidentNothingHappens) {
    control_->SetEnabled(false);
    control_->BotonCentral();
    control_->BotonPararEnBoxes();
    EXPECT_EQ(coche_->GetCarrilActual(), 2);
    EXPECT_FALSE(coche_->GetIrABoxes());
    EXPECT_FALSE(Clic());
    control_->SetEnabled(true);
    control_->BotonCentral();
    EXPECT_EQ(coche_->GetCarrilActual(), 1);
}

TEST_F(ControlCocheUsuarioTest, OnlyTheCurrentLanesIconIsLitAndNoneInLaneThree) {
    for (int carril = 0; carril < 4; ++carril) {
        control_->EstablecerIconoBotones(carril);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(control_->array_iconos_player[static_cast<std::size_t>(i)]->enabled(),
                      i == carril && carril != 3)
                << "lane " << carril << " icon " << i;
    }
}

}  // namespace
