#include "scenes/LogicaPanelValidacion.h"

#include <gtest/gtest.h>

#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

// The payment panel charges only what the money covers: at the exact price the money goes to 0, one
// unit short nothing is charged and the information panel opens instead.
TEST(LogicaPanelValidacion, ChargesThePriceOnlyWhenTheMoneyCoversIt) {
    const struct {
        int dinero;
        int dinero_despues;
        bool informacion;
    } casos[] = {{5000, 0, false}, {4999, 4999, true}, {12000, 7000, false}};
    for (const auto& caso : casos) {
        MenuPrueba p;
        engine::GameObject* informacion = nullptr;
        LogicaPanelValidacion* panel = nullptr;
        p.Escena("Prueba", [&](engine::Engine& e) {
            informacion = e.CreateObject("PanelInformacion");
            informacion->SetActive(false);
            panel = e.CreateObject("PanelValidacion")->AddComponent<LogicaPanelValidacion>();
            panel->coste_contratacion = 5000;
            panel->panel_informacion = informacion;
        });
        p.Cargar("Prueba");
        DatosGenerales::SetDinero(caso.dinero);
        panel->BotonContratar();
        EXPECT_EQ(DatosGenerales::GetDinero(), caso.dinero_despues) << caso.dinero;
        EXPECT_EQ(informacion->activeSelf(), caso.informacion) << caso.dinero;
        panel->BotonCancelar();
        EXPECT_EQ(DatosGenerales::GetDinero(), caso.dinero_despues) << "cancel charges nothing";
    }
}
