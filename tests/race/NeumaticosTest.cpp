/*
 * Checks how fast tyres wear and when they do. A table test covers the static base rate, and the
 * fixture tests run a small scene with a player's car and a computer car. There,
 * RecalcularParametrosNeumaticos combines the base rate with setup, skill, car and random terms
 * into desgaste_neumaticos, and each engine step takes wear from the tyre state once the start is
 * given. Career settings are global, so a test that needs them at start-up sets them before
 * CargarEscena.
 */
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"
#include "race/Neumaticos.h"
#include "texts/TextoJuego.h"

namespace {

constexpr int kFramesPorSegundo = 60;

// A race scene cut down to what the tyres look at: "GameLogic" with the start lights and the weather,
// and cars whose agents are switched off so only the tyres run.
class NeumaticosTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store is swapped first, so whatever the settings below save goes to memory. The old
        // store is kept for TearDown to put back.
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        DatosGenerales::modo = TipoModo::carrera;
        DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
        DatosGenerales::clima = Clima::soleado;
        DatosGenerales::lloviendo = false;
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    void CargarEscena(TipoNeumatico compuesto_player) {
        // The player's car mounts the compound chosen before the race when it is created.
        DatosCoches::neumaticos_seleccionados = compuesto_player;
        // The compound is captured by value, because the lambda is stored and runs when the scene
        // is loaded.
        motor_.RegisterScene("prueba", [this, compuesto_player](engine::Engine& e) {
            engine::GameObject* logica = e.CreateObject("GameLogic");
            salida_ = logica->AddComponent<GestionadorSalida>();
            salida_->SetEnabled(false);  // the tests give the start themselves
            clima_ = logica->AddComponent<ClimaCarrera>();
            player_ = CrearCoche(e, "Player", "Player", compuesto_player);
            ia_ = CrearCoche(e, "PlayerIA_0", "PlayerIA", TipoNeumatico::duros);
        });
        motor_.LoadScene("prueba");
        // One frame lets the components start, so the tests find the random and skill terms
        // already set. The start is still closed, so this frame wears nothing.
        motor_.Step();
    }

    Neumaticos* CrearCoche(engine::Engine& e, const std::string& nombre, const std::string& tag,
                           TipoNeumatico compuesto) {
        engine::GameObject* objeto = e.CreateObject(nombre);
        objeto->tag = tag;
        Coche* coche = objeto->AddComponent<Coche>();
        coche->SetEnabled(false);
        // Differs from the player's balanced style, so a car that read the wrong source would show
        // a different rate.
        coche->conduccion_seleccionada_ia = TipoConduccion::conservador;
        Neumaticos* neumaticos = objeto->AddComponent<Neumaticos>();
        neumaticos->neumaticos_montados = compuesto;
        return neumaticos;
    }

    // Takes the random term out, so rates are exact table values.
    static void SinAzar(Neumaticos* n) {
        // The rate is a stored result, so clearing the term has no effect until the recomputation
        // that follows.
        n->modificador_carrera_desgaste = 0.0f;
        n->RecalcularParametrosNeumaticos();
    }

    void Correr(int frames) {
        // Stays open after the call, so later steps go on wearing the tyres.
        salida_->salida_permitida = true;
        for (int i = 0; i < frames; ++i) motor_.Step();
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    // The fixed seed makes the random terms the same on every run.
    engine::Engine motor_{11};
    GestionadorSalida* salida_ = nullptr;
    ClimaCarrera* clima_ = nullptr;
    Neumaticos* player_ = nullptr;
    Neumaticos* ia_ = nullptr;
};

struct CasoDesgaste {
    TipoNeumatico neumatico;
    TipoConduccion conduccion;
    bool pista_seca;
    float esperado;
};

// Each style step adds 0.1, and each softer dry compound adds 0.2: hards conservative 1.2, mediums
// 1.4, softs 1.6. On a dry track intermediates gain 0.5 and extremes 1.0, so balanced extremes go
// from 1.3 to 2.3.
TEST(NeumaticosTabla, BaseRateByCompoundStyleAndTrack) {
    using N = TipoNeumatico;
    using C = TipoConduccion;
    const CasoDesgaste casos[] = {
        {N::super_blandos, C::conservador, true, 1.8f},
        {N::super_blandos, C::equilibrado, true, 1.9f},
        {N::super_blandos, C::apretar, true, 2.0f},
        {N::blandos, C::conservador, true, 1.6f},
        {N::blandos, C::equilibrado, true, 1.7f},
        {N::blandos, C::apretar, true, 1.8f},
        {N::medios, C::conservador, true, 1.4f},
        {N::medios, C::equilibrado, true, 1.5f},
        {N::medios, C::apretar, true, 1.6f},
        {N::duros, C::conservador, true, 1.2f},
        {N::duros, C::equilibrado, true, 1.3f},
        {N::duros, C::apretar, true, 1.4f},
        // Rain tyres pay on a dry track only.
        {N::lluvia_intermedios, C::conservador, false, 1.2f},
        {N::lluvia_intermedios, C::apretar, false, 1.4f},
        {N::lluvia_intermedios, C::equilibrado, true, 1.8f},
        {N::lluvia_extrema, C::equilibrado, false, 1.3f},
        {N::lluvia_extrema, C::apretar, true, 2.4f},
        {N::lluvia_extrema, C::conservador, true, 2.2f},
        // Dry compounds wear the same on a wet track.
        {N::super_blandos, C::apretar, false, 2.0f},
    };
    for (const CasoDesgaste& c : casos)
        EXPECT_FLOAT_EQ(Neumaticos::DesgasteBase(c.neumatico, c.conduccion, c.pista_seca), c.esperado)
            << "compound " << static_cast<int>(c.neumatico) << " style " << static_cast<int>(c.conduccion)
            << " dry " << c.pista_seca;
}

TEST_F(NeumaticosTest, MediumsBalancedLoseThreePointsInTenSeconds) {
    CargarEscena(TipoNeumatico::medios);
    SinAzar(player_);
    EXPECT_FLOAT_EQ(player_->desgaste_neumaticos, 1.5f);
    // The tyres lose a fifth of the rate per second: 1.5 * 0.2 * 10 s = 3 points.
    Correr(10 * kFramesPorSegundo);
    EXPECT_NEAR(player_->GetEstadoNeumaticos(), 97.0f, 0.01f);
}

TEST_F(NeumaticosTest, PlayerRateAddsSetupSkillAndRandomTerms) {
    // Set before the scene loads, because the skill term is worked out at start-up. A skill of 50
    // gives -0.05.
    DatosPilotos::SetValorHabilidadPilotos(2, DatosPilotos::GetPilotoContratado(), 50);
    CargarEscena(TipoNeumatico::medios);
    EXPECT_FLOAT_EQ(player_->parametro_habilidad_piloto_desgaste, -0.05f);
    player_->script_coche->modificador_desgaste_neumaticos = 0.3f;
    // Replaces the drawn value with a known one, so the sum is exactly 1.82.
    player_->modificador_carrera_desgaste = 0.07f;
    player_->RecalcularParametrosNeumaticos();
    EXPECT_NEAR(player_->desgaste_neumaticos, 1.5f + 0.3f - 0.05f + 0.07f, 1e-5f);
}

TEST_F(NeumaticosTest, PlayerStyleIsReadAgainAtEveryRecomputation) {
    CargarEscena(TipoNeumatico::blandos);
    SinAzar(player_);
    // Changed after loading: balanced softs would stay at 1.7, pushing gives 1.8.
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    player_->RecalcularParametrosNeumaticos();
    EXPECT_FLOAT_EQ(player_->desgaste_neumaticos, 1.8f);
}

TEST_F(NeumaticosTest, ComputerCarTakesItsOwnStyleAndThePlayersSetupModifier) {
    CargarEscena(TipoNeumatico::medios);
    // Written on the player's car only, yet it must turn up in the computer car's rate: 1.2 + 0.25
    // - 0.05 = 1.4.
    player_->script_coche->modificador_desgaste_neumaticos = 0.25f;
    ia_->modificador_carrera_desgaste = -0.05f;
    ia_->RecalcularParametrosNeumaticos();
    // Hards, conservative (the car's own style), plus the player's setup term and its random term.
    EXPECT_EQ(ia_->conduccion_seleccionada, TipoConduccion::conservador);
    EXPECT_NEAR(ia_->desgaste_neumaticos, 1.2f + 0.25f - 0.05f, 1e-5f);
}

TEST_F(NeumaticosTest, The2022CarWearsLessButOnlyThePlayersCarGetsIt) {
    // Chosen before loading, since the cars take it at start-up. Both cars then run hards in the
    // conservative style, so the 0.1 between 1.1 and 1.2 comes from the car alone.
    DatosCoches::SetCocheSeleccionado(2);
    DatosGenerales::conduccion_seleccionada = TipoConduccion::conservador;
    CargarEscena(TipoNeumatico::duros);
    SinAzar(player_);
    SinAzar(ia_);
    EXPECT_EQ(player_->coche_seleccionado, 2);
    EXPECT_NEAR(player_->desgaste_neumaticos, 1.1f, 1e-5f);
    EXPECT_NEAR(ia_->desgaste_neumaticos, 1.2f, 1e-5f);
}

TEST_F(NeumaticosTest, TrainingHalvesThePlayersWholeRate) {
    DatosGenerales::modo = TipoModo::entrenamiento;
    // A skill of 100 gives -0.1, which cancels the random 0.1 set below and leaves 1.5 * 0.5 =
    // 0.75.
    DatosPilotos::SetValorHabilidadPilotos(2, DatosPilotos::GetPilotoContratado(), 100);
    CargarEscena(TipoNeumatico::medios);
    player_->modificador_carrera_desgaste = 0.1f;
    player_->RecalcularParametrosNeumaticos();
    EXPECT_NEAR(player_->desgaste_neumaticos, (0.1f + 1.5f - 0.1f) * 0.5f, 1e-5f);
}

TEST_F(NeumaticosTest, RainTyresFollowTheWeatherTrack) {
    CargarEscena(TipoNeumatico::lluvia_extrema);
    SinAzar(player_);
    EXPECT_FLOAT_EQ(player_->desgaste_neumaticos, 2.3f) << "dry track at the start of a dry race";
    // Only the flag changes here; the recomputation below is what carries it into the rate.
    clima_->pista_seca = false;
    player_->RecalcularParametrosNeumaticos();
    EXPECT_FLOAT_EQ(player_->desgaste_neumaticos, 1.3f);
}

TEST_F(NeumaticosTest, ALowRateIsRaisedToTheMinimumOnceRunning) {
    CargarEscena(TipoNeumatico::medios);
    player_->desgaste_neumaticos = 0.1f;
    Correr(1);
    EXPECT_FLOAT_EQ(player_->desgaste_neumaticos, 0.2f);
    // The raised rate already counts in the same frame: 0.2 * 0.2 / 60 is about 0.00067 points,
    // where 0.1 would have cost half of that.
    EXPECT_NEAR(player_->GetEstadoNeumaticos(), 100.0f - 0.2f * 0.2f / kFramesPorSegundo, 1e-5f);
}

TEST_F(NeumaticosTest, NoWearBeforeTheStartNorInThePitBoxAndNeverBelowZero) {
    CargarEscena(TipoNeumatico::super_blandos);
    // Steps the engine directly, because Correr would open the start.
    for (int i = 0; i < 120; ++i) motor_.Step();
    EXPECT_FLOAT_EQ(player_->GetEstadoNeumaticos(), 100.0f) << "before the green light";
    player_->script_coche->en_parada = true;
    Correr(120);
    EXPECT_FLOAT_EQ(player_->GetEstadoNeumaticos(), 100.0f) << "standing in the box";
    player_->script_coche->en_parada = false;
    // At 10 the tyres lose 2 points a second and are gone after 50 s, so the 60 s run below goes
    // past zero and needs the floor.
    player_->desgaste_neumaticos = 10.0f;
    Correr(60 * kFramesPorSegundo);
    EXPECT_FLOAT_EQ(player_->GetEstadoNeumaticos(), 0.0f);
    player_->RestaurarEstadoNeumaticos();
    EXPECT_FLOAT_EQ(player_->GetEstadoNeumaticos(), 100.0f);
}

TEST_F(NeumaticosTest, RandomRaceTermIsDrawnPerCarWithinATenth) {
    CargarEscena(TipoNeumatico::medios);
    for (const Neumaticos* n : {player_, ia_}) {
        EXPECT_GE(n->modificador_carrera_desgaste, -0.1f);
        EXPECT_LE(n->modificador_carrera_desgaste, 0.1f);
    }
    // Shows that the cars do not share one draw; with the seed fixed, the result cannot vary
    // between runs.
    EXPECT_NE(player_->modificador_carrera_desgaste, ia_->modificador_carrera_desgaste);
}

TEST_F(NeumaticosTest, MountingIgnoresUnknownCompoundsAndNamesFollowTheCompound) {
    CargarEscena(TipoNeumatico::blandos);
    // The valid indices are 0 to 5, so 6 and -1 are the nearest values outside. The softs must
    // stay mounted after both.
    player_->SetNeumaticosMontados(6);
    player_->SetNeumaticosMontados(-1);
    EXPECT_EQ(player_->GetNeumaticosMontados(), TipoNeumatico::blandos);
    const std::pair<int, std::string> nombres[] = {{0, TextoJuego::titulo_neumaticos_super_blandos},
                                                   {1, TextoJuego::titulo_neumaticos_blandos},
                                                   {2, TextoJuego::titulo_neumaticos_medios},
                                                   {3, TextoJuego::titulo_neumaticos_duros},
                                                   {4, TextoJuego::titulo_neumaticos_lluvia_intermedios},
                                                   {5, TextoJuego::titulo_neumaticos_lluvia_extrema}};
    for (const auto& [indice, nombre] : nombres) {
        player_->SetNeumaticosMontados(indice);
        EXPECT_EQ(static_cast<int>(player_->GetNeumaticosMontados()), indice);
        EXPECT_EQ(player_->GetNombreNeumaticos(), nombre);
    }
}

TEST_F(NeumaticosTest, ShownCoefficientIsHeldBetweenMinimumAndTen) {
    CargarEscena(TipoNeumatico::medios);
    for (auto [rate, shown] : {std::pair{0.05f, 0.2f}, {1.37f, 1.37f}, {12.0f, 10.0f}}) {
        // No frame runs after this, so the limits seen come from the getter itself and not from
        // the running wear.
        player_->desgaste_neumaticos = rate;
        EXPECT_FLOAT_EQ(player_->GetCoeficienteDesgasteNeumaticos(), shown);
    }
}

}  // namespace
