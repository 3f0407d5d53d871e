#pragma once
#include <string>
#include <vector>

#include "platform/Chart.h"

namespace engine {

// Where everything of a chart goes in a box `width` x `height` layout units (origin at the top
// left, y down): the plot, the ticks thinned so no two labels overlap, the axis titles and the
// legend beside the plot. Labels are placed, not drawn: the interface draws them as texts, a
// picture with its own font.
class ChartLayout {
public:
    struct Box {
        float x = 0, y = 0, width = 0, height = 0;
        bool Overlaps(const Box& o) const {
            return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
        }
    };
    enum class Align { Left, Center, Right };
    struct Label {
        Box box;
        std::string text;
        Align align = Align::Left;
    };

    // `char_width` is the advance of one character of labels `font_size` high.
    ChartLayout(const Chart& chart, float width, float height, float font_size, float char_width);

    float width() const { return width_; }
    float height() const { return height_; }
    float fontSize() const { return font_size_; }
    const Box& plot() const { return plot_; }
    const std::vector<float>& xTicks() const { return x_ticks_; }
    const std::vector<float>& yTicks() const { return y_ticks_; }
    const std::vector<Label>& labels() const { return labels_; }
    // Legend swatches, one per legend label shown (the rest did not fit).
    const std::vector<Box>& swatches() const { return swatches_; }

    // A value's place in the box.
    float X(float value) const;
    float Y(float value) const;
    // The point nearest (px, py) within `reach` units; false when none is.
    bool Nearest(const Chart& chart, float px, float py, float reach, int& series, int& point) const;

private:
    float TextWidth(const std::string& text) const;
    void PlaceLegend(const Chart& chart, float& right);
    void PlaceTicks(const Chart& chart);

    float width_, height_, font_size_, char_width_;
    Chart::Axis x_axis_, y_axis_;
    Box plot_;
    std::vector<float> x_ticks_, y_ticks_;
    std::vector<Label> labels_;
    std::vector<Box> swatches_;
};

}  // namespace engine
