/*
 * Checks when the race's sounds play, mute and stop, and how the pitch of the player's engine
 * follows the car's speed. Tests load a race, move it to the moment they need with HastaSalida,
 * Segundos or single frames, and read the audio sources held by GestionadorSonido. The last test
 * checks the speed bands by themselves, without a scene.
 */
#include <gtest/gtest.h>

#include "CarreraGUIPrueba.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/SonidoCochePlayer.h"

namespace {

class SonidoCarreraTest : public ::testing::Test {
protected:
    void SetUp() override {
        c.Cargar();
        c.SinRecordatorioInicio();
        // The engine's pitch steps only in a race that is shown, where it is heard.
        c.motor().SetDrawsFrames(true);
    }
    GestionadorSonido& sonido() { return *c.motor().FindComponent<GestionadorSonido>(); }
    // Returns the sound source of the player's engine; the platform engine is c.motor().
    engine::AudioSource& motor() { return *sonido().sonido_motor_player; }
    // Holds the player's speed for a while (the car's own model would change it).
    void Velocidad(float v, float segundos) {
        // Counts 60 frames to the second, so 2 s are 120 frames, and sets the speed again before
        // each one.
        for (int i = 0; i < static_cast<int>(segundos * 60.0f); ++i) {
            c.coche(0).velocidad = v;
            c.Frames(1);
        }
    }

    CarreraGUIPrueba c;
};

TEST_F(SonidoCarreraTest, TheStartSoundThenTheFieldFiveSecondsLater) {
    EXPECT_TRUE(sonido().sonido_salida->isPlaying());
    EXPECT_FALSE(sonido().sonido_coches_fondo->isPlaying());
    c.Segundos(4.9f);
    EXPECT_FALSE(sonido().sonido_coches_fondo->isPlaying());
    c.Segundos(0.2f);
    EXPECT_TRUE(sonido().sonido_coches_fondo->isPlaying());
    c.HastaSalida();
    // One more frame lets the sound code see that the start has been given.
    c.Frames(1);
    EXPECT_FALSE(sonido().sonido_salida->isPlaying()) << "silent once the race is under way";
    EXPECT_TRUE(motor().isPlaying());
}

TEST_F(SonidoCarreraTest, MutingSilencesAllSevenAndUnmutingBringsThemBack) {
    sonido().ActivarEfectosSonidos(false);
    GestionadorSonido& s = sonido();
    for (engine::AudioSource* a :
         {s.sonido_salida, s.sonido_motor_player, s.sonido_derrape_player, s.sonido_coches_fondo,
          s.sonido_ambiente_0, s.sonido_ambiente_1, s.sonido_viento})
        EXPECT_TRUE(a->mute);
    sonido().ActivarEfectosSonidos(true);
    for (engine::AudioSource* a :
         {s.sonido_salida, s.sonido_motor_player, s.sonido_derrape_player, s.sonido_coches_fondo,
          s.sonido_ambiente_0, s.sonido_ambiente_1, s.sonido_viento})
        EXPECT_FALSE(a->mute);
}

TEST_F(SonidoCarreraTest, PausedBeforeTheStartResumedAfterItTheStartSoundStops) {
    ASSERT_TRUE(c.Pulsar("HUD/BotonPausa"));
    EXPECT_TRUE(sonido().sonido_salida->mute);
    c.salida().salida_permitida = true;  // the start came while the menu was open
    ASSERT_TRUE(c.Pulsar("Menus/MenuPausa/BotonContinuar"));
    EXPECT_FALSE(sonido().sonido_salida->isPlaying());
}

TEST_F(SonidoCarreraTest, BeforeTheStartTheEnginePitchStaysLow) {
    // At 75 the running race would push the pitch up to 1, so a steady 0.2 shows that the speed is
    // ignored until the start.
    Velocidad(75.0f, 2.0f);
    EXPECT_FLOAT_EQ(motor().pitch, 0.2f);
}

TEST_F(SonidoCarreraTest, ThePitchFollowsTheSpeedAndIsHeldWithinItsRange) {
    c.HastaSalida();
    // The target is 85 / 100 = 0.85. The pitch closes about half the gap's size per second, so 15
    // s bring it well within the tolerance.
    Velocidad(85.0f, 15.0f);
    EXPECT_NEAR(motor().pitch, 0.85f, 0.01f);
    Velocidad(75.0f, 8.0f);
    EXPECT_FLOAT_EQ(motor().pitch, 1.0f) << "75 / 70 is held at 1";
    c.coche(0).en_parada = true;
    c.Frames(1);
    EXPECT_FLOAT_EQ(motor().pitch, 0.2f) << "standing in the box";
    c.coche(0).en_parada = false;
}

TEST_F(SonidoCarreraTest, ThePitchMovesByHalfTheFrameTimeOfTheGap) {
    c.HastaSalida();
    c.coche(0).velocidad = 45.0f;
    motor().pitch = 0.3f;
    c.Frames(1);
    // The player's car may have changed its speed in that frame after the sound read it.
    float paso = 0.5f / 60.0f;
    // At 45 the target is 45 / 100, so the gap is 0.15 and one frame adds 0.15 * 0.5 / 60 =
    // 0.00125, giving 0.30125.
    EXPECT_NEAR(motor().pitch, 0.3f + (0.45f - 0.3f) * paso, 1e-4);
}

TEST(SonidoCochePlayerTest, DivisorBands) {
    // Each lower bound belongs to the new band. The pitch therefore jumps at the edges: 70 / 70
    // gives 1, while 80 / 100 falls back to 0.8.
    const struct {
        float v, divisor;
    } casos[] = {{0, 100},    {49.9f, 100}, {50, 90},    {59.9f, 90}, {60, 80},
                 {69.9f, 80}, {70, 70},     {79.9f, 70}, {80, 100},   {120, 100}};
    for (const auto& caso : casos) EXPECT_EQ(SonidoCochePlayer::DivisorTono(caso.v), caso.divisor) << caso.v;
}

}  // namespace
