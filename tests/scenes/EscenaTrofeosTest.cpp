#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "achievements/GestionadorTrofeosCampeonatoGanado.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/TrofeoCampeonatoGanado.h"

namespace {

int TrofeosVisibles(MenuPrueba& p) {
    int n = 0;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* t = p.motor().FindAny("Vitrina/Trofeo_" + std::to_string(i));
        if (t && t->activeInHierarchy()) ++n;
    }
    return n;
}

TEST(EscenaTrofeos, TheCabinetHoldsTheSelectedCarsTitles) {
    MenuPrueba p;
    p.Catalogo();
    DatosEstadisticos::SetCampeonatosGanados(3, 2);
    DatosEstadisticos::SetCampeonatosGanados(20, 0);
    DatosCoches::SetCocheSeleccionado(2);
    p.Cargar("EscenaTrofeos");
    EXPECT_EQ(TrofeosVisibles(p), 3);
    EXPECT_NE(p.motor().FindAny("Coches"), nullptr);
    DatosCoches::SetCocheSeleccionado(0);
    p.Cargar("EscenaTrofeos");
    EXPECT_EQ(TrofeosVisibles(p), 12) << "more titles than places fill every place";
    DatosCoches::SetCocheSeleccionado(1);
    p.Cargar("EscenaTrofeos");
    EXPECT_EQ(TrofeosVisibles(p), 0);
}

TEST(TrofeoCampeonatoGanado, ShownWithItsPanelAfterATitle) {
    for (bool ganado : {false, true}) {
        MenuPrueba p;
        p.Escena("Final", [](engine::Engine& e) {
            MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {"Final", true, false});
            engine::GameObject* panel = e.CreateObject("MenuFinalCampeonato", marco.lienzo);
            TrofeoCampeonatoGanado::Construir(panel);
            panel->SetActive(false);
        });
        DatosGenerales::campeonato_ganado = ganado;
        p.Cargar("Final");
        engine::GameObject* trofeo =
            p.motor().FindAny("CanvasMenu/MenuFinalCampeonato/TrofeoCampeonatoGanado");
        ASSERT_NE(trofeo, nullptr);
        EXPECT_EQ(trofeo->activeSelf(), ganado);
        EXPECT_FALSE(trofeo->activeInHierarchy()) << "hidden while its panel is";
        p.motor().FindAny("CanvasMenu/MenuFinalCampeonato")->SetActive(true);
        EXPECT_EQ(trofeo->activeInHierarchy(), ganado);
    }
    DatosGenerales::campeonato_ganado = false;
}

}  // namespace
