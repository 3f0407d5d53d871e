#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/PreferenceStore.h"
#include "platform/RenderSettings.h"
#include "race/ClimaCarrera.h"

namespace {

struct Plan {
    Clima clima = Clima::soleado;
    bool lloviendo = false;
    float tiempo_inicio_lluvia = 0.0f;
    float duracion_lluvia = 0.0f;
    float duracion_no_lluvia = 250.0f;
    float porcentaje_pista_mojada = 0.0f;
};

// "GameLogic" with the weather, the light "Luz" and the rain effect, for a given weather plan.
class ClimaCarreraTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        engine::RenderSettings::Reset();
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    void CargarEscena(const Plan& plan) {
        DatosGenerales::clima = plan.clima;
        DatosGenerales::lloviendo = plan.lloviendo;
        DatosGenerales::tiempo_inicio_lluvia = plan.tiempo_inicio_lluvia;
        DatosGenerales::duracion_lluvia = plan.duracion_lluvia;
        DatosGenerales::duracion_no_lluvia = plan.duracion_no_lluvia;
        DatosGenerales::porcentaje_pista_mojada = plan.porcentaje_pista_mojada;
        DatosGenerales::temperatura_pista = 33.0f;
        motor_.RegisterScene("prueba", [this](engine::Engine& e) {
            luz_ = e.CreateObject("Luz")->AddComponent<engine::Light>();
            luz_->shadows = true;
            lluvia_ = e.CreateObject("ParticulasLluvia");
            clima_ = e.CreateObject("GameLogic")->AddComponent<ClimaCarrera>();
        });
        motor_.LoadScene("prueba");
        temperatura_al_crear_ = clima_->temperatura_pista;
    }

    // Runs to `t` seconds after the scene started.
    void HastaSegundo(float t) {
        while (static_cast<float>(frames_) / 60.0f < t) {
            motor_.Step();
            ++frames_;
        }
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{9};
    int frames_ = 0;
    engine::Light* luz_ = nullptr;
    engine::GameObject* lluvia_ = nullptr;
    ClimaCarrera* clima_ = nullptr;
    float temperatura_al_crear_ = 0.0f;
};

TEST_F(ClimaCarreraTest, DryPlanStaysDryWithNoWetness) {
    Plan plan;
    plan.porcentaje_pista_mojada = 50.0f;  // left over from an earlier rain plan
    CargarEscena(plan);
    EXPECT_FLOAT_EQ(clima_->porcentaje_pista_mojada, 0.0f) << "what the HUD is first given";
    EXPECT_EQ(engine::RenderSettings::skybox, clima_->skybox_soleado);
    EXPECT_EQ(engine::RenderSettings::ambientLight, clima_->iluminacion_color_despejado);
    EXPECT_EQ(engine::RenderSettings::fogMode, engine::RenderSettings::FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(engine::RenderSettings::fogDensity, 0.003f);
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_FLOAT_EQ(luz_->intensity, clima_->intensidad_luz_despejado);
    EXPECT_FALSE(luz_->shadows);
    EXPECT_NEAR(luz_->transform().eulerAngles().x, clima_->angulo_luz, 1e-3f);
    HastaSegundo(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(clima_->porcentaje_pista_mojada, 0.0f);
    EXPECT_FALSE(lluvia_->activeSelf());
    for (int segundo = 10; segundo <= 600; segundo += 10) {
        const auto t = static_cast<float>(segundo);
        HastaSegundo(t);
        ASSERT_TRUE(clima_->GetPistaSeca()) << t;
        ASSERT_FALSE(clima_->GetLloviendo()) << t;
    }
}

TEST_F(ClimaCarreraTest, RainLaterInTheRaceWetsAndDriesTheTrackWithLags) {
    Plan plan;
    plan.clima = Clima::lluvioso;
    plan.tiempo_inicio_lluvia = 60.0f;
    plan.duracion_lluvia = 120.0f;
    CargarEscena(plan);
    EXPECT_FLOAT_EQ(luz_->intensity, clima_->intensidad_luz_nublado);
    EXPECT_EQ(engine::RenderSettings::skybox, clima_->skybox_lluvia);

    HastaSegundo(59.9f);
    EXPECT_FALSE(clima_->GetLloviendo());
    EXPECT_FALSE(lluvia_->activeSelf());
    EXPECT_GT(clima_->GetTiempoInicioLluvia(), 0.0f);
    HastaSegundo(60.1f);
    EXPECT_TRUE(clima_->GetLloviendo());
    EXPECT_TRUE(lluvia_->activeSelf());
    EXPECT_TRUE(clima_->pista_mojandose);
    EXPECT_TRUE(clima_->GetPistaSeca()) << "the track needs 20 s to turn wet";
    HastaSegundo(62.1f);
    EXPECT_NEAR(luz_->intensity, clima_->intensidad_luz_nublado - 0.2f, 0.01f) << "the light fades with rain";
    HastaSegundo(79.9f);
    EXPECT_TRUE(clima_->GetPistaSeca());
    HastaSegundo(80.2f);
    EXPECT_FALSE(clima_->GetPistaSeca());
    EXPECT_GE(clima_->temperatura_pista, 10.0f);
    EXPECT_LE(clima_->temperatura_pista, 19.0f);
    HastaSegundo(120.2f);
    EXPECT_NEAR(clima_->porcentaje_pista_mojada, 40.0f, 0.5f) << "1 % per second once wet";
    HastaSegundo(175.0f);
    EXPECT_FLOAT_EQ(clima_->porcentaje_pista_mojada, 75.0f) << "held at 75 %";

    HastaSegundo(179.9f);
    EXPECT_TRUE(clima_->GetLloviendo());
    HastaSegundo(180.2f);
    EXPECT_FALSE(clima_->GetLloviendo());
    EXPECT_TRUE(clima_->GetLluviaFinalizada());
    EXPECT_FALSE(lluvia_->activeSelf());
    HastaSegundo(190.2f);
    EXPECT_NEAR(clima_->porcentaje_pista_mojada, 55.0f, 0.8f) << "dries at 2 % per second";
    EXPECT_FALSE(clima_->GetPistaSeca());
    HastaSegundo(209.9f);
    EXPECT_FALSE(clima_->GetPistaSeca());
    HastaSegundo(210.3f);
    EXPECT_TRUE(clima_->GetPistaSeca());
    EXPECT_FLOAT_EQ(clima_->porcentaje_pista_mojada, 0.0f);
    HastaSegundo(900.0f);
    EXPECT_FALSE(clima_->GetLloviendo()) << "rain never returns";
    EXPECT_TRUE(clima_->GetPistaSeca());
}

TEST_F(ClimaCarreraTest, RainFromTheStartBeginsWetAtHalfAndDriesAfterItEnds) {
    Plan plan;
    plan.clima = Clima::lluvioso;
    plan.lloviendo = true;
    plan.duracion_lluvia = 120.0f;
    plan.porcentaje_pista_mojada = 50.0f;
    CargarEscena(plan);
    EXPECT_FALSE(clima_->GetPistaSeca());
    EXPECT_FLOAT_EQ(luz_->intensity, clima_->intensidad_luz_lluvia);
    EXPECT_EQ(engine::RenderSettings::ambientLight, clima_->iluminacion_color_lluvia);
    HastaSegundo(1.0f / 60.0f);
    EXPECT_TRUE(lluvia_->activeSelf());
    EXPECT_FALSE(clima_->GetPistaSeca());
    EXPECT_NEAR(clima_->porcentaje_pista_mojada, 50.0f, 0.05f);
    HastaSegundo(10.0f);
    EXPECT_NEAR(clima_->porcentaje_pista_mojada, 60.0f, 0.1f);
    HastaSegundo(149.8f);
    EXPECT_FALSE(clima_->GetPistaSeca());
    HastaSegundo(150.3f);
    EXPECT_TRUE(clima_->GetPistaSeca());
}

TEST_F(ClimaCarreraTest, TemperatureIsRedrawnForEachTrackState) {
    CargarEscena(Plan{});
    EXPECT_FLOAT_EQ(temperatura_al_crear_, 33.0f) << "the plan's temperature until the scene starts";
    HastaSegundo(1.0f / 60.0f);
    EXPECT_GE(clima_->temperatura_pista, 20.0f);
    EXPECT_LE(clima_->temperatura_pista, 29.0f);
    std::set<float> secas, mojadas;
    for (int i = 0; i < 300; ++i) {
        clima_->PistaSeca(true);
        secas.insert(clima_->temperatura_pista);
        clima_->PistaSeca(false);
        mojadas.insert(clima_->temperatura_pista);
    }
    EXPECT_EQ(secas.size(), 10u);
    EXPECT_EQ(*secas.begin(), 20.0f);
    EXPECT_EQ(*secas.rbegin(), 29.0f);
    EXPECT_EQ(mojadas.size(), 10u);
    EXPECT_EQ(*mojadas.begin(), 10.0f);
    EXPECT_EQ(*mojadas.rbegin(), 19.0f);
}

TEST_F(ClimaCarreraTest, DrySpellClockIsRedrawnWhenItRunsOut) {
    Plan plan;
    plan.duracion_no_lluvia = 2.0f;
    CargarEscena(plan);
    HastaSegundo(1.0f);
    EXPECT_NEAR(clima_->duracion_no_lluvia, 1.0f, 0.05f);
    HastaSegundo(2.1f);
    EXPECT_GE(clima_->duracion_no_lluvia, 199.0f);
    EXPECT_LE(clima_->duracion_no_lluvia, 299.0f);
}

TEST_F(ClimaCarreraTest, DrySpellClockHoldsWhileTheRainIsStillToCome) {
    Plan plan;
    plan.clima = Clima::lluvioso;
    plan.tiempo_inicio_lluvia = 100.0f;
    plan.duracion_no_lluvia = 200.0f;
    CargarEscena(plan);
    HastaSegundo(10.0f);
    EXPECT_FLOAT_EQ(clima_->duracion_no_lluvia, 200.0f);
}

}  // namespace
