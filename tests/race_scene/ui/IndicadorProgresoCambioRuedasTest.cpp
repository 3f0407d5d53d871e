/*
 * Checks two timed displays by counting frames at 60 per second: the progress indicator of a tyre
 * stop, and the results list that reveals its rows at intervals. The indicator runs in the full
 * race scene and takes its length from the player's car when Iniciar is called. The list runs in a
 * small scene of its own, where the game mode decides whether anything is revealed and the money
 * callback follows the last row.
 */
#include <gtest/gtest.h>

#include "CarreraGUIPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race_ui/IndicadorProgresoCambioRuedas.h"
#include "race_ui/ListadoResumenCarrera.h"

namespace {

TEST(IndicadorProgresoCambioRuedasTest, AFourSecondStopFillsInFourSecondsAndHidesAFractionLater) {
    CarreraGUIPrueba c;
    c.Cargar();
    engine::GameObject* objeto = c.motor().FindAny("IndicadorProgresoCambioNeumaticos");
    ASSERT_NE(objeto, nullptr);
    EXPECT_FALSE(objeto->activeSelf()) << "the car hides it when the race starts";
    auto* indicador = objeto->GetComponent<IndicadorProgresoCambioRuedas>();
    // The stop length has to be in place before Iniciar, which derives the speed from it: 100 %
    // over 4 s gives 25 % per second.
    c.coche(0).tiempo_parada = 4.0f;
    objeto->SetActive(true);
    indicador->Iniciar();
    EXPECT_FLOAT_EQ(indicador->velocidad_progreso, 25.0f);
    c.Frames(120);
    EXPECT_EQ(indicador->guitexture_progreso->sprite, "Iconos/Progreso_50");
    EXPECT_EQ(indicador->texto_tiempo->text, "2\nsec");
    // 238 frames are 3.97 s, and at 25 % per second that is 99.2 %, shown as 99.
    c.Frames(118);
    EXPECT_EQ(indicador->guitexture_progreso->sprite, "Iconos/Progreso_99");
    // Index 100 comes at 4 s (frame 240, or the next one as the frame times add up), and the
    // indicator hides itself once past 101 %, at 4.04 s.
    int frames = 238;
    // The cap of 300 frames ends the loop if the last sprite never comes; the range checks below
    // then fail instead of the test hanging.
    while (objeto->activeSelf() && indicador->guitexture_progreso->sprite != "Iconos/Progreso_100" &&
           frames < 300) {
        c.Frames(1);
        ++frames;
    }
    EXPECT_GE(frames, 240);
    EXPECT_LE(frames, 241);
    EXPECT_EQ(indicador->texto_tiempo->text, "4\nsec");
    while (objeto->activeSelf() && frames < 300) {
        c.Frames(1);
        ++frames;
    }
    // 101 % at 25 % per second takes 4.04 s, or 242.4 frames. The range leaves room for rounding
    // in the summed frame times.
    EXPECT_GE(frames, 242);
    EXPECT_LE(frames, 244);
    EXPECT_TRUE(indicador->progreso_finalizado);
}

TEST(IndicadorProgresoCambioRuedasTest, TheCounterShowsTenthsAndThePausedStopWaits) {
    CarreraGUIPrueba c;
    c.Cargar();
    engine::GameObject* objeto = c.motor().FindAny("IndicadorProgresoCambioNeumaticos");
    auto* indicador = objeto->GetComponent<IndicadorProgresoCambioRuedas>();
    c.coche(0).tiempo_parada = 8.0f;
    objeto->SetActive(true);
    indicador->Iniciar();
    engine::Time::SetTimeScale(0.0f);  // the tyre menu is open
    c.Frames(100);
    EXPECT_EQ(indicador->progreso, 0.0f);
    engine::Time::SetTimeScale(1.0f);
    // 139 frames are 2.32 s, shown as 2.3. The 100 paused frames would have made it about 4 s had
    // they counted.
    c.Frames(139);
    EXPECT_EQ(indicador->texto_tiempo->text, "2.3\nsec");
    c.coche(0).tiempo_parada = 0.0f;
    indicador->Iniciar();
    EXPECT_FLOAT_EQ(indicador->tiempo_parada, 0.1f) << "a stop without a length runs as a tenth of a second";
    // With a tenth of a second the speed is 1000 % per second, so 101 % is passed after 6.06
    // frames and eight are enough to hide it.
    c.Frames(8);
    EXPECT_FALSE(objeto->activeSelf());
}

class ListadoResumenCarreraTest : public ::testing::Test {
protected:
    // Builds a list with the given number of rows and half a second between them. The scene
    // builder stores the list through a reference to a local, so the scene must be loaded before
    // this returns. No step has run yet, which lets a test attach its callback first.
    ListadoResumenCarrera* Crear(int filas) {
        ListadoResumenCarrera* creado = nullptr;
        motor_.RegisterScene("Resultado", [&creado, filas](engine::Engine& e) {
            auto* listado = e.CreateObject("Listado")->AddComponent<ListadoResumenCarrera>();
            listado->retardo = 0.5f;
            for (int i = 0; i < filas; ++i) listado->array_lista_elementos.push_back(e.CreateObject("Fila"));
            creado = listado;
        });
        motor_.LoadScene("Resultado");
        return creado;
    }
    int Visibles(const ListadoResumenCarrera& l) const {
        int n = 0;
        for (auto* f : l.array_lista_elementos) n += f->activeSelf() ? 1 : 0;
        return n;
    }
    // The mode is static and outlives the test, so the training case must not leave it changed for
    // later tests.
    void TearDown() override { DatosGenerales::modo = TipoModo::carrera; }

    engine::Engine motor_{6};
};

TEST_F(ListadoResumenCarreraTest, RowsAppearOneByOneThenTheMoneyCounts) {
    DatosGenerales::modo = TipoModo::carrera;
    ListadoResumenCarrera* l = Crear(3);
    std::vector<bool> dinero;
    l->script_hud_dinero = [&dinero](bool b) { dinero.push_back(b); };
    motor_.Step();
    EXPECT_EQ(Visibles(*l), 0);
    // The first step starts the wait and 30 more complete it: nothing shows after step 30, and the
    // rows appear at steps 31, 61 and 91.
    for (int i = 0; i < 29; ++i) motor_.Step();
    EXPECT_EQ(Visibles(*l), 0);
    motor_.Step();
    EXPECT_EQ(Visibles(*l), 1);
    for (int i = 0; i < 30; ++i) motor_.Step();
    EXPECT_EQ(Visibles(*l), 2);
    EXPECT_TRUE(dinero.empty());
    for (int i = 0; i < 30; ++i) motor_.Step();
    EXPECT_EQ(Visibles(*l), 3);
    // The callback comes in the same step as the third row, once and with true.
    EXPECT_EQ(dinero, std::vector<bool>{true});
}

TEST_F(ListadoResumenCarreraTest, TrainingShowsNothingAndNeverCountsMoney) {
    DatosGenerales::modo = TipoModo::entrenamiento;
    ListadoResumenCarrera* l = Crear(3);
    bool dinero = false;
    l->script_hud_dinero = [&dinero](bool) { dinero = true; };
    // 300 steps are well past the 91 that three rows need in a championship race, so a late reveal
    // or money count would show.
    for (int i = 0; i < 300; ++i) motor_.Step();
    EXPECT_EQ(Visibles(*l), 3) << "rows stay as placed";
    EXPECT_FALSE(dinero);
}

}  // namespace
