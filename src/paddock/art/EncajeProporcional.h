#pragma once
#include "platform/Component.h"
#include "platform/RectTransform.h"

// Shrinks one element of a layout drawn for a frame of `marco` reference units (panels in the
// corners of a scene, buttons along a bar) when its parent has less room than that, as a larger
// interface scale leaves: the element and its offset from its anchor shrink by the same factor, so
// the whole layout keeps its proportions and nothing overlaps. Where the frame fits nothing changes.
class EncajeProporcional : public engine::Component {
public:
    // Adds the fit to `objeto`, keeping its present offset as the one drawn for `marco`.
    static EncajeProporcional* Poner(engine::GameObject* objeto, engine::Vec2 marco);

    void OnEnable() override { Encajar(); }
    void Update() override { Encajar(); }
    bool LooksOnly() const override { return true; }

    engine::Vec2 marco{1920, 1080};
    engine::Vec2 posicion{};  // the offset from the anchor at full size

private:
    void Encajar();
};
