#pragma once
#include <vector>

namespace engine {

// Where an axis puts its ticks: steps of 1, 2 or 5 times a power of ten, as few as it takes for
// neighbouring ticks to stand `spacing` apart over an axis `length` long, so their labels never
// overlap however long the axis runs.
class ChartTicks {
public:
    // With `from_min` the ticks start at min itself rather than at a multiple of the step.
    static std::vector<float> Make(float min, float max, float length, float spacing, float minimum_step = 0,
                                   bool from_min = false);
    // The step Make uses.
    static float Step(float min, float max, float length, float spacing, float minimum_step = 0);
};

}  // namespace engine
