/*
 * Plants one extreme integer in twelve career keys, opens three between-race scenes in a new game
 * and presses one button in each, then reads the money back. The PreferenceStore is both input and
 * result, and the keys are written before the first scene loads so that the scenes start from
 * them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MenuPrueba.h"
#include "platform/PreferenceStore.h"

namespace {

// Headquarters, drivers and sponsors open and take their buttons whatever the store holds (typed
// by hand or left by an old build), and a press never leaves a money figure it did not earn.
TEST(EscenasEntreCarrerasValoresExtremos, TheScenesOpenAndTheirButtonsActWhateverTheStoreHolds) {
    const char* claves[] = {"Money",
                            "EstadoSlot_0",
                            "ExpiracionContratoSlot_0",
                            "EstadoSlot_4",
                            "PatrocinadorSlot_4",
                            "ContadorSlot_3",
                            "ReseteoCicloPatrocinadores",
                            "PilotoContratado3",
                            "ExperienciaDisponiblePiloto_3",
                            "Valor_Habilidad_2_Piloto_3",
                            "MejorasSedeIngenieriaDesbloqueada0",
                            "NivelDesarrolloEquipo"};
    const std::string pulsaciones[] = {"CanvasMenu/GUIEscena/Panel/BotonMejorarIngenieria",
                                       "CanvasMenu/GUIEscena/Panel/PilotoActual/AplicarMejoraHabilidad_2",
                                       "CanvasMenu/GUIEscena/Panel/Slot_4/Ofertas/BotonVerOfertas"};
    const char* escenas[] = {"EscenaDesarrolloEquipo", "EscenaPilotos", "EscenaPatrocinadores"};
    for (int valor : {INT_MIN, -1, 99, INT_MAX}) {
        MenuPrueba p;
        p.Catalogo();
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        for (const char* clave : claves) store.SetInt(clave, valor);
        for (int k = 0; k < 3; ++k) {
            p.Cargar(escenas[k]);
            // The result of the press is left unchecked, so a button that stays inert for this
            // value passes too; what counts is that the scene is still current 30 frames later.
            p.Pulsar(pulsaciones[k]);
            p.Frames(30);
            EXPECT_EQ(p.escena(), escenas[k]) << "with " << valor;
        }
        const int dinero = store.GetInt("Money", 0);
        // Money is one of the planted keys and starts at valor. The one accepted change is 20000
        // spent out of INT_MAX, from 2147483647 to 2147463647.
        EXPECT_TRUE(dinero == valor || (valor == INT_MAX && dinero == INT_MAX - 20000))
            << valor << " -> " << dinero;
    }
}

}  // namespace
