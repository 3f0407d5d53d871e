#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "MenuPrueba.h"
#include "platform/PreferenceStore.h"

namespace {

// A store typed by hand or left by an old build: every menu scene still opens and runs.
TEST(ValoresGuardadosExtremos, EveryMenuSceneOpensWhateverTheStoreHolds) {
    for (int valor : {INT_MIN, -1, 99, INT_MAX}) {
        MenuPrueba p;
        p.Catalogo();
        engine::PreferenceStore& store = engine::PreferenceStore::Current();
        for (const char* clave :
             {"Money", "CocheSeleccionado", "Idioma", "ConsejosMostrados", "NivelDesarrolloEquipo",
              "NumeroCarreraActual_Coche0", "NumeroCarreraActual_Coche2", "TexturaCarroceriaPlayerCoche0",
              "MejorasMotorDesbloqueadaCoche0", "MejorasFrenosDesbloqueadaCoche0",
              "IndicadorCampeonatoMostrado_0", "EstadoSlot_0", "ExpiracionContratoSlot_0"})
            store.SetInt(clave, valor);
        store.SetInt("IdiomaEstablecido", 1);
        for (const char* escena :
             {"EscenaPresentacion", "EscenaOpciones", "EscenaMenuPrincipal", "EscenaPilotos",
              "EscenaResultadoPartida", "EscenaIntermediaIntersticial"}) {
            p.Cargar(escena);
            p.Frames(30);
            EXPECT_EQ(p.escena(), escena) << "with " << valor;
        }
    }
}

}  // namespace
