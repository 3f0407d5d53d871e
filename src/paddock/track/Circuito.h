#pragma once
#include "platform/Component.h"
#include "track/CircuitoArchivo.h"

// Sits on the root object of a loaded circuit and keeps the file's data, so the minimap, the scene
// dressing and the tools can read the road without going back to the file.
class Circuito : public engine::Component {
public:
    CircuitoArchivo archivo;
};
