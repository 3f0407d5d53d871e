#include <gtest/gtest.h>

#include "EscenaCarreraPrueba.h"
#include "platform/KeyBindings.h"
#include "race/ControlCocheUsuario.h"

// The window's shortcuts reach the race's own buttons: Escape closes the start reminder (and
// otherwise pauses), P calls the pit stop, 1-3 pick the lanes.
TEST(TeclasCarrera, LosAtajosPulsanLosBotonesDeLaCarrera) {
    EscenaCarreraPrueba carrera;
    carrera.Cargar();
    engine::Engine& motor = carrera.motor();
    // Run until the start reminder pauses the race.
    for (int i = 0; i < 60 * 20 && motor.clock().timeScale() != 0; ++i) motor.Step();
    ASSERT_EQ(motor.clock().timeScale(), 0) << "the start reminder should have paused the race";
    EXPECT_TRUE(engine::KeyBindings::Trigger(motor, "Escape"));
    EXPECT_EQ(motor.clock().timeScale(), 1) << "Escape closes the open panel";
    motor.Step();

    auto* control = motor.Find("GameLogic")->GetComponent<ControlCocheUsuario>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(engine::KeyBindings::Trigger(motor, "P"));
    EXPECT_TRUE(control->boton_ir_a_boxes_activado);

    EXPECT_TRUE(engine::KeyBindings::Trigger(motor, "3"));
    EXPECT_TRUE(engine::KeyBindings::Trigger(motor, "1"));

    EXPECT_TRUE(engine::KeyBindings::Trigger(motor, "Escape"));
    EXPECT_EQ(motor.clock().timeScale(), 0) << "with nothing open, Escape pauses";
}
