#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/EstrategiaIA.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"

namespace {

using N = TipoNeumatico;

bool EsLluvia(N n) {
    return n == N::lluvia_intermedios || n == N::lluvia_extrema;
}

// One computer car with its tyres and strategy. The race controller and the weather are plain
// objects outside the scene, so each test sets the lap and the weather it needs.
class EstrategiaIATest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        DatosGenerales::numero_vueltas_circuito = 10;
        DatosGenerales::clima = Clima::soleado;
        DatosGenerales::lloviendo = false;
        logica_.lap = 1;
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    void CargarEscena(bool con_clima_en_escena = false) {
        motor_.RegisterScene("prueba", [this, con_clima_en_escena](engine::Engine& e) {
            if (con_clima_en_escena)
                clima_en_escena_ = e.CreateObject("GameLogic")->AddComponent<ClimaCarrera>();
            engine::GameObject* objeto = e.CreateObject("PlayerIA_0");
            objeto->tag = "PlayerIA";
            objeto->AddComponent<Coche>()->SetEnabled(false);
            neumaticos_ = objeto->AddComponent<Neumaticos>();
            estrategia_ = objeto->AddComponent<EstrategiaIA>();
            estrategia_->script_clima_carrera = con_clima_en_escena ? clima_en_escena_ : &clima_;
            estrategia_->script_gamelogic = &logica_;
        });
        motor_.LoadScene("prueba");
        motor_.Step();
    }

    void Segundos(float s) {
        const int frames = static_cast<int>(std::lround(s * 60.0f));
        for (int i = 0; i < frames; ++i) motor_.Step();
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{5};
    GameLogic logica_;
    ClimaCarrera clima_;
    ClimaCarrera* clima_en_escena_ = nullptr;
    Neumaticos* neumaticos_ = nullptr;
    EstrategiaIA* estrategia_ = nullptr;
};

TEST_F(EstrategiaIATest, DryCompoundIsRandomUntilTwoLapsFromTheEndThenSuperSoft) {
    CargarEscena();
    std::set<N> vistos;
    logica_.lap = 7;  // 7 + 2 < 10
    for (int i = 0; i < 200; ++i) vistos.insert(estrategia_->SeleccionarNeumaticosSecosAlAzar());
    EXPECT_EQ(vistos, (std::set<N>{N::super_blandos, N::blandos, N::medios, N::duros}));
    logica_.lap = 8;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(estrategia_->SeleccionarNeumaticosSecosAlAzar(), N::super_blandos);
}

TEST_F(EstrategiaIATest, RainCompoundIsEitherRainTyre) {
    CargarEscena();
    std::set<N> vistos;
    for (int i = 0; i < 100; ++i) vistos.insert(estrategia_->SeleccionarNeumaticosLluviaAlAzar());
    EXPECT_EQ(vistos, (std::set<N>{N::lluvia_intermedios, N::lluvia_extrema}));
}

struct CasoInicio {
    Clima clima;
    bool lloviendo;
    bool monta_lluvia;
    bool proxima_lluvia;
};

TEST_F(EstrategiaIATest, StartingCompoundAndFirstPlanFollowTheForecast) {
    const CasoInicio casos[] = {
        {Clima::soleado, false, false, false},
        {Clima::lluvioso, true, true, true},
        {Clima::lluvioso, false, false, true},
    };
    CargarEscena();
    for (const CasoInicio& c : casos) {
        for (int intento = 0; intento < 20; ++intento) {
            clima_.clima = c.clima;
            clima_.lloviendo = c.lloviendo;
            estrategia_->EstablecerNeumaticosInicioCarrera();
            EXPECT_EQ(EsLluvia(neumaticos_->GetNeumaticosMontados()), c.monta_lluvia);
            EXPECT_EQ(EsLluvia(estrategia_->GetNeumaticosAMontarEnProximaParadaIA()), c.proxima_lluvia);
        }
    }
    // The wear rate follows the compound just mounted.
    clima_.clima = Clima::soleado;
    estrategia_->EstablecerNeumaticosInicioCarrera();
    const float esperado = Neumaticos::DesgasteBase(neumaticos_->neumaticos_montados,
                                                    neumaticos_->conduccion_seleccionada, true) +
                           neumaticos_->modificador_carrera_desgaste;
    EXPECT_NEAR(neumaticos_->desgaste_neumaticos, esperado, 1e-5f);
}

enum class Plan { ninguna, seco, lluvia, super_blandos };

struct CasoDecision {
    const char* nombre;
    Clima clima;
    bool lloviendo;
    bool finalizada;
    float tiempo_inicio_lluvia;
    N montados;
    float estado;
    int lap;
    Plan esperado;
};

TEST_F(EstrategiaIATest, StopDecisions) {
    const Clima S = Clima::soleado;
    const Clima L = Clima::lluvioso;
    const CasoDecision casos[] = {
        {"dry, worn", S, false, false, 0, N::medios, 19.9f, 3, Plan::seco},
        {"dry, exactly 20", S, false, false, 0, N::medios, 20.0f, 3, Plan::ninguna},
        {"last two laps, worn out", S, false, false, 0, N::medios, 1.0f, 9, Plan::ninguna},
        {"lap + 2 = laps fits super-softs", S, false, false, 0, N::duros, 5.0f, 8, Plan::super_blandos},
        {"raining on slicks", L, true, false, 0, N::duros, 100.0f, 3, Plan::lluvia},
        {"raining on fresh intermediates", L, true, false, 0, N::lluvia_intermedios, 60.0f, 3, Plan::ninguna},
        {"raining on worn extremes", L, true, false, 0, N::lluvia_extrema, 10.0f, 3, Plan::lluvia},
        {"rain over on intermediates", L, false, true, 0, N::lluvia_intermedios, 100.0f, 3, Plan::seco},
        {"rain over on worn slicks", L, false, true, 0, N::blandos, 10.0f, 3, Plan::seco},
        {"rain over on good slicks", L, false, true, 0, N::blandos, 50.0f, 3, Plan::ninguna},
        {"rain in 60 s, worn", L, false, false, 60.0f, N::medios, 15.0f, 3, Plan::ninguna},
        {"rain in 90 s, worn", L, false, false, 90.0f, N::medios, 15.0f, 3, Plan::seco},
        {"rain in 90 s, good tyres", L, false, false, 90.0f, N::medios, 50.0f, 3, Plan::ninguna},
    };
    CargarEscena();
    for (const CasoDecision& c : casos) {
        clima_.clima = c.clima;
        clima_.lloviendo = c.lloviendo;
        clima_.lluvia_finalizada = c.finalizada;
        clima_.tiempo_inicio_lluvia = c.tiempo_inicio_lluvia;
        neumaticos_->SetNeumaticosMontados(static_cast<int>(c.montados));
        neumaticos_->estado_neumaticos = c.estado;
        logica_.lap = c.lap;
        estrategia_->SetEfectuarParada(false);
        estrategia_->DecidirParada();
        const N elegido = estrategia_->GetNeumaticosAMontarEnProximaParadaIA();
        switch (c.esperado) {
            case Plan::ninguna:
                EXPECT_FALSE(estrategia_->GetEfectuarParada()) << c.nombre;
                break;
            case Plan::seco:
                EXPECT_TRUE(estrategia_->GetEfectuarParada()) << c.nombre;
                EXPECT_FALSE(EsLluvia(elegido)) << c.nombre;
                break;
            case Plan::lluvia:
                EXPECT_TRUE(estrategia_->GetEfectuarParada()) << c.nombre;
                EXPECT_TRUE(EsLluvia(elegido)) << c.nombre;
                break;
            case Plan::super_blandos:
                EXPECT_TRUE(estrategia_->GetEfectuarParada()) << c.nombre;
                EXPECT_EQ(elegido, N::super_blandos) << c.nombre;
                break;
        }
    }
}

TEST_F(EstrategiaIATest, APlannedStopKeepsItsCompound) {
    CargarEscena();
    neumaticos_->estado_neumaticos = 5.0f;
    estrategia_->neumaticos_a_montar_en_proxima_parada = N::duros;
    estrategia_->SetEfectuarParada();
    for (int i = 0; i < 20; ++i) estrategia_->DecidirParada();
    EXPECT_TRUE(estrategia_->GetEfectuarParada());
    EXPECT_EQ(estrategia_->GetNeumaticosAMontarEnProximaParadaIA(), N::duros);
    logica_.lap = 10;  // a stop planned before the last laps is still made
    estrategia_->DecidirParada();
    EXPECT_TRUE(estrategia_->GetEfectuarParada());
}

TEST_F(EstrategiaIATest, DecidesOnceASecondStartingPartWay) {
    CargarEscena();
    neumaticos_->estado_neumaticos = 10.0f;
    // The first step already ran; 0.375 s were banked, so the first decision comes after 0.625 s.
    for (int frame = 1; frame < 37; ++frame) motor_.Step();
    EXPECT_FALSE(estrategia_->GetEfectuarParada());
    motor_.Step();
    EXPECT_TRUE(estrategia_->GetEfectuarParada());
}

TEST_F(EstrategiaIATest, WaitsForTheRainBeforeStoppingOnWornTyres) {
    DatosGenerales::clima = Clima::lluvioso;
    DatosGenerales::lloviendo = false;
    DatosGenerales::tiempo_inicio_lluvia = 60.0f;
    DatosGenerales::duracion_lluvia = 200.0f;
    CargarEscena(/*con_clima_en_escena=*/true);
    neumaticos_->SetNeumaticosMontados(static_cast<int>(N::medios));
    neumaticos_->estado_neumaticos = 15.0f;
    Segundos(59.0f);
    EXPECT_FALSE(estrategia_->GetEfectuarParada());
    Segundos(2.5f);
    ASSERT_TRUE(clima_en_escena_->lloviendo);
    EXPECT_TRUE(estrategia_->GetEfectuarParada());
    EXPECT_TRUE(EsLluvia(estrategia_->GetNeumaticosAMontarEnProximaParadaIA()));
}

}  // namespace
