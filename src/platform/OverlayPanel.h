#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace engine {

// A full-screen panel a platform service lays over the scene. `onGone` runs once, whether the panel
// closes on its timer, is closed by its owner, or goes with its scene.
class OverlayPanel : public Component {
public:
    float closeAfter = 0;  // seconds of game time; 0 stays until closed
    std::function<void()> onGone;

    void Start() override;
    void OnDestroy() override;
    void Close();

private:
    Routine CloseLater();
    void Finish();
};

}  // namespace engine
