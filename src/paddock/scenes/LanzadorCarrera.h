#pragma once
#include "platform/Component.h"

// The launch scene of this build: applies the saved language and the player driver's name as the
// main menu does, prepares the selected car's next championship race as the pre-race screen does
// (restart after the 24th race, laps, the weather draw; stored difficulty, medium tyres or full wets
// for a start in the rain, and a balanced style) and opens it. It stands in for the
// presentation, menu and pre-race screens until they exist.
class LanzadorCarrera : public engine::Component {
public:
    float retardo = 0.5f;

    void Start() override;

    // The preparation on its own, so tools and tests can share it.
    static void PrepararSiguienteCarrera();
};
