#pragma once
#include "platform/Color.h"
#include "platform/SkyMaterial.h"

namespace engine {

// The scene-wide look the renderer reads every frame: ambient light, fog and sky. Scene code sets
// it when a scene starts (weather, track dressing); Reset() restores the defaults.
class RenderSettings {
public:
    enum class FogMode { Linear, Exponential, ExponentialSquared };

    static inline Color ambientLight = Color::FromRgb(108, 116, 128);
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = Color::FromRgb(190, 206, 220);
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline float fogDensity = 0.01f;
    static inline SkyMaterial skybox{};

    static void Reset() {
        ambientLight = Color::FromRgb(108, 116, 128);
        fog = false;
        fogMode = FogMode::Linear;
        fogColor = Color::FromRgb(190, 206, 220);
        fogStartDistance = 0.0f;
        fogEndDistance = 300.0f;
        fogDensity = 0.01f;
        skybox = SkyMaterial{};
    }
    // How much of a surface at `distance` is hidden by fog, 0..1 (0 with fog off).
    static float FogAmount(float distance);
};

}  // namespace engine
