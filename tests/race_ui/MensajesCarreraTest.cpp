#include <gtest/gtest.h>

#include <cmath>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "race_ui/EfectoMensajesCarrera.h"
#include "race_ui/MensajesCarrera.h"

namespace {

// A banner 800 wide that opens at 400 per second (2 s) and closes at 1600 per second (0.5 s).
class MensajesCarreraTest : public ::testing::Test {
protected:
    void SetUp() override {
        motor_.RegisterScene("Banner", [this](engine::Engine& e) {
            e.CreateObject("SonidoEfectoMensaje")->AddComponent<engine::AudioSource>()->clip =
                "Sonidos/Mensaje";
            engine::GameObject* contenedor = e.CreateObject("MensajesCarrera");
            engine::GameObject* hud = e.CreateObject("HUDMensaje", contenedor);
            engine::GameObject* fondo = e.CreateObject("Fondo", hud);
            fondo->AddComponent<engine::RectTransform>()->sizeDelta = {800, 70};
            fondo->AddComponent<engine::Image>();
            efecto_ = contenedor->AddComponent<EfectoMensajesCarrera>();
            efecto_->fondo = fondo->GetComponent<engine::RectTransform>();
            efecto_->hud_mensaje = hud;
            efecto_->guitext = e.CreateObject("Texto", hud)->AddComponent<engine::Text>();
            efecto_->icono = e.CreateObject("Icono", hud)->AddComponent<engine::Image>();
            efecto_->array_colores_fondo = {engine::Color::Red(), engine::Color::Green(),
                                            engine::Color::Black()};
            efecto_->smooth_aparicion = 400.0f;
            efecto_->smooth_desaparicion = 1600.0f;
            mensajes_ = contenedor->AddComponent<MensajesCarrera>();
            mensajes_->hud_mensaje = hud;
            mensajes_->guitext_texto_mensaje = efecto_->guitext;
            mensajes_->guitexture_icono_mensaje = efecto_->icono;
            mensajes_->array_iconos_mensajes = {"I0", "I1", "I2", "I3"};
            mensajes_->script_efecto_mensaje = efecto_;
        });
        motor_.LoadScene("Banner");
        motor_.Step();
    }
    void Segundos(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60.0f)); ++i) motor_.Step();
    }
    bool Visible() const { return efecto_->hud_mensaje->activeSelf(); }
    float Ancho() const { return efecto_->fondo->sizeDelta.x; }

    engine::Engine motor_{5};
    EfectoMensajesCarrera* efecto_ = nullptr;
    MensajesCarrera* mensajes_ = nullptr;
};

TEST_F(MensajesCarreraTest, StartsHiddenAndClosed) {
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Ancho(), 0.0f);
    EXPECT_EQ(efecto_->ancho_original, 800.0f);
}

TEST_F(MensajesCarreraTest, OpensHoldsOneSecondAndCloses) {
    mensajes_->MostrarNuevoMensaje("Hola", 2, 1);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(mensajes_->guitext_texto_mensaje->text, "Hola");
    EXPECT_EQ(mensajes_->guitexture_icono_mensaje->sprite, "I2");
    EXPECT_EQ(efecto_->fondo->GetComponent<engine::Image>()->color, engine::Color::Green());
    Segundos(1.0f);
    EXPECT_NEAR(Ancho(), 400.0f, 8.0f);
    std::size_t sonidos = motor_.audio().oneShotCount();
    Segundos(1.05f);
    EXPECT_EQ(Ancho(), 800.0f);
    EXPECT_TRUE(efecto_->esperar_con_mensaje_totalmente_visible);
    EXPECT_EQ(motor_.audio().oneShotCount(), sonidos + 1) << "the message sound plays once when fully open";
    Segundos(0.9f);
    EXPECT_TRUE(efecto_->GetAparecer()) << "still in its second fully open";
    Segundos(0.2f);
    EXPECT_TRUE(efecto_->GetDesaparecer());
    EXPECT_FALSE(efecto_->guitext->gameObject().activeSelf());
    EXPECT_EQ(efecto_->fondo->GetComponent<engine::Image>()->color, efecto_->color_fondo_desaparecer);
    Segundos(0.55f);
    EXPECT_FALSE(Visible());
    EXPECT_EQ(Ancho(), 0.0f);
    EXPECT_FALSE(efecto_->GetDesaparecer());
}

TEST_F(MensajesCarreraTest, OneSlotOnlyMessagesPostedMeanwhileAreLost) {
    mensajes_->MostrarNuevoMensaje("Primero", 1, 0);
    mensajes_->MostrarNuevoMensaje("Mismo frame", 1, 0);
    EXPECT_EQ(mensajes_->guitext_texto_mensaje->text, "Primero");
    Segundos(0.5f);
    mensajes_->MostrarNuevoMensaje("Segundo", 1, 0);
    EXPECT_EQ(mensajes_->guitext_texto_mensaje->text, "Primero");
    Segundos(2.7f);  // 3.2 s after the post: closing
    mensajes_->MostrarNuevoMensaje("Cerrando", 1, 0);
    EXPECT_EQ(mensajes_->guitext_texto_mensaje->text, "Primero");
    Segundos(0.5f);
    ASSERT_FALSE(Visible());
    mensajes_->MostrarNuevoMensaje("Tercero", 3, 2);
    EXPECT_EQ(mensajes_->guitext_texto_mensaje->text, "Tercero");
    EXPECT_TRUE(Visible());
}

TEST_F(MensajesCarreraTest, TheBannerStandsStillWhileThePlayIsPaused) {
    mensajes_->MostrarNuevoMensaje("Pausa", 0, 0);
    Segundos(0.5f);
    float ancho = Ancho();
    engine::Time::SetTimeScale(0.0f);
    Segundos(5.0f);
    EXPECT_EQ(Ancho(), ancho);
    engine::Time::SetTimeScale(1.0f);
    Segundos(0.5f);
    EXPECT_GT(Ancho(), ancho);
}

}  // namespace
