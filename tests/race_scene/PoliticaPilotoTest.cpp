#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "career/DatosGenerales.h"
#include "race/Coche.h"
#include "sim/PoliticaPiloto.h"

namespace {

// The test race with the automatic policy playing after every frame (the fixture's own policy only
// closes panels).
class PoliticaAutomaticaPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
        escena_.Cargar(false, 20);
    }
    void TearDown() override { DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar; }
    void Segundos(float segundos) {
        for (int i = 0; i < static_cast<int>(segundos * 60.0f); ++i) {
            escena_.Paso();
            politica_.Aplicar(escena_.motor());
        }
    }

    EscenaCarreraPrueba escena_;
    PoliticaPiloto politica_{true};
};

}  // namespace

TEST_F(PoliticaAutomaticaPrueba, AlivianElEstiloMientrasLuceElAvisoDeMotorYLoRecuperaAlApagarse) {
    Coche& player = escena_.coche(0);
    Segundos(10.0f);
    ASSERT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar);
    player.estado_motor = 9.5f;  // the aggressive style has worn the engine down to the warning
    Segundos(0.1f);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::equilibrado);
    float motor = player.estado_motor;
    Segundos(60.0f);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::equilibrado)
        << "the warning is still lit";
    EXPECT_FLOAT_EQ(player.estado_motor, motor) << "the gentler style no longer wears the engine";
    EXPECT_FALSE(player.fallo_motor);
    player.estado_motor = 100.0f;  // repaired
    Segundos(0.1f);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar) << "back to the chosen style";
}

TEST(PoliticaPiloto, NeumaticoSecoParaElResto) {
    // At 75 s a lap a set lasts (90 points of wear) 3.0 laps on super-softs in the aggressive style,
    // 3.33 on softs, 3.75 on mediums and 4.29 on hards.
    const struct {
        float vueltas;
        float desgaste_propio;
        TipoConduccion conduccion;
        TipoNeumatico esperado;
    } casos[] = {
        {0.5f, 0.0f, TipoConduccion::apretar, TipoNeumatico::super_blandos},
        {2.5f, 0.0f, TipoConduccion::apretar, TipoNeumatico::super_blandos},
        {3.5f, 0.0f, TipoConduccion::apretar, TipoNeumatico::medios},
        {4.0f, 0.0f, TipoConduccion::apretar, TipoNeumatico::duros},
        {5.9f, 0.0f, TipoConduccion::apretar, TipoNeumatico::super_blandos},  // two sets either way
        {6.9f, 0.0f, TipoConduccion::apretar, TipoNeumatico::medios},
        {3.5f, 0.0f, TipoConduccion::conservador, TipoNeumatico::blandos},
        {3.5f, 0.5f, TipoConduccion::apretar, TipoNeumatico::super_blandos},  // even hards need two sets
    };
    for (const auto& c : casos)
        EXPECT_EQ(PoliticaPiloto::NeumaticoSecoParaElResto(c.vueltas, 75.0f, c.desgaste_propio, c.conduccion),
                  c.esperado)
            << c.vueltas << " laps, " << c.desgaste_propio << " own wear, style "
            << static_cast<int>(c.conduccion);
}
