#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "race/AjustesCoche.h"
#include "race/Coche.h"
#include "race/EstrategiaIA.h"
#include "race/GameLogic.h"
#include "track/Waypoint.h"

namespace {

// Idle car agents (their frame loop switched off) beside a node, a controller holding the gaps, and
// a computer car's strategy; the tests call the agent's operations as its frame loop would.
class CochePrueba : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
        motor_.RegisterScene("s", [this](engine::Engine& e) {
            g_ = e.CreateObject("GameLogic")->AddComponent<GameLogic>();
            g_->SetEnabled(false);
            engine::GameObject* nodo = e.CreateObject("Waypoint_19");
            nodo_ = nodo->AddComponent<Waypoint>();
            engine::GameObject* siguiente = e.CreateObject("Waypoint_20");
            siguiente->transform().localPosition = {0, 0, 20};
            nodo_->next = siguiente->AddComponent<Waypoint>();
            player_ = Crear(e, "Player", "Player");
            ia_ = Crear(e, "PlayerIA_0", "PlayerIA");
            ia_->script_estrategia_ia = ia_->gameObject().AddComponent<EstrategiaIA>();
            ia_->script_estrategia_ia->SetEnabled(false);
        });
        motor_.LoadScene("s");
        motor_.Step();
        for (Coche* c : {player_, ia_}) {
            c->soy_player = c == player_;
            c->soy_ia = c == ia_;
            c->script_gamelogic = g_;
            c->waypoint_activo = c->waypoint_anterior = nodo_;
        }
        ia_->script_coche_player = player_;
        g_->array_diferencias_tiempos_coches.assign(20, 0.0f);
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }

    Coche* Crear(engine::Engine& e, const std::string& nombre, const std::string& tag) {
        engine::GameObject* o = e.CreateObject(nombre);
        o->tag = tag;
        Coche* c = o->AddComponent<Coche>();
        c->SetEnabled(false);
        c->particulas_fallo_motor = e.CreateObject(nombre + "_Humo", o);
        c->particulas_fallo_motor->SetActive(false);
        return c;
    }
    // Seconds of the engine-failure rule, one frame at a time.
    void MotorDurante(Coche& c, float segundos) {
        int frames = static_cast<int>(std::lround(segundos * 60.0f));
        for (int i = 0; i < frames; ++i) {
            motor_.Step();
            c.EstablecerFalloMotor();
        }
    }

    std::unique_ptr<engine::PreferenceStore> tienda_;
    engine::Engine motor_{3};
    GameLogic* g_ = nullptr;
    Waypoint* nodo_ = nullptr;
    Coche* player_ = nullptr;
    Coche* ia_ = nullptr;
};

}  // namespace

TEST_F(CochePrueba, RecuperacionDeLosCochesIASegunDistanciaYDificultad) {
    struct Caso {
        int dificultad, player, ia;
        float esperado;
    };
    const Caso casos[] = {
        {2, 110, 100, 3.0f},   // 10 behind the player: 6, held at 3
        {0, 100, 110, -2.0f},  // 10 ahead: -3, held at -2
        {0, 103, 100, 1.2f},  {1, 103, 100, 1.5f},  {2, 103, 100, 1.8f}, {0, 100, 103, -0.9f},
        {1, 100, 103, -0.6f}, {2, 100, 103, -0.3f}, {1, 100, 100, 0.0f},
    };
    for (const Caso& c : casos) {
        ia_->indice_dificultad = c.dificultad;
        player_->distancia_recorrida = c.player;
        ia_->distancia_recorrida = c.ia;
        ia_->ModificadorVelocidadIAEnCarrera();
        EXPECT_NEAR(ia_->modificador_velocidad_ia_en_carrera, c.esperado, 1e-5f)
            << "difficulty " << c.dificultad << " player " << c.player << " car " << c.ia;
    }
}

TEST_F(CochePrueba, DRSSoloEnZonaYAMenosDeUnSegundoDelDeDelante) {
    struct Caso {
        bool zona;
        int posicion;
        float hueco_delante, hueco_propio;
        float extra;
    };
    const Caso casos[] = {
        {true, 1, 0.0f, 0.99f, 2.0f}, {true, 1, 0.0f, 1.0f, 0.0f}, {true, 0, 0.0f, 0.0f, 0.0f},
        {false, 1, 0.0f, 0.5f, 0.0f}, {true, 5, 3.0f, 3.5f, 2.0f}, {true, 5, 3.0f, 4.1f, 0.0f},
    };
    for (const Caso& c : casos) {
        nodo_->waypoint_zona_DRS = c.zona;
        player_->posicion = c.posicion;
        if (c.posicion > 0) {
            g_->array_diferencias_tiempos_coches[static_cast<std::size_t>(c.posicion - 1)] = c.hueco_delante;
            g_->array_diferencias_tiempos_coches[static_cast<std::size_t>(c.posicion)] = c.hueco_propio;
        }
        player_->EstablecerVelocidadExtraDRS();
        EXPECT_EQ(player_->velocidad_extra_drs, c.extra)
            << "position " << c.posicion << " gap " << c.hueco_propio - c.hueco_delante;
    }
}

TEST_F(CochePrueba, MotorDelPlayerApretandoFallaALos380Segundos) {
    MotorDurante(*player_, 379.8f);
    EXPECT_FALSE(player_->fallo_motor);
    EXPECT_NEAR(player_->estado_motor, 100.0f - 0.25f * 379.8f, 0.05f);
    MotorDurante(*player_, 0.4f);
    EXPECT_TRUE(player_->fallo_motor);
    EXPECT_TRUE(player_->particulas_fallo_motor->activeSelf()) << "a failed engine smokes";
    float estado = player_->estado_motor;
    MotorDurante(*player_, 60.0f);
    EXPECT_EQ(player_->estado_motor, estado) << "a failed engine wears no further";
}

TEST_F(CochePrueba, MotorDelPlayerSinApretarNoSeDesgasta) {
    for (TipoConduccion estilo : {TipoConduccion::conservador, TipoConduccion::equilibrado}) {
        DatosGenerales::conduccion_seleccionada = estilo;
        MotorDurante(*player_, 500.0f);
        EXPECT_EQ(player_->estado_motor, 100.0f);
        EXPECT_FALSE(player_->fallo_motor);
    }
    player_->estado_motor = 4.5f;
    player_->EstablecerFalloMotor();
    EXPECT_TRUE(player_->fallo_motor) << "below 5 the engine fails in any style";
}

TEST_F(CochePrueba, MotorIASorteaUnaSolaVezEnSuVueltaDeFallo) {
    int fallos = 0;
    const int coches = 120;
    for (int k = 0; k < coches; ++k) {
        ia_->fallo_motor = false;
        ia_->comprobacion_fallo_motor_ia = false;
        ia_->script_estrategia_ia->efectuar_parada = false;
        ia_->numero_vuelta_fallo_motor_ia = 7;
        g_->lap = 6;
        ia_->EstablecerFalloMotor();
        ASSERT_FALSE(ia_->comprobacion_fallo_motor_ia) << "no draw before its lap";
        g_->lap = 7;
        for (int f = 0; f < 5; ++f) ia_->EstablecerFalloMotor();
        ASSERT_TRUE(ia_->comprobacion_fallo_motor_ia);
        bool fallo = ia_->fallo_motor;
        EXPECT_EQ(ia_->script_estrategia_ia->efectuar_parada, fallo) << "a failure sends the car to the pits";
        for (int lap = 8; lap < 15; ++lap) {
            g_->lap = lap;
            ia_->EstablecerFalloMotor();
        }
        EXPECT_EQ(ia_->fallo_motor, fallo) << "no failure after the lap has passed";
        fallos += fallo;
    }
    // One in six over 120 cars: 20 expected; far outside [6, 38] would mean a wrong probability.
    EXPECT_GE(fallos, 6);
    EXPECT_LE(fallos, 38);
}

TEST_F(CochePrueba, FrenadaEnPuntoDeFrenadaSoloPorEncimaDe40) {
    nodo_->waypoint_punto_frenada = true;
    player_->modificador_agarre_curva = 0.5f;
    player_->modificador_aceleracion = -0.3f;
    player_->modificador_frenos = 1.1f;
    player_->velocidad = 60.0f;
    player_->ReduccionVelocidadCurva();
    EXPECT_FLOAT_EQ(player_->reduccion_velocidad_curva, 0.5f - 0.3f + 1.1f - 40.0f);
    EXPECT_TRUE(player_->frenando);
    player_->velocidad = 40.0f;
    player_->ReduccionVelocidadCurva();
    EXPECT_EQ(player_->reduccion_velocidad_curva, 0.0f);
    EXPECT_FALSE(player_->frenando);
    nodo_->waypoint_punto_frenada = false;
    player_->velocidad = 70.0f;
    player_->ReduccionVelocidadCurva();
    EXPECT_EQ(player_->reduccion_velocidad_curva, 0.0f);
    ia_->velocidad = 60.0f;
    nodo_->waypoint_punto_frenada = true;
    ia_->ReduccionVelocidadCurva();
    EXPECT_EQ(ia_->reduccion_velocidad_curva, -40.0f) << "computer cars have no setup modifiers";
}

TEST_F(CochePrueba, PuntosDeCarrilJuntoAlNodo) {
    // The node faces its successor along +z, so its right is +x. The racing lanes stay where they are
    // whichever side the pits are on; the recovery lane lies on the pit side, and a computer car in an
    // incident veers to the other.
    struct Caso {
        LadoPitlane lado;
        float recuperacion;
        int carril_salida_ia;
    };
    for (const Caso& caso : {Caso{LadoPitlane::derecha, 8, 0}, Caso{LadoPitlane::izquierda, -8, 2}}) {
        SCOPED_TRACE(NombreLadoPitlane(caso.lado));
        player_->lado_pitlane = ia_->lado_pitlane = caso.lado;
        const std::pair<int, engine::Vec3> casos[] = {
            {0, {4, 0, 0}}, {1, {0, 0, 0}}, {2, {-4, 0, 0}}, {3, {caso.recuperacion, 0, 0}}};
        for (auto [carril, punto] : casos) {
            player_->carril_actual = carril;
            engine::Vec3 p = player_->GetPosicionObjetivo();
            EXPECT_NEAR(engine::Vec3::Distance(p, punto), 0.0f, 1e-4f) << "lane " << carril;
        }
        ia_->carril_actual = 0;
        ia_->colisionando = true;
        EXPECT_NEAR(engine::Vec3::Distance(ia_->GetPosicionObjetivo(), {-caso.recuperacion, 0, 0}), 0.0f,
                    1e-4f)
            << "a computer car in an incident veers away from the pit side";
        ia_->colisionando = false;
        EXPECT_NEAR(engine::Vec3::Distance(ia_->GetPosicionObjetivo(), {4, 0, 0}), 0.0f, 1e-4f);
        EXPECT_EQ(ia_->CarrilLadoPitlane(), caso.carril_salida_ia);
    }
}

TEST_F(CochePrueba, VelocidadBaseDelCampoDesdeElPlayer) {
    DatosGenerales::SetNivelDesarrolloEquipo(32);
    auto* ajustes = player_->gameObject().AddComponent<AjustesCoche>();
    player_->script_ajustes_coche = ajustes;
    ajustes->indice_ajustes_motor = ajustes->indice_ajustes_transmision = 0;
    ajustes->indice_ajustes_suspension = ajustes->indice_ajustes_aerodinamica = 0;
    player_->velocidad_base_inicio_coche = 65.0f;
    player_->desarrollo_equipo = player_->EstablecerMejorasDesarrolloEquipo();
    player_->mejoras_coche = 0.051f * 10;
    player_->EstablecerModificadoresAjustesCoche(0);
    EXPECT_FLOAT_EQ(player_->modificador_aceleracion, -1.4f);
    EXPECT_FLOAT_EQ(player_->modificador_desgaste_neumaticos, -0.15f);
    EXPECT_FLOAT_EQ(player_->modificador_velocidad_maxima, -0.5f - 0.2f + 0.0f - 0.5f);
    EXPECT_FLOAT_EQ(player_->modificador_agarre_curva, -0.5f + 0.2f);
    EXPECT_FLOAT_EQ(player_->modificador_frenos, 0.6f);
    EXPECT_FLOAT_EQ(player_->desarrollo_equipo, 0.5f);
    EXPECT_NEAR(DatosCoches::velocidad_base_coches, 65.0f + 0.5f + 0.51f - 1.2f - 1.4f, 1e-4f);
}

TEST_F(CochePrueba, DistanciaDeVueltaCuentaCadaNodoNuevo) {
    player_->distancia_recorrida = 1;
    player_->CalcularDistanciaRecorrida();
    EXPECT_EQ(player_->distancia_recorrida, 1) << "same node: no advance";
    player_->waypoint_activo = nodo_->next;
    player_->CalcularDistanciaRecorrida();
    player_->CalcularDistanciaRecorrida();
    EXPECT_EQ(player_->distancia_recorrida, 2);
}
