#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/Utilidades.h"

namespace {

class UtilidadesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utilidades::cargando_escena = false;
        for (const char* nombre : {"Inicio", "A", "B"})
            motor_.RegisterScene(nombre, [](engine::Engine& e) { e.CreateObject("Raiz"); });
        motor_.LoadScene("Inicio");
    }
    void TearDown() override { Utilidades::cargando_escena = false; }
    engine::Component* Lanzador() {
        struct Vacio : engine::Component {};
        return motor_.Find("Raiz")->AddComponent<Vacio>();
    }

    engine::Engine motor_{12};
};

TEST_F(UtilidadesTest, TwoRequestsInOneDelayLoadOnlyTheFirst) {
    engine::Component* c = Lanzador();
    c->StartRoutine(Utilidades::CargarEscena("A", 0.5f));
    EXPECT_TRUE(Utilidades::cargando_escena);
    c->StartRoutine(Utilidades::CargarEscena("B", 0.0f));
    for (int i = 0; i < 29; ++i) motor_.Step();
    EXPECT_EQ(motor_.activeSceneName(), "Inicio");
    motor_.Step();
    motor_.Step();
    EXPECT_EQ(motor_.activeSceneName(), "A");
    EXPECT_FALSE(Utilidades::cargando_escena);
    for (int i = 0; i < 60; ++i) motor_.Step();
    EXPECT_EQ(motor_.activeSceneName(), "A") << "the dropped request never loads";
    Lanzador()->StartRoutine(Utilidades::CargarEscena("B", 0.1f));
    for (int i = 0; i < 10; ++i) motor_.Step();
    EXPECT_EQ(motor_.activeSceneName(), "B") << "once issued, the next request is taken";
}

TEST_F(UtilidadesTest, ALoadCutShortByAnotherSceneChangeDoesNotBlockLaterLoads) {
    Lanzador()->StartRoutine(Utilidades::CargarEscena("A", 5.0f));
    ASSERT_TRUE(Utilidades::cargando_escena);
    motor_.LoadScene("B");  // a direct load, as the break scene does
    motor_.Step();
    EXPECT_FALSE(Utilidades::cargando_escena);
    Lanzador()->StartRoutine(Utilidades::CargarEscena("A", 0.0f));
    motor_.Step();
    motor_.Step();
    EXPECT_EQ(motor_.activeSceneName(), "A");
}

TEST_F(UtilidadesTest, TheClickPlaysItsOwnClipOnceAtFullVolume) {
    auto* s = motor_.Find("Raiz")->AddComponent<engine::AudioSource>();
    s->clip = "Sonidos/Pulsacion";
    s->volume = 0.3f;
    Utilidades::ActivarSonido(s);
    auto disparos = motor_.audio().TakeOneShots();
    ASSERT_EQ(disparos.size(), 1u);
    EXPECT_EQ(disparos[0].clip, "Sonidos/Pulsacion");
    EXPECT_EQ(disparos[0].volume, 1.0f);
    Utilidades::ActivarSonido(nullptr);
    EXPECT_EQ(motor_.audio().oneShotCount(), 0u);
}

}  // namespace
