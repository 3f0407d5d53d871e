/*
 * Loads a race and rebuilds each car's tyre wear rate from its parts, then compares the sum with
 * the `desgaste_neumaticos` the scene computed at start. `DesgasteBase` supplies the share of
 * compound and driving style, and the modifiers are added on top.
 */
#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "race/Coche.h"
#include "race/Neumaticos.h"

// In the real race scene every car's rate is computed from its own style and compound once all the
// car's components have started, whatever their order.

namespace {

TEST(NeumaticosEnCarrera, EveryCarsRateFollowsItsCompoundStyleAndThePlayersSetup) {
    EscenaCarreraPrueba escena(13);
    escena.Cargar(false, 5);
    const Coche& player = escena.coche(0);
    const Neumaticos& suyos = *player.script_neumaticos;
    EXPECT_EQ(suyos.GetNeumaticosMontados(), DatosCoches::neumaticos_seleccionados);
    EXPECT_NEAR(
        suyos.desgaste_neumaticos,
        Neumaticos::DesgasteBase(suyos.neumaticos_montados, DatosGenerales::conduccion_seleccionada, true) +
            suyos.modificador_carrera_desgaste + player.modificador_desgaste_neumaticos +
            suyos.parametro_habilidad_piloto_desgaste,
        1e-5f);
    // A computer car takes its style from its own `Coche`, but the setup modifier in its sum is
    // the player's. Unlike the player's sum, this one has no driver skill term.
    for (int i = 1; i < 20; ++i) {
        const Coche& coche = escena.coche(i);
        const Neumaticos& n = *coche.script_neumaticos;
        EXPECT_EQ(n.conduccion_seleccionada, coche.conduccion_seleccionada_ia) << "car " << i;
        EXPECT_NEAR(n.desgaste_neumaticos,
                    Neumaticos::DesgasteBase(n.neumaticos_montados, coche.conduccion_seleccionada_ia, true) +
                        player.modificador_desgaste_neumaticos + n.modificador_carrera_desgaste,
                    1e-5f)
            << "car " << i;
    }
}

}  // namespace
