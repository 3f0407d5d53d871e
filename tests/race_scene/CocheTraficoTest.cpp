#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/EfectoImpacto.h"
#include "race/SondasTrafico.h"
#include "race/VecindadCoches.h"
#include "race_ui/MensajesCarrera.h"
#include "texts/TextoJuego.h"

namespace {

// The race scene before its start lights: the cars stand still, so the tests put the cars they need
// on an open straight far from the grid, send every other car away, and run the traffic operations
// as the cars' frame loop would.
class TraficoPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        DatosCoches::coche_adelantando = false;
        escena_.Cargar();
        for (int i = 0; i < 20; ++i) Colocar(i, {3000.0f + 40.0f * static_cast<float>(i), 0.0f, -3000.0f}, 1);
        vecindad_ = escena_.motor().Find("GameLogic")->GetComponent<VecindadCoches>();
    }
    void TearDown() override { DatosCoches::coche_adelantando = false; }

    // Car i on the straight x = 0 heading +z, at `z` units, lane `carril` (lateral offset of its lane).
    void EnRecta(int i, float z, int carril, float velocidad = 60.0f) {
        static constexpr float kLateral[4] = {4.0f, 0.0f, -4.0f, 8.0f};
        Colocar(i, {kLateral[carril], 0.0f, z}, carril);
        escena_.coche(i).velocidad = velocidad;
    }
    void Colocar(int i, const engine::Vec3& p, int carril) {
        Coche& c = escena_.coche(i);
        c.transform().SetPosition({p.x, c.distancia_al_suelo, p.z});
        c.transform().SetRotation(engine::Quaternion::Identity());
        c.carril_actual = carril;
    }
    void Sondear(int i) {
        vecindad_->Update();
        escena_.coche(i).EvitarColision();
    }

    EscenaCarreraPrueba escena_;
    VecindadCoches* vecindad_ = nullptr;
};

}  // namespace

TEST(SondasTrafico, LongitudDeLaSondaFrontalConLaVelocidad) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    Coche& c = escena.coche(1);
    const std::pair<float, float> casos[] = {{0, 10}, {45, 10}, {60, 13}, {70, 15}, {80, 15}};
    for (auto [v, l] : casos) {
        c.velocidad = v;
        EXPECT_FLOAT_EQ(SondasTrafico::LongitudSondaFrontal(c), l) << v;
    }
}

TEST_F(TraficoPrueba, CocheDelanteSoloEnElMismoCarrilYAlAlcance) {
    EnRecta(1, 0.0f, 1, 60.0f);
    escena_.coche(1).tiempo_adelantamiento = 1e9f;  // following only: no overtaking here
    EnRecta(2, 12.0f, 1, 50.0f);
    Sondear(1);
    EXPECT_TRUE(escena_.coche(1).coche_delante);
    EXPECT_EQ(escena_.coche(1).velocidad_coche_delante, 50.0f);
    EXPECT_EQ(escena_.coche(1).script_coche_delante, &escena_.coche(2));

    escena_.coche(2).carril_actual = 0;  // in the way, but counted in another lane
    Sondear(1);
    EXPECT_FALSE(escena_.coche(1).coche_delante);

    EnRecta(2, 5.0f, 0, 50.0f);  // alongside in the next lane
    Sondear(1);
    EXPECT_FALSE(escena_.coche(1).coche_delante) << "a car in the neighbouring lane does not slow the car";

    EnRecta(2, 15.0f, 1, 50.0f);
    escena_.coche(1).velocidad = 40.0f;  // probe of 10 from the nose: the car 15 ahead is out of reach
    Sondear(1);
    EXPECT_FALSE(escena_.coche(1).coche_delante);
    escena_.coche(1).velocidad = 70.0f;  // probe of 15
    Sondear(1);
    EXPECT_TRUE(escena_.coche(1).coche_delante);
}

TEST_F(TraficoPrueba, UnCocheQueSeSolapaNoEstaDelante) {
    // Two computer cars in one lane whose volumes overlap must not hold each other back (each would
    // follow the other down to the minimum speed for the rest of the race); a car just beyond the
    // nose is still ahead.
    const std::pair<float, bool> casos[] = {
        {0.0f, false}, {1.0f, false}, {2.0f, false}, {3.5f, false}, {5.0f, true}};
    for (auto [separacion, delante] : casos) {
        EnRecta(1, 0.0f, 1, 60.0f);
        EnRecta(2, separacion, 1, 55.0f);
        for (int i : {1, 2}) escena_.coche(i).tiempo_adelantamiento = 1e9f;
        Sondear(1);
        Sondear(2);
        EXPECT_EQ(escena_.coche(1).coche_delante, delante) << "car 2 " << separacion << " ahead";
        EXPECT_FALSE(escena_.coche(2).coche_delante) << "car 1 " << separacion << " behind";
    }
}

TEST_F(TraficoPrueba, SeparacionMinimaFrenaHaciaDiezMenosQueElDeDelante) {
    EnRecta(1, 0.0f, 1, 60.0f);
    EnRecta(2, 6.0f, 1, 50.0f);
    Coche& c = escena_.coche(1);
    Sondear(1);
    ASSERT_TRUE(c.coche_delante);
    escena_.motor().Step();  // a frame time to smooth with
    c.velocidad = 60.0f;
    float ritmo = std::clamp(20.0f * c.smooth_cambio_velocidad * engine::Time::deltaTime(), 0.0f, 1.0f);
    c.SeparacionMinimaVehiculos(8.0f);
    EXPECT_NEAR(c.velocidad, 60.0f + (40.0f - 60.0f) * ritmo, 1e-4f);
    EnRecta(2, 9.0f, 1, 50.0f);
    c.velocidad = 60.0f;
    c.SeparacionMinimaVehiculos(8.0f);
    EXPECT_EQ(c.velocidad, 60.0f) << "9 units apart is far enough";
}

TEST_F(TraficoPrueba, AdelantamientoAlCarrilLibreConCerrojoUnico) {
    // Car 1 in the centre lane held up by car 2; both sides free: it moves left (to the inner lane).
    EnRecta(1, 0.0f, 1);
    EnRecta(2, 10.0f, 1);
    // Car 3 in the outer lane held up by car 4, further down the straight.
    EnRecta(3, 200.0f, 0);
    EnRecta(4, 210.0f, 0);
    float ahora = engine::Time::time();
    Sondear(1);
    escena_.coche(3).EvitarColision();
    EXPECT_EQ(escena_.coche(1).carril_actual, 2);
    EXPECT_TRUE(escena_.coche(1).adelantando);
    EXPECT_TRUE(DatosCoches::coche_adelantando);
    float espera = escena_.coche(1).tiempo_adelantamiento - ahora;
    EXPECT_GE(espera, 2.0f);
    EXPECT_LE(espera, 4.0f);
    EXPECT_EQ(escena_.coche(3).carril_actual, 0) << "the lock is taken: the second car waits";
    EXPECT_FALSE(escena_.coche(3).adelantando);

    // The lock goes 2 s later, from the frame loop of the car that took it.
    escena_.Segundos(1.9f);
    EXPECT_TRUE(DatosCoches::coche_adelantando);
    escena_.Segundos(0.2f);
    EXPECT_FALSE(DatosCoches::coche_adelantando);
    EXPECT_FALSE(escena_.coche(1).adelantando);
    escena_.coche(3).tiempo_adelantamiento = 0.0f;
    Sondear(3);
    EXPECT_EQ(escena_.coche(3).carril_actual, 1) << "from the outer lane to the centre";
}

TEST_F(TraficoPrueba, UnaCarreraQueAcabaAdelantandoNoDejaElCerrojoALaSiguiente) {
    EnRecta(1, 0.0f, 1);
    EnRecta(2, 10.0f, 1);
    Sondear(1);
    ASSERT_TRUE(DatosCoches::coche_adelantando);
    // The race scene goes while car 1 is still overtaking: nobody is left to free the lock.
    escena_.motor().LoadScene(escena_.motor().activeSceneName());
    EXPECT_FALSE(DatosCoches::coche_adelantando) << "the next race would have no overtaking at all";
}

TEST_F(TraficoPrueba, SinHuecoAlLadoNoHayCambioDeCarril) {
    EnRecta(1, 0.0f, 1);
    EnRecta(2, 10.0f, 1);
    EnRecta(5, 0.0f, 0);  // alongside on both sides
    EnRecta(6, 0.0f, 2);
    Sondear(1);
    EXPECT_TRUE(escena_.coche(1).coche_delante);
    EXPECT_EQ(escena_.coche(1).carril_actual, 1);
    EXPECT_FALSE(DatosCoches::coche_adelantando);

    EnRecta(6, 100.0f, 2);  // the inner lane clears
    escena_.coche(1).tiempo_adelantamiento = 0.0f;
    Sondear(1);
    EXPECT_EQ(escena_.coche(1).carril_actual, 2);
}

TEST_F(TraficoPrueba, ElPlayerSigueAlLentoPeroNoCambiaDeCarril) {
    EnRecta(0, 0.0f, 1);
    EnRecta(2, 10.0f, 1, 45.0f);
    Sondear(0);
    EXPECT_TRUE(escena_.coche(0).coche_delante);
    EXPECT_EQ(escena_.coche(0).carril_actual, 1);
    EXPECT_FALSE(DatosCoches::coche_adelantando);
}

TEST_F(TraficoPrueba, IncidenteDelPlayerAnunciadoUnaVezYRecuperacionATresSegundos) {
    DatosPilotos::nombre_player_actual = "A. Prueba";
    // The banner's one slot is taken by the lap announcement at first: wait until it is free.
    MensajesCarrera& mensajes = *escena_.motor().Find("GameLogic")->GetComponent<MensajesCarrera>();
    for (int f = 0; f < 360 && (f < 2 || mensajes.mostrando_mensaje); ++f) escena_.Paso();
    ASSERT_FALSE(mensajes.mostrando_mensaje);
    EnRecta(0, 0.0f, 1);
    EnRecta(7, 3.5f, 1);  // overlapping the player's car
    escena_.Paso();
    Coche& player = escena_.coche(0);
    EXPECT_TRUE(player.colisionando);
    EXPECT_TRUE(escena_.coche(7).colisionando) << "both cars of a contact";
    EXPECT_EQ(mensajes.guitext_texto_mensaje->text, "A. Prueba" + TextoJuego::mensajes_carrera_7);
    escena_.Paso();  // the incident frame
    ASSERT_NE(player.script_efecto_impacto->sonido_frenada, nullptr);
    escena_.Paso();  // the skid starts after a wait of no time
    EXPECT_TRUE(player.script_efecto_impacto->sonido_frenada->isPlaying()) << "the player's car skids";
    EXPECT_TRUE(player.script_efecto_impacto->GetActivarImpacto());
    ControlCocheUsuario& control = *escena_.motor().Find("GameLogic")->GetComponent<ControlCocheUsuario>();
    EXPECT_FALSE(control.enabled()) << "no buttons during the incident";

    EnRecta(8, -3.5f, 1);  // a second car touches the player (only) during the incident
    escena_.Paso();
    EXPECT_FALSE(escena_.coche(8).colisionando) << "a car already in an incident takes no second one";
    EXPECT_EQ(player.carril_actual, 3);

    escena_.coche(7).fallo_motor = true;
    escena_.Segundos(2.8f);
    EXPECT_TRUE(player.colisionando);
    escena_.Segundos(0.3f);
    EXPECT_FALSE(player.colisionando);
    EXPECT_FALSE(escena_.coche(7).colisionando);
    EXPECT_TRUE(control.enabled());
    EXPECT_FALSE(player.script_efecto_impacto->GetActivarImpacto());
    EXPECT_EQ(player.carril_actual, 3) << "the player then waits on the recovery lane";
    EXPECT_FALSE(player.script_efecto_impacto->humo->activeSelf());
    escena_.Paso();
    EXPECT_FALSE(player.script_efecto_impacto->sonido_frenada->isPlaying());
    EXPECT_TRUE(escena_.coche(7).script_efecto_impacto->humo->activeSelf())
        << "a failed engine keeps its smoke";
}

TEST_F(TraficoPrueba, ContactoEntreDosCochesIA) {
    EnRecta(3, 0.0f, 1);
    EnRecta(4, 2.0f, 1);
    escena_.Paso();
    EXPECT_TRUE(escena_.coche(3).colisionando);
    EXPECT_TRUE(escena_.coche(4).colisionando);
    EXPECT_FALSE(escena_.coche(0).colisionando);
}

TEST_F(TraficoPrueba, LosAtajosDeLaVecindadNuncaEsconden) {
    // Whatever the placement, a probe or contact the engine would find is never skipped.
    engine::Random azar(77);
    engine::Engine& motor = escena_.motor();
    Coche& a = escena_.coche(1);
    Coche& b = escena_.coche(2);
    int golpes = 0, contactos = 0;
    for (int k = 0; k < 3000; ++k) {
        Colocar(1, {0.0f, 0.0f, 0.0f}, 1);
        a.transform().SetRotation(engine::Quaternion::Euler(0.0f, azar.Real(-30.0f, 30.0f), 0.0f));
        a.velocidad = azar.Real(0.0f, 80.0f);
        Colocar(2, {azar.Real(-8.0f, 8.0f), 0.0f, azar.Real(-8.0f, 24.0f)}, 1);
        b.transform().SetRotation(engine::Quaternion::Euler(0.0f, azar.Real(-90.0f, 90.0f), 0.0f));
        vecindad_->Update();
        for (int p = 0; p < 2; ++p) {
            engine::GameObject* punto = a.array_puntos_raycast_frontales[static_cast<std::size_t>(p)];
            a.colider->raycastTarget = false;
            engine::RaycastHit hit;
            bool toca = motor.physics().Raycast(punto->transform().position(), a.transform().forward(),
                                                SondasTrafico::LongitudSondaFrontal(a), hit, a.layerMask) &&
                        hit.gameObject == &b.gameObject();
            a.colider->raycastTarget = true;
            golpes += toca;
            VecindadCoches::Volumenes volumenes;
            std::size_t cuantos = 0;
            ASSERT_TRUE(vecindad_->CandidatosSonda(a, p, volumenes, cuantos));
            bool visto = std::find(volumenes.begin(), volumenes.begin() + static_cast<long>(cuantos),
                                   b.colider) != volumenes.begin() + static_cast<long>(cuantos);
            if (toca) {
                EXPECT_TRUE(visto) << "placement " << k << " probe " << p;
            }
        }
        if (engine::Physics::Overlap(*a.colider, *b.colider)) {
            ++contactos;
            EXPECT_TRUE(a.colider->contacts && b.colider->contacts) << "placement " << k;
        }
    }
    EXPECT_GT(golpes, 300) << "the placements must exercise the probes";
    EXPECT_GT(contactos, 100);
}
