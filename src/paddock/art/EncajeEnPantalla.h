#pragma once
#include "platform/Component.h"

// Shrinks a panel drawn for the 1920x1080 reference frame, about its own centre, so that it stays
// whole inside its parent when the window or a larger interface scale leaves less room than it was
// drawn for. Where it fits it keeps its size.
class EncajeEnPantalla : public engine::Component {
public:
    void OnEnable() override { Encajar(); }
    void Update() override { Encajar(); }
    bool LooksOnly() const override { return true; }

    // The factor that fits a box of `ancho` x `alto` into one of `ancho_sitio` x `alto_sitio` (at most 1).
    static float Factor(float ancho, float alto, float ancho_sitio, float alto_sitio);

private:
    void Encajar();
};
