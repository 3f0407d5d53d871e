/*
 * Checks the central message panels in the race scene, both the reminder that opens by itself
 * after the start and a warning opened by a direct call. Opening a panel stops the clock and mutes
 * the race sounds, and closing it lets the race go on.
 */
#include <gtest/gtest.h>

#include "CarreraGUIPrueba.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/GestionadorSalida.h"
#include "race_ui/GestionadorSonido.h"
#include "race_ui/MensajeCentralInformacion.h"

namespace {

TEST(MensajeCentralInformacionTest, TheStartReminderOpensOnceJustAfterTheStart) {
    CarreraGUIPrueba c;
    c.Cargar();
    c.HastaSalida();
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_0"));
    // The reminder is still closed at frame 59 and open by frame 61, which puts it one second
    // after the start with a frame of tolerance.
    c.Frames(59);
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_0"));
    c.Frames(2);
    EXPECT_TRUE(c.Visible("Menus/PanelInformacion_0"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(c.motor().FindComponent<GestionadorSonido>()->sonido_motor_player->mute);
    ASSERT_TRUE(c.Pulsar("Menus/PanelInformacion_0/BotonCerrar"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_0"));
    EXPECT_FALSE(c.motor().FindComponent<GestionadorSonido>()->sonido_motor_player->mute);
    c.Segundos(5.0f);
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_0")) << "once per race";
}

TEST(MensajeCentralInformacionTest, AWarningStopsTheRaceMutesItAndPlaysTheMessageSound) {
    CarreraGUIPrueba c;
    c.Cargar();
    auto* central = c.motor().FindComponent<MensajeCentralInformacion>();
    // Taking the one-shots empties the list of sounds played so far, so the count of one below
    // belongs to the warning alone.
    c.motor().audio().TakeOneShots();
    central->ActivarMensajeCentralAviso(3);
    EXPECT_TRUE(c.Visible("Menus/PanelInformacion_3"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(c.motor().FindComponent<GestionadorSonido>()->sonido_viento->mute);
    auto disparos = c.motor().audio().TakeOneShots();
    ASSERT_EQ(disparos.size(), 1u);
    EXPECT_EQ(disparos[0].clip, "Sonidos/Mensaje");
    central->BotonCerrar();
    EXPECT_FALSE(c.Visible("Menus/PanelInformacion_3"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
