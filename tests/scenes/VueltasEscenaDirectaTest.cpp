// A race entered without the pre-race scene (a scene opened by name, a tool) runs the laps of the
// circuit it was built on, whatever race the career stands at.
#include <gtest/gtest.h>

#include "MenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "scenes/CatalogoEscenas.h"

namespace {

TEST(VueltasEscenaDirecta, ARaceSceneOpenedByNameRunsItsCircuitsLaps) {
    const struct {
        int coche;
        const char* escena;
        int vueltas;
    } casos[] = {
        {0, "EscenaJuego_8", 6},   // Monaco, classic calendar
        {1, "EscenaJuego_8", 9},   // the endurance car runs half as many again
        {2, "EscenaJuego_30", 7},  // Monaco, 2022 calendar
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escena);
        MenuPrueba p(11);
        p.Catalogo();
        DatosGenerales::modo = TipoModo::carrera;
        DatosCoches::SetCocheSeleccionado(caso.coche);
        DatosGenerales::SetCarreraActual(0, caso.coche);  // the career stands at its first race
        DatosGenerales::numero_vueltas_circuito = 10;
        CatalogoEscenas::PrepararEscenaDirecta();
        p.Cargar(caso.escena);
        p.Frames(2);
        EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, caso.vueltas);
        auto* lap = p.motor().Find("CanvasCarrera/HUD/Lap")->GetComponent<engine::Text>();
        EXPECT_EQ(lap->text, "Lap: 1 | " + std::to_string(caso.vueltas));
    }
}

}  // namespace
