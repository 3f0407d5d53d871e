// The presentation behaviours that place objects or set the scene's look when it starts: the
// follower of the player's car, the ground base, the hidden dust trails and the render setting,
// alone and under the race weather that comes after it.
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosGenerales.h"
#include "effects/ConfiguracionRenderSetting.h"
#include "effects/EfectoEstelaTierra.h"
#include "effects/GestionadorBase.h"
#include "effects/SiguePlayer.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/PreferenceStore.h"
#include "platform/RenderSettings.h"
#include "race/ClimaCarrera.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::RenderSettings;
using engine::Vec3;

class EscenaAjustes : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        RenderSettings::Reset();
    }
    void TearDown() override {
        RenderSettings::Reset();
        engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_));
    }
    template <typename F>
    void Escena(F construir) {
        motor_.RegisterScene("s", construir);
        motor_.LoadScene("s");
        motor_.Step();
    }
    static void ExpectColor(const Color& a, const Color& b) {
        EXPECT_FLOAT_EQ(a.r, b.r);
        EXPECT_FLOAT_EQ(a.g, b.g);
        EXPECT_FLOAT_EQ(a.b, b.b);
    }
    static void ExpectNear(const Vec3& a, const Vec3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4);
        EXPECT_NEAR(a.y, b.y, 1e-4);
        EXPECT_NEAR(a.z, b.z, 1e-4);
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{3};
};

TEST_F(EscenaAjustes, TheFollowerStaysAtOneOneOneInTheCarsOwnFrame) {
    GameObject *coche = nullptr, *seguidor = nullptr;
    Escena([&](engine::Engine& e) {
        coche = e.CreateObject("Coche");
        coche->tag = "Player";  // found by its tag: the follower's link is left empty
        seguidor = e.CreateObject("Seguidor");
        seguidor->AddComponent<SiguePlayer>();
    });
    struct Caso {
        Vec3 posicion;
        float giro, escala;
        Vec3 esperado;
    };
    const Caso casos[] = {
        {{0, 0, 0}, 0, 1, {1, 1, 1}},
        {{10, 0, -5}, 90, 1, {11, 1, -6}},  // turned right: its right is world -z, ahead world +x
        {{0, 2, 0}, 180, 2, {-2, 4, -2}},
    };
    for (const Caso& c : casos) {
        coche->transform().localPosition = c.posicion;
        coche->transform().localRotation = engine::Quaternion::Euler(0, c.giro, 0);
        coche->transform().localScale = {c.escala, c.escala, c.escala};
        motor_.Step();
        ExpectNear(seguidor->transform().position(), c.esperado);
    }
}

TEST_F(EscenaAjustes, TheBaseDropsToMinusOneUnderItsParentKeepingItsPlace) {
    GameObject* base = nullptr;
    Escena([&](engine::Engine& e) {
        GameObject* decorado = e.CreateObject("Decorado");
        decorado->transform().localPosition = {0, 5, 0};
        base = e.CreateObject("Base", decorado);
        base->transform().localPosition = {120, 3, -40};
        base->AddComponent<GestionadorBase>();
    });
    ExpectNear(base->transform().localPosition, {120, -1, -40});
    ExpectNear(base->transform().position(), {120, 4, -40});
}

TEST_F(EscenaAjustes, DustTrailsAreHiddenAtTheStartAndTheEffectSwitchesItselfOff) {
    EfectoEstelaTierra *con_ambas = nullptr, *con_una = nullptr;
    GameObject *tierra = nullptr, *laterales = nullptr, *sola = nullptr;
    Escena([&](engine::Engine& e) {
        GameObject* coche = e.CreateObject("Coche");
        tierra = e.CreateObject("ParticulasEstelaTierra", coche);
        laterales = e.CreateObject("ParticulasLaterales", coche);
        con_ambas = coche->AddComponent<EfectoEstelaTierra>();
        con_ambas->particulas_estela_tierra = tierra;
        con_ambas->particulas_laterales = laterales;
        GameObject* otro = e.CreateObject("Otro");
        sola = e.CreateObject("ParticulasLaterales", otro);
        con_una = otro->AddComponent<EfectoEstelaTierra>();
        con_una->particulas_laterales = sola;  // no dust trail linked
    });
    EXPECT_FALSE(tierra->activeSelf());
    EXPECT_FALSE(laterales->activeSelf());
    EXPECT_FALSE(sola->activeSelf());
    EXPECT_FALSE(con_ambas->enabled());
    EXPECT_FALSE(con_una->enabled());
}

TEST_F(EscenaAjustes, TheRenderSettingSetsFogAmbientLightAndSkyWhenTheSceneStarts) {
    const engine::SkyMaterial atardecer{Color::FromRgb(60, 60, 120), Color::FromRgb(250, 170, 110),
                                        Color::FromRgb(90, 80, 70), "Cielo"};
    struct Caso {
        bool sin_niebla, con_cielo;
    };
    for (const Caso c : {Caso{false, true}, Caso{true, false}}) {
        RenderSettings::Reset();
        engine::Light* luz = nullptr;
        Escena([&](engine::Engine& e) {
            GameObject* o = e.CreateObject("Luz");
            luz = o->AddComponent<engine::Light>();
            luz->shadows = true;
            auto* ajuste = e.CreateObject("Ajuste")->AddComponent<ConfiguracionRenderSetting>();
            ajuste->inicio_distancia_niebla = 200;
            ajuste->color_niebla_despejado = Color::FromRgb(220, 200, 170);
            ajuste->iluminacion_color_despejado = Color::FromRgb(90, 90, 100);
            ajuste->intensidad_luz_despejado = 1.3f;
            ajuste->desactivar_niebla = c.sin_niebla;
            if (c.con_cielo) ajuste->skybox = atardecer;
        });
        EXPECT_EQ(RenderSettings::fog, !c.sin_niebla);
        EXPECT_EQ(RenderSettings::fogMode, RenderSettings::FogMode::Linear);
        EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 200);
        EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 1000);  // the default end
        EXPECT_FLOAT_EQ(RenderSettings::fogDensity, 0.0001f);
        ExpectColor(RenderSettings::fogColor, Color::FromRgb(220, 200, 170));
        ExpectColor(RenderSettings::ambientLight, Color::FromRgb(90, 90, 100));
        EXPECT_EQ(RenderSettings::skybox, c.con_cielo ? atardecer : engine::SkyMaterial{});
        EXPECT_FLOAT_EQ(luz->intensity, 1.3f);
        EXPECT_FALSE(luz->shadows);
    }
}

// Built in the race scene's order: the light with its render setting first, the weather after. The
// weather's day (colour, sky, ambient, light) wins; the setting's distance fog stays on.
TEST_F(EscenaAjustes, TheRaceWeatherLaysTheDaysLookOverTheRenderSetting) {
    struct Caso {
        const char* nombre;
        Clima clima;
        bool lloviendo;
    };
    const Caso casos[] = {{"dry", Clima::soleado, false},
                          {"rain later", Clima::lluvioso, false},
                          {"raining", Clima::lluvioso, true}};
    for (const Caso& c : casos) {
        RenderSettings::Reset();
        DatosGenerales::clima = c.clima;
        DatosGenerales::lloviendo = c.lloviendo;
        DatosGenerales::tiempo_inicio_lluvia = c.lloviendo ? 0.0f : 60.0f;
        DatosGenerales::duracion_lluvia = 120.0f;
        engine::Light* luz = nullptr;
        ClimaCarrera* clima = nullptr;
        Escena([&](engine::Engine& e) {
            GameObject* o = e.CreateObject("Luz");
            luz = o->AddComponent<engine::Light>();
            auto* ajuste = o->AddComponent<ConfiguracionRenderSetting>();
            ajuste->inicio_distancia_niebla = 250;
            ajuste->fin_distancia_niebla = 1400;
            ajuste->intensidad_luz_despejado = 2.0f;  // unlike the weather's, to see who wins
            ajuste->iluminacion_color_despejado = Color::FromRgb(10, 10, 10);
            clima = e.CreateObject("GameLogic")->AddComponent<ClimaCarrera>();
        });
        bool lluvia = c.clima == Clima::lluvioso;
        SCOPED_TRACE(c.nombre);
        EXPECT_TRUE(RenderSettings::fog);
        EXPECT_EQ(RenderSettings::fogMode, RenderSettings::FogMode::Linear);
        EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 250);
        EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 1400);
        ExpectColor(RenderSettings::fogColor,
                    lluvia ? clima->color_niebla_lluvia : clima->color_niebla_despejado);
        EXPECT_EQ(RenderSettings::skybox, lluvia ? clima->skybox_lluvia : clima->skybox_soleado);
        ExpectColor(RenderSettings::ambientLight,
                    c.lloviendo ? clima->iluminacion_color_lluvia : clima->iluminacion_color_despejado);
        float intensidad = c.lloviendo
                               ? clima->intensidad_luz_lluvia
                               : (lluvia ? clima->intensidad_luz_nublado : clima->intensidad_luz_despejado);
        EXPECT_NEAR(luz->intensity, intensidad, 0.01f);  // one frame of fading at most
        EXPECT_FALSE(luz->shadows);
    }
}
}  // namespace
