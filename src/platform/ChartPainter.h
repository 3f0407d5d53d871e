#pragma once
#include "platform/Chart.h"
#include "platform/ChartLayout.h"
#include "platform/Texture.h"

namespace engine {

// Paints a laid-out chart, `scale` pixels per layout unit: the plot's ground, the shaded bands, the
// grid at the ticks, the bars, the lines (the focus series last and on top) with their rings and
// end crosses, and the legend swatches. The labels are left to whoever shows the picture.
class ChartPainter {
public:
    struct Style {
        Color background = Color::FromRgb(18, 24, 36);
        Color plot = Color::FromRgb(26, 34, 50);
        Color grid = Color::FromRgb(60, 70, 90);
        Color axis = Color::FromRgb(170, 176, 190);
    };
    static Texture Paint(const Chart& chart, const ChartLayout& layout, float scale, const Style& style);
    static Texture Paint(const Chart& chart, const ChartLayout& layout, float scale) {
        return Paint(chart, layout, scale, Style{});
    }
};

}  // namespace engine
