/*
 * Checks the chart from its numbers to its pixels: ticks are chosen for a range and a length, a
 * layout places the plot and its labels for a given size, the painter turns chart and layout into
 * a texture, and the view adds a cursor and a tooltip. LapChart supplies race data, including
 * races without laps or cars, and ExpectNoOverlapInside checks a layout's labels. The layout is
 * built from the same chart that is then painted or searched, since it maps that chart's values to
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Chart.h"
#include "platform/ChartLayout.h"
#include "platform/ChartPainter.h"
#include "platform/ChartTicks.h"
#include "platform/ChartView.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

using namespace engine;

namespace {
// A lap chart of `laps` laps and `cars` cars, car 0 the focus, car 1 retiring half way.
Chart LapChart(int laps, int cars) {
    Chart c;
    // At least 1, so that a race without laps still has an x range to divide by.
    c.x = {"Lap", 0, static_cast<float>(std::max(laps, 1)), false, 1, false, nullptr};
    // With one car or none the places run from 1 to 1, so those charts also try the layout on an
    // empty range.
    c.y = {"Position", 1, static_cast<float>(std::max(cars, 1)), true, 1, false, nullptr};
    c.emptyText = "No lap completed";
    for (int k = 0; k < cars; ++k) {
        Chart::Series s;
        s.name = "Car " + std::to_string(k);
        s.focus = k == 0;
        s.endsWithCross = k == 1;
        // Whole division: 78 laps give 39 points, and a single lap gives none, so a series can be
        // empty while others are not.
        int last = k == 1 ? laps / 2 : laps;
        // Laps start at 1, so point p is lap p + 1. The places rotate by one each lap and no two
        // cars share one: with 20 cars, car 5 on lap 10 is at (5 + 10) % 20 + 1 = 16. Without cars
        // the outer loop never runs, so there is no modulo by zero.
        for (int lap = 1; lap <= last; ++lap)
            s.points.push_back({static_cast<float>(lap), static_cast<float>((k + lap) % cars + 1), lap == 3});
        c.series.push_back(s);
    }
    c.legend = {{"Car 0", Color::Yellow()}, {"Rain", Color::FromRgb(70, 130, 220)}};
    c.bands = {{0, 1, Color::FromRgb(70, 130, 220, 70)}};
    return c;
}

void ExpectNoOverlapInside(const ChartLayout& l) {
    const auto& labels = l.labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& a = labels[i].box;
        // Half a unit of slack allows for rounding at the borders; overlap between labels gets
        // none.
        EXPECT_GE(a.x, -0.5f) << labels[i].text;
        EXPECT_LE(a.x + a.width, l.width() + 0.5f) << labels[i].text;
        EXPECT_GE(a.y, -0.5f) << labels[i].text;
        EXPECT_LE(a.y + a.height, l.height() + 0.5f) << labels[i].text;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(a.Overlaps(labels[j].box))
                << "'" << labels[i].text << "' and '" << labels[j].text << "'";
    }
}
}  // namespace

TEST(ChartTicks, StepsAreRoundAndFarEnoughApart) {
    struct Case {
        float min, max, length, spacing, minimum_step, step;
    };
    // A case by hand: 78 laps over 1200 give 15.4 a lap, so a step of 2 is 30.8, under the spacing
    // of 40, and 5 is 77. From 74 to 81 over 500, a step of 0.5 is 35.7 and just clears 34. The
    // minimum of 1 stops the short race from using halves, which would fit.
    const Case cases[] = {
        {0, 78, 1200, 40, 1, 5},  // 78 laps: every fifth
        {0, 5, 1200, 40, 1, 1},   // a short race: every lap, not every half
        {1, 20, 700, 34, 1, 1},   // twenty places in a tall plot
        {1, 20, 300, 34, 1, 5},   // and in a short one
        {0, 64800, 400, 34, 0, 10000}, {74, 81, 500, 34, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " over " + std::to_string(c.length));
        EXPECT_FLOAT_EQ(ChartTicks::Step(c.min, c.max, c.length, c.spacing, c.minimum_step), c.step);
        auto ticks = ChartTicks::Make(c.min, c.max, c.length, c.spacing, c.minimum_step);
        ASSERT_GE(ticks.size(), 2u);
        // The gap between neighbouring ticks is converted from values to length before it is
        // compared with the spacing.
        for (std::size_t k = 1; k < ticks.size(); ++k)
            EXPECT_GE((ticks[k] - ticks[k - 1]) / (c.max - c.min) * c.length, c.spacing - 1e-3f);
        EXPECT_GE(ticks.front(), c.min - 1e-3f);
        EXPECT_LE(ticks.back(), c.max + 1e-3f);
    }
    EXPECT_EQ(ChartTicks::Make(3, 3, 100, 10).size(), 1u) << "an empty range has one tick";
}

TEST(ChartLayout, LabelsNeverOverlapAtEitherSizeWhateverTheLaps) {
    struct Case {
        int laps, cars;
    };
    // The edges are a race without laps, a single lap, a single car and no cars at all; each is
    // laid out at three sizes with two font sizes.
    for (Case c : {Case{0, 20}, Case{1, 20}, Case{5, 20}, Case{78, 20}, Case{78, 1}, Case{3, 0}})
        for (auto [w, h, font, advance] :
             {std::array<float, 4>{1280, 720, 14, 12}, {1720, 640, 26, 15.6f}, {1640, 330, 26, 15.6f}}) {
            SCOPED_TRACE(std::to_string(c.laps) + " laps, " + std::to_string(c.cars) + " cars, " +
                         std::to_string(w) + "x" + std::to_string(h));
            Chart chart = LapChart(c.laps, c.cars);
            ChartLayout layout(chart, w, h, font, advance);
            ExpectNoOverlapInside(layout);
            EXPECT_GT(layout.plot().width, w / 2);
            if (h < 400) {  // painting is slow under the sanitizers: the smallest box is enough
                // At scale 1 the texture has one pixel per layout unit, so its size must equal the
                // box.
                Texture t = ChartPainter::Paint(chart, layout, 1.0f);
                EXPECT_EQ(t.width, static_cast<int>(w));
                EXPECT_EQ(t.height, static_cast<int>(h));
            }
        }
}

TEST(ChartLayout, TheFocusPointIsNearestWhereLinesMeetAndFarPointsAreNot) {
    Chart chart;
    chart.x = {"x", 0, 10, false, 0, false, nullptr};
    chart.y = {"y", 0, 10, false, 0, false, nullptr};
    // Both points lie on the same spot and the focus series comes second, so a search that kept
    // the first of equals would return 0.
    chart.series = {{"other", {{5, 5}}, Color::White(), 2, false, false},
                    {"me", {{5, 5}}, Color::White(), 2, false, true}};
    ChartLayout layout(chart, 800, 400, 20, 12);
    int s = -1, p = -1;
    ASSERT_TRUE(layout.Nearest(chart, layout.X(5) + 3, layout.Y(5), 30, s, p));
    EXPECT_EQ(s, 1);
    // The corner at (0, 0) is half the plot away from the only points, far beyond the reach of 30.
    EXPECT_FALSE(layout.Nearest(chart, layout.X(0), layout.Y(0), 30, s, p));
}

TEST(ChartPainter, TheFocusLineIsPaintedOverTheOthers) {
    Chart chart;
    chart.x = {"x", 0, 2, false, 0, false, nullptr};
    chart.y = {"y", 0, 2, false, 0, false, nullptr};
    // The focus series is listed first, so painting in list order would leave the blue line on top
    // where the two coincide.
    chart.series = {{"me", {{0, 1}, {2, 1}}, Color::FromRgb(255, 0, 0), 6, false, true},
                    {"other", {{0, 1}, {2, 1}}, Color::FromRgb(0, 0, 255), 2, false, false}};
    ChartLayout layout(chart, 400, 200, 14, 10);
    Texture t = ChartPainter::Paint(chart, layout, 2.0f);
    // The texture is painted at scale 2, so layout positions are doubled to find the pixel. Both
    // lines pass through (1, 1).
    Color mid = t.Get(static_cast<int>(layout.X(1) * 2), static_cast<int>(layout.Y(1) * 2));
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_LT(mid.b, 0.1f);
}

TEST(ChartView, TheCursorWalksTheFocusSeriesAndTheTooltipNamesThePoint) {
    Engine e;
    GameObject* o = e.CreateObject("Chart");
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1600, 640});
    auto* view = o->AddComponent<ChartView>();
    Chart chart = LapChart(78, 20);
    // The indices count from zero and laps from one, hence p + 1.
    chart.tooltip = [](int s, int p) { return "car " + std::to_string(s) + " lap " + std::to_string(p + 1); };
    view->Show(chart);
    EXPECT_EQ(view->tooltipText(), "");
    // The first move lands on the first point and does not skip to the second.
    view->MoveCursor(1);
    EXPECT_EQ(view->tooltipText(), "car 0 lap 1");
    for (int k = 0; k < 100; ++k) view->MoveCursor(1);
    EXPECT_EQ(view->tooltipText(), "car 0 lap 78") << "the cursor stops at the last lap";
    // One step back from the end gives lap 77 at once, so the moves beyond the last lap were not
    // stored up.
    view->MoveCursor(-1);
    EXPECT_EQ(view->tooltipText(), "car 0 lap 77");

    // The pointer over car 5's point at lap 10, in screen pixels from the bottom left.
    RectTransform::Rect r = o->GetComponent<RectTransform>()->WorldRect();
    const ChartLayout& l = *view->layout();
    const Chart::Point& target = chart.series[5].points[9];
    // The layout measures y downwards from the top of the chart and the pointer upwards from the
    // bottom of the screen, so y is taken from the top edge of the rectangle.
    Input::SetPointer(r.x + l.X(target.x), r.y + r.height - l.Y(target.y));
    view->Update();
    EXPECT_EQ(view->tooltipText(), "car 5 lap 10");
    // The pointer is shared input state that outlives this engine; left here it would still hover
    // over the chart position in a later test.
    Input::SetPointer(0, 0);

    // Twenty series without a single point: moving the cursor must not reach into an empty list.
    view->Show(LapChart(0, 20));
    view->MoveCursor(1);
    EXPECT_EQ(view->tooltipText(), "") << "no points, no tooltip";
}
