#include "platform/RenderSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

float RenderSettings::FogAmount(float distance) {
    if (!fog) return 0.0f;
    float visible = 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            visible =
                span > 1e-6f ? (fogEndDistance - distance) / span : (distance < fogEndDistance ? 1.0f : 0.0f);
            break;
        }
        case FogMode::Exponential:
            visible = std::exp(-fogDensity * distance);
            break;
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            visible = std::exp(-d * d);
            break;
        }
    }
    return 1.0f - std::clamp(visible, 0.0f, 1.0f);
}

}  // namespace engine
