#pragma once
#include "platform/Component.h"

// The trophy of the end-of-championship panel: shown when the championship just finished was won.
class GestionadorTrofeosCampeonatoGanado : public engine::Component {
public:
    engine::GameObject* trofeo = nullptr;

    void Start() override;
};
