/*
 * Picks a round step wide enough for the asked spacing, then walks the axis by it, up to 1000
 * ticks.
 */
#include "platform/ChartTicks.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ChartTicks::Step(float min, float max, float length, float spacing, float minimum_step) {
    float range = max - min;
    if (!(range > 0) || !(length > 0)) return 0;
    float most = std::max(1.0f, std::floor(length / std::max(spacing, 1e-3f)));
    float raw = std::max(range / most, minimum_step);
    float power = std::pow(10.0f, std::floor(std::log10(raw)));
    // Range 70 over length 500 at spacing 100 allows 5 steps: raw is 14, power 10, so 10 is too
    // small and 20 is returned.
    for (float m : {1.0f, 2.0f, 5.0f, 10.0f})
        if (m * power >= raw * 0.9999f) return m * power;
    return 10.0f * power;
}

std::vector<float> ChartTicks::Make(float min, float max, float length, float spacing, float minimum_step,
                                    bool from_min) {
    float step = Step(min, max, length, spacing, minimum_step);
    if (step <= 0) return {min};
    std::vector<float> ticks;
    if (from_min) {
        for (float v = min; v <= max + step * 1e-4f && ticks.size() < 1000; v += step) ticks.push_back(v);
        return ticks;
    }
    // Multiplying k by the step keeps rounding errors from adding up; the slack keeps ticks that
    // fall on either end.
    for (float k = std::ceil(min / step - 1e-4f); k * step <= max + step * 1e-4f && ticks.size() < 1000; ++k)
        ticks.push_back(k * step);
    return ticks;
}

}  // namespace engine
