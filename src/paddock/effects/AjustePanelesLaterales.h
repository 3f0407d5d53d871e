#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/RectTransform.h"

// On screens twice as wide as tall or wider, moves the side panels outward so they hug the edges.
class AjustePanelesLaterales : public engine::Component {
public:
    engine::RectTransform* panel_referencia = nullptr;
    std::vector<engine::RectTransform*> array_paneles_ajuste;
    int r = 0;
    float factor = 1.0f;

    void Awake() override;
    void Start() override;
};
