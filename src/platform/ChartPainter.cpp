/*
 * Rasterises a chart by asking the layout where each value falls and multiplying by one scale to
 * get pixels. Paint allocates the picture, wraps it in a painter and runs the helpers back to
 * front, so their order decides what stays visible. The layout must have been built from the same
 * chart: plot, ticks and swatch boxes come from it, while bars, points and colours come from the
 * chart.
 */
#include "platform/ChartPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/TexturePainter.h"

namespace engine {
namespace {
// Holds references only, so it must not outlive the Paint call that makes it. X and Y take chart
// values and give picture pixels.
struct Canvas {
    TexturePainter& painter;
    const ChartLayout& layout;
    float scale;
    float X(float v) const { return layout.X(v) * scale; }
    float Y(float v) const { return layout.Y(v) * scale; }
};

void PaintGrid(const Canvas& c, const ChartPainter::Style& style) {
    const ChartLayout::Box& p = c.layout.plot();
    float s = c.scale;
    c.painter.Block(static_cast<int>(p.x * s), static_cast<int>(p.y * s), static_cast<int>(p.width * s),
                    static_cast<int>(p.height * s), style.plot);
    for (float v : c.layout.xTicks())
        c.painter.Line(c.X(v), p.y * s, c.X(v), (p.y + p.height) * s, s, style.grid);
    for (float v : c.layout.yTicks())
        c.painter.Line(p.x * s, c.Y(v), (p.x + p.width) * s, c.Y(v), s, style.grid);
    c.painter.Line(p.x * s, p.y * s, p.x * s, (p.y + p.height) * s, 2 * s, style.axis);
    c.painter.Line(p.x * s, (p.y + p.height) * s, (p.x + p.width) * s, (p.y + p.height) * s, 2 * s,
                   style.axis);
}

void PaintBands(const Canvas& c, const Chart& chart) {
    const ChartLayout::Box& p = c.layout.plot();
    for (const Chart::Band& b : chart.bands) {
        // Both ends are cut to the plot. A band wholly outside it collapses to x1 == x0 and is
        // skipped below.
        float x0 = std::clamp(c.X(b.from), p.x * c.scale, (p.x + p.width) * c.scale);
        float x1 = std::clamp(c.X(b.to), p.x * c.scale, (p.x + p.width) * c.scale);
        if (x1 > x0)
            c.painter.Block(static_cast<int>(x0), static_cast<int>(p.y * c.scale),
                            std::max(1, static_cast<int>(x1 - x0)), static_cast<int>(p.height * c.scale),
                            b.color);
    }
}

void PaintBars(const Canvas& c, const Chart& chart) {
    // Bars grow from zero, or from the nearer end of an axis that leaves zero out: with y from 5
    // to 20, a bar of 12 spans 5 to 12.
    float zero = std::clamp(0.0f, chart.y.min, chart.y.max);
    for (const Chart::Bar& b : chart.bars) {
        float x0 = c.X(b.x + b.offset - b.width / 2), x1 = c.X(b.x + b.offset + b.width / 2);
        float y0 = c.Y(std::clamp(b.value, chart.y.min, chart.y.max)), y1 = c.Y(zero);
        // Pixels run downwards, so a value above the base already has the smaller y; one below it
        // needs the swap to keep the height positive.
        if (y0 > y1) std::swap(y0, y1);
        // At least one pixel each way, so a bar of value zero still shows as a thin line.
        c.painter.Block(static_cast<int>(x0), static_cast<int>(y0), std::max(1, static_cast<int>(x1 - x0)),
                        std::max(1, static_cast<int>(y1 - y0)), b.color);
    }
}

void PaintSeries(const Canvas& c, const Chart::Series& s) {
    float w = s.width * c.scale;
    for (std::size_t k = 1; k < s.points.size(); ++k) {
        const Chart::Point& a = s.points[k - 1];
        const Chart::Point& b = s.points[k];
        // A segment takes the colour of the point it ends at, if that point has one with any
        // alpha.
        Color colour = b.color.a > 0 ? b.color : s.color;
        c.painter.Line(c.X(a.x), c.Y(a.y), c.X(b.x), c.Y(b.y), w, colour);
    }
    float dot = std::max(w * 1.2f, 2.5f * c.scale);
    for (const Chart::Point& p : s.points) {
        Color colour = p.color.a > 0 ? p.color : s.color;
        // A lone point has no segment to show it, so it gets a dot even without a colour of its
        // own.
        if (s.points.size() == 1 || p.color.a > 0) c.painter.Circle(c.X(p.x), c.Y(p.y), dot, colour);
        if (p.marked)
            c.painter.Ring(c.X(p.x), c.Y(p.y), dot + 2 * c.scale, dot + 4.5f * c.scale, Color::White());
    }
    if (s.endsWithCross && !s.points.empty()) {
        const Chart::Point& e = s.points.back();
        float r = 7 * c.scale, x = c.X(e.x), y = c.Y(e.y);
        Color red = Color::FromRgb(235, 64, 52);
        c.painter.Line(x - r, y - r, x + r, y + r, 3 * c.scale, red);
        c.painter.Line(x - r, y + r, x + r, y - r, 3 * c.scale, red);
    }
}
}  // namespace

Texture ChartPainter::Paint(const Chart& chart, const ChartLayout& layout, float scale, const Style& style) {
    scale = std::max(scale, 0.05f);
    Texture picture(std::max(1, static_cast<int>(std::lround(layout.width() * scale))),
                    std::max(1, static_cast<int>(std::lround(layout.height() * scale))), style.background);
    TexturePainter painter(picture);
    Canvas c{painter, layout, scale};
    // The ground has to go down first, as it fills the whole plot; bands then tint the grid lines,
    // and bars and lines cover both.
    PaintGrid(c, style);
    PaintBands(c, chart);
    PaintBars(c, chart);
    for (const Chart::Series& s : chart.series)
        if (!s.focus) PaintSeries(c, s);
    for (const Chart::Series& s : chart.series)
        if (s.focus) PaintSeries(c, s);
    const auto& swatches = layout.swatches();
    // Swatch i belongs to legend entry i, and there may be fewer swatches than entries.
    for (std::size_t i = 0; i < swatches.size() && i < chart.legend.size(); ++i)
        painter.RoundedRect(swatches[i].x * scale, swatches[i].y * scale, swatches[i].width * scale,
                            swatches[i].height * scale, 2 * scale, chart.legend[i].color);
    return picture;
}

}  // namespace engine
