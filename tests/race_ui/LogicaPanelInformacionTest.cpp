#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "race_ui/LogicaPanelInformacion.h"

TEST(LogicaPanelInformacion, AnInformationPanelHidesItself) {
    engine::Engine motor{12};
    motor.RegisterScene("Inicio", [](engine::Engine& e) { e.CreateObject("Raiz"); });
    motor.LoadScene("Inicio");
    engine::GameObject* panel = motor.CreateObject("Panel");
    panel->AddComponent<LogicaPanelInformacion>()->Desaparecer();
    EXPECT_FALSE(panel->activeSelf());
}
