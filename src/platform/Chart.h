#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"

namespace engine {

// A line-and-bar chart as data: what ChartLayout places, ChartPainter paints and ChartView shows.
// Values are in the chart's own units (laps, places, seconds, money).
struct Chart {
    struct Point {
        float x = 0, y = 0;
        bool marked = false;           // drawn with a ring (a pit stop, a setup change)
        Color color = Color::Clear();  // clear: the series' colour
    };
    struct Series {
        std::string name;
        std::vector<Point> points;
        Color color = Color::White();
        float width = 2;             // line width in layout units
        bool endsWithCross = false;  // the line stops for good (a retirement)
        bool focus = false;          // the series the keyboard cursor walks along; drawn last
    };
    struct Bar {
        float x = 0, value = 0;
        float offset = 0;  // the bar's centre from x, in x units (bars side by side)
        float width = 0.3f;
        Color color = Color::White();
    };
    // A shaded stretch of the x axis (rain laps).
    struct Band {
        float from = 0, to = 0;
        Color color = Color::White();
    };
    struct Axis {
        std::string title;
        float min = 0, max = 1;
        bool inverted = false;                     // the top is min (places: first at the top)
        float minimumStep = 0;                     // ticks never closer than this (whole laps: 1)
        bool ticksFromMin = false;                 // ticks counted from min (places 1, 3, 5...), not from 0
        std::function<std::string(float)> format;  // tick labels; plain numbers when empty
    };
    struct LegendEntry {
        std::string text;
        Color color = Color::White();
    };

    Axis x, y;
    std::vector<Series> series;
    std::vector<Bar> bars;
    std::vector<Band> bands;
    std::vector<LegendEntry> legend;
    // Shown over an empty plot.
    std::string emptyText;
    // The tooltip of a point (series, index); the point's coordinates when empty.
    std::function<std::string(int, int)> tooltip;

    bool empty() const;
    std::string Format(const Axis& axis, float value) const;
    std::string Tooltip(int series_index, int point_index) const;
};

}  // namespace engine
