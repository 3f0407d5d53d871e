/*
 * Builds three objects that differ only in name and checks which driver name each one's Piloto
 * reports after the first frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Piloto.h"

namespace {

TEST(PilotoTest, NameComesFromTheCarObjectAtSceneStart) {
    auto anterior = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    DatosPilotos::SetPilotoContratado(4);
    DatosPilotos::SetNombrePilotoPlayer("Renamed");  // the race messages use the built-in names
    engine::Engine motor{1};
    Piloto* player = nullptr;
    Piloto* ia = nullptr;
    Piloto* otro = nullptr;
    motor.RegisterScene("prueba", [&](engine::Engine& e) {
        player = e.CreateObject("Player")->AddComponent<Piloto>();
        ia = e.CreateObject("PlayerIA_18")->AddComponent<Piloto>();
        otro = e.CreateObject("PlayerIA_19")->AddComponent<Piloto>();
    });
    motor.LoadScene("prueba");
    motor.Step();
    // The player is looked up by the hired driver, 4, and a computer car by the number ending its
    // object name. 18 gives a name, while 19 must give empty text instead of reading further.
    EXPECT_EQ(player->GetNombrePiloto(), DatosPilotos::array_nombres_pilotos_player[4]);
    EXPECT_EQ(ia->GetNombrePiloto(), DatosPilotos::array_nombres_pilotos_ia[18]);
    EXPECT_EQ(otro->GetNombrePiloto(), "");
    engine::PreferenceStore::SetCurrent(std::move(anterior));
}

}  // namespace
