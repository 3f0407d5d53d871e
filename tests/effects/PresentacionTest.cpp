// The small presentation behaviours whose rule is a number: wide-screen panel shifts, the 2:1
// camera band, sprite animation timing and the frame-rate average.
#include <gtest/gtest.h>

#include <string>

#include "effects/AjustePanelesLaterales.h"
#include "effects/AspectRatioCamara.h"
#include "effects/EfectoAnimacionSprite.h"
#include "effects/MostrarFPS.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace {
class Presentacion : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Screen::Set(1920, 1080);
        engine::Time::SetTimeScale(1.0f);
    }
    // Builds a scene with `construir` and runs its first frame.
    template <typename F>
    void Escena(F construir) {
        motor_.RegisterScene("s", construir);
        motor_.LoadScene("s");
        motor_.Step();
    }
    engine::Engine motor_{1};
};

TEST_F(Presentacion, SidePanelsMoveOutwardOnlyOnScreensTwiceAsWideAsTall) {
    struct Caso {
        int ancho, alto;
        float izquierda, derecha;
    };
    const Caso casos[] = {{2340, 1080, -520, 520}, {1920, 1080, -400, 400}, {3000, 1080, -520, 520}};
    for (const Caso& c : casos) {
        engine::Screen::Set(c.ancho, c.alto);
        engine::RectTransform *izq = nullptr, *der = nullptr;
        Escena([&](engine::Engine& e) {
            auto* ref = e.CreateObject("Ref")->AddComponent<engine::RectTransform>();
            ref->anchoredPosition = {-300, 0};
            izq = e.CreateObject("I")->AddComponent<engine::RectTransform>();
            izq->anchoredPosition = {-400, 10};
            der = e.CreateObject("D")->AddComponent<engine::RectTransform>();
            der->anchoredPosition = {400, 10};
            auto* ajuste = e.CreateObject("Ajuste")->AddComponent<AjustePanelesLaterales>();
            ajuste->panel_referencia = ref;
            ajuste->array_paneles_ajuste = {izq, der};
        });
        EXPECT_FLOAT_EQ(izq->anchoredPosition.x, c.izquierda) << c.ancho << "x" << c.alto;
        EXPECT_FLOAT_EQ(der->anchoredPosition.x, c.derecha) << c.ancho << "x" << c.alto;
        EXPECT_FLOAT_EQ(izq->anchoredPosition.y, 10);
    }
}

TEST_F(Presentacion, TheFixedAspectCameraDrawsACentredTwoToOneBand) {
    struct Caso {
        int ancho, alto;
        engine::Camera::Viewport v;
    };
    const Caso casos[] = {{1920, 1080, {0, (1 - 0.8888889f) / 2, 1, 0.8888889f}},
                          {2400, 1080, {0.05f, 0, 0.9f, 1}}};
    for (const Caso& c : casos) {
        engine::Screen::Set(c.ancho, c.alto);
        engine::Camera* camara = nullptr;
        Escena([&](engine::Engine& e) {
            engine::GameObject* o = e.CreateObject("Camara");
            camara = o->AddComponent<engine::Camera>();
            o->AddComponent<AspectRatioCamara>();
        });
        EXPECT_NEAR(camara->rect.x, c.v.x, 1e-5) << c.ancho;
        EXPECT_NEAR(camara->rect.y, c.v.y, 1e-5) << c.ancho;
        EXPECT_NEAR(camara->rect.width, c.v.width, 1e-5) << c.ancho;
        EXPECT_NEAR(camara->rect.height, c.v.height, 1e-5) << c.ancho;
    }
}

TEST_F(Presentacion, SpriteAnimationCyclesOncePerSecondAndStandsStillWhilePaused) {
    engine::Image* imagen = nullptr;
    Escena([&](engine::Engine& e) {
        engine::GameObject* o = e.CreateObject("Anim");
        imagen = o->AddComponent<engine::Image>();
        auto* anim = o->AddComponent<EfectoAnimacionSprite>();
        anim->array_texturas = {"A", "B", "C", "D"};
        anim->retardo_animacion = 0.25f;
    });
    std::string visto;
    std::string ultimo = imagen->sprite;
    visto += ultimo;
    for (int f = 0; f < 120; ++f) {  // two seconds at 60 steps a second
        motor_.Step();
        if (imagen->sprite != ultimo) visto += ultimo = imagen->sprite;
    }
    EXPECT_EQ(visto, "ABCDABCD");  // a picture every quarter second, from the first frame
    engine::Time::SetTimeScale(0.0f);
    for (int f = 0; f < 120; ++f) motor_.Step();
    EXPECT_EQ(imagen->sprite, ultimo);
}

TEST_F(Presentacion, TheFrameRateCounterShowsTheAverageOfEachHalfSecond) {
    engine::Text* texto = nullptr;
    Escena([&](engine::Engine& e) {
        engine::GameObject* o = e.CreateObject("FPS");
        texto = o->AddComponent<engine::Text>();
        o->AddComponent<MostrarFPS>()->texto_fps = texto;
    });
    for (int f = 0; f < 40; ++f) motor_.Step();
    EXPECT_EQ(texto->text, "60") << "headless, every step is a frame";
    engine::Time::SetTimeScale(16.0f);
    for (int f = 0; f < 40; ++f) motor_.Step();
    EXPECT_EQ(texto->text, "60") << "a faster race takes more steps, each of them still one frame";
    engine::Time::SetTimeScale(1.0f);
    // In a window it counts the pictures drawn: two steps a picture at 30 pictures a second.
    motor_.clock().SetDrawnFrameSeconds(1.0f / 30.0f);
    for (int f = 0; f < 60; ++f) motor_.Step();
    EXPECT_EQ(texto->text, "30");
}
}  // namespace
