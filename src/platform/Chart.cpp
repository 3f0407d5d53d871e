#include "platform/Chart.h"

#include <cmath>
#include <cstdio>

namespace engine {

bool Chart::empty() const {
    for (const Series& s : series)
        if (!s.points.empty()) return false;
    return bars.empty();
}

std::string Chart::Format(const Axis& axis, float value) const {
    if (axis.format) return axis.format(value);
    char text[32];
    if (std::fabs(value - std::round(value)) < 1e-4f)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(std::lround(value)));
    else
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string Chart::Tooltip(int series_index, int point_index) const {
    if (series_index < 0 || series_index >= static_cast<int>(series.size())) return {};
    const Series& s = series[static_cast<std::size_t>(series_index)];
    if (point_index < 0 || point_index >= static_cast<int>(s.points.size())) return {};
    if (tooltip) return tooltip(series_index, point_index);
    const Point& p = s.points[static_cast<std::size_t>(point_index)];
    return s.name + "\n" + x.title + " " + Format(x, p.x) + "\n" + y.title + " " + Format(y, p.y);
}

}  // namespace engine
