#include "platform/ChartLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ChartTicks.h"

namespace engine {
namespace {
constexpr float kGap = 0.5f;  // in font sizes
}

ChartLayout::ChartLayout(const Chart& chart, float width, float height, float font_size, float char_width)
    : width_(std::max(width, 1.0f)),
      height_(std::max(height, 1.0f)),
      font_size_(std::max(font_size, 1.0f)),
      char_width_(std::max(char_width, 0.5f)),
      x_axis_(chart.x),
      y_axis_(chart.y) {
    if (!(x_axis_.max > x_axis_.min)) x_axis_.max = x_axis_.min + 1;
    if (!(y_axis_.max > y_axis_.min)) y_axis_.max = y_axis_.min + 1;
    float line = font_size_ * 1.3f;
    // The y labels' widest text sets the left margin; the axis titles take a line each.
    float widest = 0;
    for (float v : {y_axis_.min, y_axis_.max, (y_axis_.min + y_axis_.max) / 2})
        widest = std::max(widest, TextWidth(chart.Format(y_axis_, v)));
    float pad = font_size_ * kGap;
    float left = pad + widest + font_size_ * kGap * 2;
    // The y title's line stands clear of the top tick's label; the x labels clear of the lowest
    // y label, the x title under them.
    float top = pad + line * 1.5f + font_size_ * kGap;
    float bottom = pad + line * 2 + font_size_ * 0.9f;
    float right = width_ - pad;
    plot_ = {left, top, 1.0f, std::max(height_ - top - bottom, 1.0f)};
    PlaceLegend(chart, right);
    plot_.width = std::max(right - left - font_size_, 1.0f);
    PlaceTicks(chart);
    labels_.push_back({{pad, pad, TextWidth(y_axis_.title), line}, y_axis_.title, Align::Left});
    float title_width = TextWidth(x_axis_.title);
    labels_.push_back({{plot_.x + (plot_.width - title_width) / 2, height_ - pad - line, title_width, line},
                       x_axis_.title,
                       Align::Center});
}

float ChartLayout::TextWidth(const std::string& text) const {
    std::size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    return static_cast<float>(characters) * char_width_;
}

// A column of swatches and names at the right, as many as fit the height; the plot keeps at least
// two thirds of the width.
void ChartLayout::PlaceLegend(const Chart& chart, float& right) {
    if (chart.legend.empty()) return;
    float line = font_size_ * 1.3f;
    float widest = 0;
    for (const Chart::LegendEntry& e : chart.legend) widest = std::max(widest, TextWidth(e.text));
    float swatch = font_size_ * 0.8f;
    float column = std::min(widest + swatch + font_size_ * kGap * 3, width_ / 3);
    right -= column;
    int rows = static_cast<int>(plot_.height / line);
    for (int i = 0; i < static_cast<int>(chart.legend.size()) && i < rows; ++i) {
        float y = plot_.y + static_cast<float>(i) * line;
        swatches_.push_back({right + font_size_ * kGap, y + (line - swatch) / 2, swatch, swatch});
        float x = right + font_size_ * kGap * 2 + swatch;
        labels_.push_back(
            {{x, y, width_ - x, line}, chart.legend[static_cast<std::size_t>(i)].text, Align::Left});
    }
}

void ChartLayout::PlaceTicks(const Chart& chart) {
    float line = font_size_ * 1.3f;
    float widest = 0;
    for (float v : {x_axis_.min, x_axis_.max, (x_axis_.min + x_axis_.max) / 2})
        widest = std::max(widest, TextWidth(chart.Format(x_axis_, v)));
    x_ticks_ =
        ChartTicks::Make(x_axis_.min, x_axis_.max, plot_.width, widest + font_size_, x_axis_.minimumStep);
    // A label between the ends may be wider than theirs: space by the widest actually shown.
    float shown = widest;
    for (float v : x_ticks_) shown = std::max(shown, TextWidth(chart.Format(x_axis_, v)));
    if (shown > widest)
        x_ticks_ =
            ChartTicks::Make(x_axis_.min, x_axis_.max, plot_.width, shown + font_size_, x_axis_.minimumStep);
    y_ticks_ = ChartTicks::Make(y_axis_.min, y_axis_.max, plot_.height, line * 1.2f, y_axis_.minimumStep,
                                y_axis_.ticksFromMin);
    for (float v : x_ticks_) {
        std::string text = chart.Format(x_axis_, v);
        float w = TextWidth(text);
        labels_.push_back(
            {{X(v) - w / 2, plot_.y + plot_.height + font_size_ * 0.7f, w, line}, text, Align::Center});
    }
    for (float v : y_ticks_) {
        std::string text = chart.Format(y_axis_, v);
        float w = TextWidth(text);
        labels_.push_back({{plot_.x - font_size_ * kGap - w, Y(v) - line / 2, w, line}, text, Align::Right});
    }
}

float ChartLayout::X(float value) const {
    return plot_.x + (value - x_axis_.min) / (x_axis_.max - x_axis_.min) * plot_.width;
}

float ChartLayout::Y(float value) const {
    float t = (value - y_axis_.min) / (y_axis_.max - y_axis_.min);
    return y_axis_.inverted ? plot_.y + t * plot_.height : plot_.y + (1 - t) * plot_.height;
}

bool ChartLayout::Nearest(const Chart& chart, float px, float py, float reach, int& series,
                          int& point) const {
    float best = reach * reach;
    bool found = false;
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const auto& points = chart.series[s].points;
        for (std::size_t k = 0; k < points.size(); ++k) {
            float dx = X(points[k].x) - px, dy = Y(points[k].y) - py;
            // The focus series wins a tie, so the player's point comes first where lines cross.
            float d = dx * dx + dy * dy - (chart.series[s].focus ? 1e-3f : 0);
            if (d < best) {
                best = d;
                series = static_cast<int>(s);
                point = static_cast<int>(k);
                found = true;
            }
        }
    }
    return found;
}

}  // namespace engine
