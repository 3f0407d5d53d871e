/*
 * Opens three scenes and then builds the standings and finances panels with the same extreme
 * integer planted in eight saved keys. Each value gets a new game, and its scenes load one after
 * another, so the two panels are attached to the canvas of the scene loaded last.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MenuPrueba.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"
#include "scenes/MenuFinanzas.h"
#include "scenes/MenuListadoClasificacion.h"

namespace {

// Achievements, trophies and the training choice open on any stored value, and so do the
// standings and finances panels.
TEST(EscenasLogrosValoresExtremos, OpenWhateverTheStoreHolds) {
    for (int valor : {INT_MIN, -1, 99, INT_MAX}) {
        MenuPrueba p;
        p.Catalogo();
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        for (const char* clave :
             {"CocheSeleccionado", "CampeonatosGanados_Coche0", "Logro_5Desbloqueado_Coche0",
              "TexturaCarroceriaPlayerCoche0", "PUNTUACION_PLAYER_0_CIRCUITO_0_COCHE_0",
              "PUNTUACION_PLAYER_7_CIRCUITO_3_COCHE_0", "PatrocinadorSlot_3", "PilotoContratado0"})
            store.SetInt(clave, valor);
        for (const char* escena : {"EscenaLogros", "EscenaTrofeos", "EscenaSeleccionCircuitoEntrenamiento"}) {
            p.Cargar(escena);
            p.Frames(10);
            EXPECT_EQ(p.escena(), escena) << "with " << valor;
        }
        engine::GameObject* lienzo = p.motor().FindAny("CanvasMenu");
        ASSERT_NE(lienzo, nullptr);
        // The table must keep its 20 rows even when the selected car and the scores of players 0
        // and 7 hold the extreme value.
        EXPECT_EQ(MenuListadoClasificacion::Construir(lienzo)->matriz_textos_filas.size(), 20u);
        MenuFinanzas* finanzas = MenuFinanzas::Construir(lienzo);
        EXPECT_FALSE(finanzas->guitext_balance->text.empty()) << "with " << valor;
    }
}

}  // namespace
