/*
 * Runs pit stops from start to finish for a player's car and a computer car. EfectuarParada starts
 * a stop, the engine steps use up its drawn length, and the end of the stop releases the car with
 * its tyres, fuel and engine put right. The fixture subscribes to the stop's messages and keeps
 * them in banner_, neumaticos_salida_ and momentos_, which the tests compare with the cars' own
 * state. CargarEscena must come first in each test, as it creates the cars and the subscriptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/EstrategiaIA.h"
#include "race/Neumaticos.h"
#include "race/ParadaBoxes.h"
#include "race/Piloto.h"

namespace {

using N = TipoNeumatico;

// The player's car and one computer car with everything the stop touches, and no screen: the tests
// listen to the cars' messages and the stop's moments themselves. The car agents are switched off:
// the tests start the stop as the car would on its stop node.
class ParadaBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        // A mark that the tests can tell from the 4.9 written by a fast stop.
        DatosGenerales::record_pitstop = 10.0f;
        DatosCoches::neumaticos_seleccionados = N::medios;
    }
    void TearDown() override {
        // The time scale is global, so a test that paused the race must not leave it at zero for
        // the next one.
        engine::Time::SetTimeScale(1.0f);
        engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_));
    }

    void CargarEscena(float tiempo_parada_boxes) {
        // Stored before the scene loads, so the cars find it when they start.
        DatosGenerales::SetTiempoParadaBoxes(tiempo_parada_boxes);
        motor_.RegisterScene("prueba", [this](engine::Engine& e) {
            e.CreateObject("GameLogic");
            player_ = CrearCoche(e, "Player", "Player");
            // Only the player's car gets a tank, so the computer car's stops also run without one.
            player_->script_deposito_gasolina = player_->gameObject().AddComponent<DepositoGasolina>();
            ia_ = CrearCoche(e, "PlayerIA_4", "PlayerIA");
            ia_->script_estrategia_ia = ia_->gameObject().AddComponent<EstrategiaIA>();
            ia_->script_estrategia_ia->SetEnabled(false);  // no decisions of its own here
        });
        motor_.LoadScene("prueba");
        motor_.Step();
        for (Coche* c : {player_, ia_}) {
            // With the car agents switched off, the roles are set here by hand, and after the
            // first step.
            c->soy_player = c == player_;
            c->soy_ia = c == ia_;
            ParadaBoxes& parada = c->parada_boxes;
            parada.entrada_boxes.Suscribir(
                [this](const std::string& piloto) { banner_ = "entra " + piloto; });
            parada.salida_boxes.Suscribir([this](const std::string& piloto, N neumatico) {
                banner_ = "sale " + piloto;
                neumaticos_salida_ = neumatico;
            });
            parada.parada_iniciada.Suscribir([this, c] { Anotar(*c, "iniciada"); });
            // The exact comparison is meant: the length sent with the message must be the very
            // value the car reports, and any other leaves a different text in the list.
            parada.parada_en_curso.Suscribir([this, c](float t) {
                Anotar(*c, t == c->GetTiempoParada() ? "en curso" : "en curso con otro tiempo");
            });
            parada.parada_finalizada.Suscribir([this, c] { Anotar(*c, "finalizada"); });
        }
    }

    // A stop's moment as a subscriber sees it: which car, and whether it stands in its box.
    void Anotar(const Coche& c, const std::string& momento) {
        // The suffix appears only when the car is not in its box, so an expected text without it
        // also checks that the car was still standing when the message came.
        momentos_.push_back(c.gameObject().name + " " + momento + (c.GetEnParada() ? "" : " fuera del box"));
    }
    using Momentos = std::vector<std::string>;

    Coche* CrearCoche(engine::Engine& e, const std::string& nombre, const std::string& tag) {
        engine::GameObject* objeto = e.CreateObject(nombre);
        objeto->tag = tag;
        Coche* coche = objeto->AddComponent<Coche>();
        coche->SetEnabled(false);
        coche->script_neumaticos = objeto->AddComponent<Neumaticos>();
        coche->script_piloto = objeto->AddComponent<Piloto>();
        // A child object that stands for the smoke, so a test can see whether the stop turns it
        // off.
        coche->particulas_fallo_motor = e.CreateObject(nombre + "_Humo", objeto);
        return coche;
    }

    void Segundos(float s) {
        // Rounds to whole frames at 60 per second, so 0.1 s is 6 frames and not 5 after a float
        // error.
        const int frames = static_cast<int>(std::lround(s * 60.0f));
        for (int i = 0; i < frames; ++i) motor_.Step();
    }

    std::string Banner() const { return banner_; }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{21};
    // The banner's last news: who entered or left the pits, and on which compound they left.
    std::string banner_;
    // Starts on a compound that no test here leaves the pits with, so a missing message cannot
    // pass for the right one.
    N neumaticos_salida_ = N::super_blandos;
    std::vector<std::string> momentos_;
    Coche* player_ = nullptr;
    Coche* ia_ = nullptr;
};

TEST_F(ParadaBoxesTest, StopLengthVariesHalfASecondEitherSide) {
    CargarEscena(8.0f);
    // Both start outside the possible range, so the first draw replaces them.
    float menor = 100.0f, mayor = 0.0f;
    for (int i = 0; i < 500; ++i) {
        const float t = ParadaBoxes::SortearTiempoParada(6.0f);
        menor = std::min(menor, t);
        mayor = std::max(mayor, t);
    }
    EXPECT_GE(menor, 5.5f);
    EXPECT_LE(mayor, 6.5f);
    // The two inner bounds check that the draws spread over nearly the whole second; a constant
    // 6.0 would pass the outer bounds alone.
    EXPECT_LT(menor, 5.6f);
    EXPECT_GT(mayor, 6.4f);
}

TEST_F(ParadaBoxesTest, WhoMayStop) {
    CargarEscena(8.0f);
    EXPECT_TRUE(ParadaBoxes::PuedeIniciarParada(*player_)) << "the player always stops in the box";
    EXPECT_FALSE(ParadaBoxes::QuiereIrABoxes(*player_)) << "the player goes in through the pit button";
    EXPECT_FALSE(ParadaBoxes::PuedeIniciarParada(*ia_));
    EXPECT_FALSE(ParadaBoxes::QuiereIrABoxes(*ia_));
    // One request from the strategy opens both answers: going to the pits and starting the stop.
    ia_->script_estrategia_ia->SetEfectuarParada();
    EXPECT_TRUE(ParadaBoxes::PuedeIniciarParada(*ia_));
    EXPECT_TRUE(ParadaBoxes::QuiereIrABoxes(*ia_));
    // A car already standing cannot start a second stop, even with its request still set.
    ia_->en_parada = true;
    player_->en_parada = true;
    EXPECT_FALSE(ParadaBoxes::PuedeIniciarParada(*ia_));
    EXPECT_FALSE(ParadaBoxes::PuedeIniciarParada(*player_));
}

TEST_F(ParadaBoxesTest, ComputerStopFitsThePlannedTyresAtOnceAndRepairsAFailedEngine) {
    CargarEscena(8.0f);
    EstrategiaIA* estrategia = ia_->script_estrategia_ia;
    // Differs from the mediums chosen for the player, so fitting the wrong car's choice would
    // show.
    estrategia->neumaticos_a_montar_en_proxima_parada = N::lluvia_extrema;
    estrategia->SetEfectuarParada();
    ia_->script_neumaticos->estado_neumaticos = 12.0f;
    ia_->ir_a_boxes = true;
    ia_->fallo_motor = true;
    ia_->estado_motor = 3.0f;
    ia_->particulas_fallo_motor->SetActive(true);

    ia_->EfectuarParada();
    EXPECT_TRUE(ia_->GetEnParada());
    // No frame has run yet, so both messages are sent from inside EfectuarParada, in this order.
    EXPECT_EQ(momentos_, (Momentos{"PlayerIA_4 iniciada", "PlayerIA_4 en curso"}));
    EXPECT_FALSE(ia_->particulas_fallo_motor->activeSelf());
    EXPECT_GE(ia_->GetTiempoParada(), 7.5f);
    EXPECT_LE(ia_->GetTiempoParada(), 8.5f);
    EXPECT_EQ(ia_->script_neumaticos->GetNeumaticosMontados(), N::lluvia_extrema);
    EXPECT_FLOAT_EQ(ia_->script_neumaticos->GetEstadoNeumaticos(), 100.0f);
    // Starting the stop uses up the request, so the car needs a new one before it can stop again.
    EXPECT_FALSE(estrategia->GetEfectuarParada());
    EXPECT_EQ(Banner(), "entra " + ia_->script_piloto->GetNombrePiloto());
    EXPECT_EQ(ia_->parada_boxes.numero_paradas, 1);

    // Ends 0.1 s before the stop does: the tyres are already changed, but the engine is still
    // failed, so the repair belongs to the end.
    Segundos(ia_->GetTiempoParada() - 0.1f);
    EXPECT_TRUE(ia_->GetEnParada());
    EXPECT_TRUE(ia_->fallo_motor);
    // Takes the clock 0.1 s past the end, which leaves room for frame rounding.
    Segundos(0.2f);
    EXPECT_FALSE(ia_->GetEnParada());
    EXPECT_FALSE(ia_->GetIrABoxes());
    EXPECT_FALSE(ia_->fallo_motor);
    EXPECT_FLOAT_EQ(ia_->estado_motor, 100.0f);
    EXPECT_EQ(Banner(), "sale " + ia_->script_piloto->GetNombrePiloto());
    EXPECT_EQ(neumaticos_salida_, N::lluvia_extrema);
    EXPECT_EQ(momentos_.back(), "PlayerIA_4 finalizada") << "the new tyres are on before the car leaves";
}

TEST_F(ParadaBoxesTest, PlayerStopFitsTheChosenTyresAtTheEndAndRefuels) {
    CargarEscena(8.0f);
    Neumaticos* neumaticos = player_->script_neumaticos;
    // Three compounds are in play: softs on the car, mediums chosen before the stop and hards
    // chosen during it. The final check can therefore tell which one was fitted and when it was
    // read.
    neumaticos->SetNeumaticosMontados(static_cast<int>(N::blandos));
    neumaticos->estado_neumaticos = 14.0f;
    player_->script_deposito_gasolina->estado_deposito_gasolina = 30.0f;
    player_->estado_motor = 40.0f;  // worn, not failed
    player_->ir_a_boxes = true;

    player_->EfectuarParada();
    EXPECT_EQ(momentos_, (Momentos{"Player iniciada", "Player en curso"}))
        << "the stop begins before its length is drawn, and its work runs for the drawn length";
    // The tyre menu is open now: the player may still change the choice.
    DatosCoches::neumaticos_seleccionados = N::duros;
    EXPECT_EQ(neumaticos->GetNeumaticosMontados(), N::blandos);
    EXPECT_EQ(Banner(), "entra " + player_->script_piloto->GetNombrePiloto());
    Segundos(player_->GetTiempoParada() + 0.1f);

    EXPECT_FALSE(player_->GetEnParada());
    EXPECT_FALSE(player_->GetIrABoxes());
    EXPECT_EQ(neumaticos->GetNeumaticosMontados(), N::duros);
    EXPECT_FLOAT_EQ(neumaticos->GetEstadoNeumaticos(), 100.0f);
    EXPECT_FLOAT_EQ(player_->script_deposito_gasolina->GetEstadoDepositoGasolina(), 100.0f);
    EXPECT_FLOAT_EQ(player_->estado_motor, 40.0f) << "a worn engine that has not failed is not restored";
    EXPECT_EQ(momentos_, (Momentos{"Player iniciada", "Player en curso", "Player finalizada"}));
    EXPECT_EQ(Banner(), "sale " + player_->script_piloto->GetNombrePiloto());
    EXPECT_EQ(neumaticos_salida_, N::duros) << "the compound chosen while the car stood";
    // Built from the car's own random and skill terms, so it holds for any draw. The rate must
    // have been recomputed after the change, or it would still be that of the softs.
    const float esperado = Neumaticos::DesgasteBase(N::duros, neumaticos->conduccion_seleccionada, true) +
                           neumaticos->modificador_carrera_desgaste +
                           neumaticos->parametro_habilidad_piloto_desgaste;
    EXPECT_NEAR(neumaticos->desgaste_neumaticos, esperado, 1e-5f) << "wear rate of the new compound";
}

TEST_F(ParadaBoxesTest, PlayerLeavesWithARepairedEngine) {
    CargarEscena(8.0f);
    player_->fallo_motor = true;
    player_->estado_motor = 4.0f;
    player_->EfectuarParada();
    // Longer than the longest stop of 8.5 s, so the drawn length need not be read.
    Segundos(9.0f);
    EXPECT_FALSE(player_->fallo_motor);
    EXPECT_FLOAT_EQ(player_->GetEstadoMotor(), 100.0f);
}

TEST_F(ParadaBoxesTest, PausedTimeDoesNotCountTowardsTheStop) {
    CargarEscena(8.0f);
    player_->EfectuarParada();
    const float tiempo = player_->GetTiempoParada();
    // The tyre menu keeps the race paused for 30 s.
    engine::Time::SetTimeScale(0.0f);
    // At scale zero these 1,800 frames add nothing to the stop. If they counted, the car would
    // have left long before the check below.
    Segundos(30.0f);
    engine::Time::SetTimeScale(1.0f);
    // Counted from the moment the race resumes, so the whole drawn length must still be ahead.
    Segundos(tiempo - 0.1f);
    EXPECT_TRUE(player_->GetEnParada());
    Segundos(0.2f);
    EXPECT_FALSE(player_->GetEnParada());
}

TEST_F(ParadaBoxesTest, OnlyAPlayerStopOfFiveSecondsOrLessSetsTheFastStopMark) {
    CargarEscena(5.2f);  // stops last 4.7..5.7 s
    for (int i = 0; i < 40 && DatosGenerales::record_pitstop == 10.0f; ++i) {
        // Asked for again on each turn, because every stop uses up the request.
        ia_->script_estrategia_ia->SetEfectuarParada();
        ia_->EfectuarParada();
        Segundos(6.0f);
    }
    EXPECT_FLOAT_EQ(DatosGenerales::record_pitstop, 10.0f) << "computer stops never count";

    // Repeats until both a short and a long stop have been drawn, so both outcomes are checked.
    // Lengths between 4.7 and 5.7 make each one likely within 40 tries.
    bool visto_corto = false, visto_largo = false;
    for (int i = 0; i < 40 && !(visto_corto && visto_largo); ++i) {
        DatosGenerales::record_pitstop = 10.0f;
        player_->EfectuarParada();
        const bool corto = player_->GetTiempoParada() <= 5.0f;
        // Read right after the start of the stop, so the mark depends on the drawn length and is
        // set before the stop ends. A stop of 4.8 gives 4.9, and one of 5.3 leaves 10.
        EXPECT_FLOAT_EQ(DatosGenerales::record_pitstop, corto ? 4.9f : 10.0f) << player_->GetTiempoParada();
        (corto ? visto_corto : visto_largo) = true;
        // Outlasts the longest stop of 5.7 s, so the car is free again before the next turn.
        Segundos(6.0f);
    }
    EXPECT_TRUE(visto_corto && visto_largo);
}

}  // namespace

// A damaged stop time in the store (a huge one, or an infinity) would hold every car that stops in
// its box for ever; the car reads the default instead, so the stop, and the race, end.
TEST_F(ParadaBoxesTest, ADamagedStoredStopTimeStillEndsTheStop) {
    for (float guardado :
         {1e30f, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        // Adds the stored value to a failure message, since the checks are the same for the three
        // turns.
        SCOPED_TRACE(guardado);
        // Loads the scene anew on each turn, which also points player_ and ia_ at the new cars.
        CargarEscena(guardado);
        ia_->script_estrategia_ia->SetEfectuarParada();
        ia_->EfectuarParada();
        // The bounds are those of a stop around 8 s, the default that replaces the damaged value.
        EXPECT_GE(ia_->GetTiempoParada(), 7.5f);
        EXPECT_LE(ia_->GetTiempoParada(), 8.5f);
        Segundos(9.0f);
        EXPECT_FALSE(ia_->GetEnParada());
    }
}
