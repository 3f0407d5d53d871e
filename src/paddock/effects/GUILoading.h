#pragma once
#include "platform/Component.h"

// A loading message that writes itself in the language in force.
class GUILoading : public engine::Component {
public:
    void Start() override;
};
