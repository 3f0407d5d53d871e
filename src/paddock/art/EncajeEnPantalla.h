#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/RectTransform.h"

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
    // The object's parent in reference units, as the layout sizes it for this window and interface
    // scale; nothing without a parent laid out or a window.
    static std::optional<engine::RectTransform::Rect> SitioDelPadre(const engine::GameObject& objeto);

private:
    void Encajar();
};
