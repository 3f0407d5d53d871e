#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "race/Coche.h"
#include "race/EstrategiaIA.h"
#include "race/Neumaticos.h"

namespace {
using N = TipoNeumatico;

bool EsLluvia(N n) {
    return n == N::lluvia_intermedios || n == N::lluvia_extrema;
}

// The starting compounds in the real race scene, where the weather copies the plan when it is created
// and the strategies choose at their scene start.

TEST(EstrategiaIAEnCarrera, ARaceThatStartsInTheRainStartsTheFieldOnRainTyres) {
    EscenaCarreraPrueba escena(3);
    DatosGenerales::clima = Clima::lluvioso;
    DatosGenerales::lloviendo = true;
    DatosGenerales::duracion_lluvia = 300.0f;
    DatosGenerales::porcentaje_pista_mojada = 50.0f;
    escena.Cargar(false, 5);
    for (int i = 1; i < 20; ++i) {
        const Coche& coche = escena.coche(i);
        EXPECT_TRUE(EsLluvia(coche.script_neumaticos->GetNeumaticosMontados())) << "car " << i;
        EXPECT_TRUE(EsLluvia(coche.script_estrategia_ia->GetNeumaticosAMontarEnProximaParadaIA()))
            << "car " << i;
    }
    EXPECT_EQ(escena.coche(0).script_neumaticos->GetNeumaticosMontados(),
              DatosCoches::neumaticos_seleccionados)
        << "the player's compound is the one chosen before the race";
}

}  // namespace
