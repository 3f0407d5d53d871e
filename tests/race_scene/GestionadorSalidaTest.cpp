/*
 * Checks the start lights in the real race scene against the times the start manager has
 * scheduled. The first test compares all five lights with their times in every frame up to the
 * release, then expects them green and later hidden. The second freezes game time during the
 * countdown and expects the release to wait for it.
 */
#include <gtest/gtest.h>

#include "ComponenteDe.h"
#include "EscenaCarreraPrueba.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"

namespace {
// Looks only at the object's own active flag, not at its parents. A null image counts as off.
bool Encendido(engine::Image* luz) {
    return luz && luz->gameObject().activeSelf();
}
}  // namespace

TEST(GestionadorSalida, CincoLucesUnaPorSegundoYSalidaTrasSieteSegundos) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    engine::Engine& motor = escena.motor();
    GestionadorSalida& salida = ComponenteDe<GestionadorSalida>(motor, "GameLogic");
    // Worked back from the release time, so the checks do not depend on the clock at loading:
    // lights at 2, 3, 4, 5 and 6 s, release at 7 s.
    const float inicio = salida.tiempo_salida - 7.0f;
    EXPECT_FLOAT_EQ(salida.tiempo_semaforo_1, inicio + 2.0f);
    EXPECT_FLOAT_EQ(salida.tiempo_semaforo_5, inicio + 6.0f);
    engine::Image* luces[5] = {salida.semaforo_1, salida.semaforo_2, salida.semaforo_3, salida.semaforo_4,
                               salida.semaforo_5};
    const float tiempos[5] = {salida.tiempo_semaforo_1, salida.tiempo_semaforo_2, salida.tiempo_semaforo_3,
                              salida.tiempo_semaforo_4, salida.tiempo_semaforo_5};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(tiempos[k], inicio + 2.0f + static_cast<float>(k), 1e-4f);
    for (engine::Image* luz : luces) ASSERT_NE(luz, nullptr);
    int encendidas_antes = 0;
    while (!salida.salida_permitida && motor.clock().time() < 10.0f) {
        escena.Paso();
        float ahora = motor.clock().time();
        int encendidas = 0;
        for (int k = 0; k < 5; ++k) {
            bool debe = ahora > tiempos[k];
            EXPECT_EQ(Encendido(luces[k]), debe) << "light " << k + 1 << " at " << ahora;
            encendidas += Encendido(luces[k]);
        }
        EXPECT_GE(encendidas, encendidas_antes);
        encendidas_antes = encendidas;
        if (!salida.salida_permitida) {
            EXPECT_EQ(escena.coche(3).velocidad, 0.0f) << "nothing moves before the start";
        }
    }
    ASSERT_TRUE(salida.salida_permitida);
    EXPECT_GT(motor.clock().time(), inicio + 7.0f);
    // The first frame past 7 s is at most one frame late; the extra half frame absorbs rounding.
    EXPECT_LT(motor.clock().time(), inicio + 7.0f + 1.5f / 60.0f) << "the start is the first frame after 7 s";
    escena.Paso();
    for (engine::Image* luz : luces)
        EXPECT_EQ(luz->sprite, salida.textura_verde) << "green in the next frame";
    escena.Segundos(1.1f);
    for (engine::Image* luz : luces) EXPECT_FALSE(Encendido(luz)) << "hidden a second later";
}

TEST(GestionadorSalida, UnaPausaEnLaCuentaAtrasRetrasaLaSalida) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    engine::Engine& motor = escena.motor();
    GestionadorSalida& salida = ComponenteDe<GestionadorSalida>(motor, "GameLogic");
    escena.Segundos(3.0f);
    engine::Time::SetTimeScale(0.0f);
    // Steps the engine directly, so the panel policy does not run. The 600 frames would be ten
    // seconds at normal speed.
    for (int i = 0; i < 600; ++i) motor.Step();
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(salida.salida_permitida);
    // 3.0 + 3.9 = 6.9 s of counted time is just short of the release, and 0.2 s more passes it.
    escena.Segundos(3.9f);
    EXPECT_FALSE(salida.salida_permitida) << "ten paused seconds do not count";
    escena.Segundos(0.2f);
    EXPECT_TRUE(salida.salida_permitida);
}
