#pragma once
#include "platform/Component.h"

// Removes the authoring marker ("Sphere") that every laid node carries, when the scene starts.
class EliminarEsferaWaypoint : public engine::Component {
public:
    static constexpr const char* kNombreMarcador = "Sphere";
    void Start() override;
};
