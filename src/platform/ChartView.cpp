/*
 * Keeps a chart on screen as one painted picture, with text labels, a ring marker and a tooltip as
 * child objects. Show stores the chart and calls Build, which creates the children the first time,
 * lays the chart out anew and paints it. From then on Update repaints when the screen scale
 * changes and turns arrow keys and pointer moves into a series and point index, which Point uses
 * to place the marker and tooltip.
 */
#include "platform/ChartView.h"

#include <algorithm>
#include <cmath>

#include "platform/ChartPainter.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TextureLibrary.h"
#include "platform/TexturePainter.h"

namespace engine {
namespace {
constexpr float kCharWidth = 0.6f;  // of the font size: the interface font's widest digits
const char* kMarker = "Charts/Cursor";

// Picture names of views gone, so the names (and their pictures) are as many as the views at once.
std::vector<int>& FreeIds() {
    static std::vector<int> ids;
    return ids;
}

// Numbers start at 1, leaving 0 to mean "no picture yet". With views 1, 2 and 3 up, closing 2
// makes the next new view 2 again.
int NextViewId() {
    static int next = 0;
    std::vector<int>& free = FreeIds();
    if (free.empty()) return ++next;
    int id = free.back();
    free.pop_back();
    return id;
}

// A child box placed from the top-left corner of its parent, in layout units.
RectTransform* PlaceTopLeft(GameObject* o, float x, float y, float w, float h) {
    auto* rt = o->GetComponent<RectTransform>();
    if (!rt) rt = o->AddComponent<RectTransform>();
    // Anchor and pivot both sit at the parent's top-left corner. The interface's y runs up while
    // the layout's runs down, hence the minus sign on y.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x, -y};
    rt->sizeDelta = {w, h};
    return rt;
}

Text::Align TextAlign(ChartLayout::Align a) {
    switch (a) {
        case ChartLayout::Align::Center:
            return Text::Align::MiddleCenter;
        case ChartLayout::Align::Right:
            return Text::Align::MiddleRight;
        default:
            return Text::Align::MiddleLeft;
    }
}
}  // namespace

// Picture pixels per layout unit: the tighter fit of the screen against 1920 x 1080, times the
// pixel ratio. A 2560 x 1080 screen at ratio 1 gives min(1.33, 1) = 1.
float ChartView::Scale() const {
    float sx = static_cast<float>(Screen::width()) / 1920.0f,
          sy = static_cast<float>(Screen::height()) / 1080.0f;
    return std::min(sx, sy) * Screen::pixelRatio();
}

void ChartView::Show(Chart chart) {
    chart_ = std::move(chart);
    // The old indexes may lie past the end of the new chart's data, so the cursor is dropped
    // before anything uses them.
    cursor_series_ = cursor_point_ = -1;
    Build();
}

void ChartView::Build() {
    Engine& e = gameObject().engine();
    // The children are made once and kept for later charts; picture_ being set is the sign that
    // they exist.
    if (!picture_) {
        GameObject* o = e.CreateObject("Picture", &gameObject());
        o->AddComponent<RectTransform>()->Stretch();
        picture_ = o->AddComponent<Image>();
        picture_->raycastTarget = false;
        picture_id_ = NextViewId();
        sprite_ = "Charts/View_" + std::to_string(picture_id_);
        labels_ = e.CreateObject("Labels", &gameObject());
        labels_->AddComponent<RectTransform>()->Stretch();
        // The ring is the same for every view, so it is registered under one shared name by
        // whichever view comes first.
        if (!TextureLibrary::Has(kMarker))
            TextureLibrary::Register(kMarker, [] {
                Texture t(32, 32);
                TexturePainter p(t);
                p.Ring(16, 16, 9, 15, Color::White());
                return t;
            });
        marker_ = e.CreateObject("Cursor", &gameObject());
        marker_->AddComponent<RectTransform>();
        auto* ring = marker_->AddComponent<Image>();
        ring->sprite = kMarker;
        ring->raycastTarget = false;
        tooltip_ = e.CreateObject("Tooltip", &gameObject());
        tooltip_->AddComponent<RectTransform>();
        auto* ground = tooltip_->AddComponent<Image>();
        ground->color = Color::FromRgb(8, 10, 16, 235);
        ground->raycastTarget = false;
        GameObject* t = e.CreateObject("Text", tooltip_);
        t->AddComponent<RectTransform>()->Stretch(10, 4, 10, 4);
        tooltip_text_ = t->AddComponent<Text>();
        tooltip_text_->alignment = Text::Align::MiddleLeft;
    }
    // Loops over a copy of the list, so destroying a label cannot disturb the loop.
    for (GameObject* old : std::vector<GameObject*>(labels_->children())) e.Destroy(old);
    auto* rt = gameObject().GetComponent<RectTransform>();
    RectTransform::Rect r = rt ? rt->WorldRect() : RectTransform::Rect{0, 0, 1600, 700};
    // The layout has to be replaced before the labels and the picture, as both are made from it.
    layout_ = std::make_unique<ChartLayout>(chart_, r.width, r.height, static_cast<float>(fontSize),
                                            kCharWidth * static_cast<float>(fontSize));
    int k = 0;
    for (const ChartLayout::Label& l : layout_->labels()) AddLabel(l, "Label_" + std::to_string(k++));
    if (chart_.empty() && !chart_.emptyText.empty()) {
        const ChartLayout::Box& p = layout_->plot();
        AddLabel({p, chart_.emptyText, ChartLayout::Align::Center}, "Empty");
    }
    marker_->SetActive(false);
    tooltip_->SetActive(false);
    Paint(Scale());
}

Text* ChartView::AddLabel(const ChartLayout::Label& l, const std::string& name) {
    GameObject* o = gameObject().engine().CreateObject(name, labels_);
    // A little wider than laid out: the font's own widths vary round the estimate.
    PlaceTopLeft(o, l.box.x - 4, l.box.y, l.box.width + 8, l.box.height);
    auto* t = o->AddComponent<Text>();
    t->text = l.text;
    t->fontSize = fontSize;
    t->color = textColor;
    t->alignment = TextAlign(l.align);
    t->richText = false;
    return t;
}

void ChartView::Paint(float scale) {
    // Remembered so that Update repaints only when the scale has really changed.
    painted_scale_ = scale;
    TextureLibrary::Add(sprite_, ChartPainter::Paint(chart_, *layout_, scale));
    picture_->sprite = sprite_;
}

void ChartView::MoveCursor(int step) {
    int focus = -1;
    for (std::size_t s = 0; s < chart_.series.size(); ++s)
        if (chart_.series[s].focus && !chart_.series[s].points.empty()) focus = static_cast<int>(s);
    if (focus < 0) return;
    int n = static_cast<int>(chart_.series[static_cast<std::size_t>(focus)].points.size());
    // Coming from no cursor or another series, a forward step enters at the first point and a
    // backward one at the last. After that the index moves by step and stops at the ends: with 10
    // points, a step of 1 from 9 stays at 9.
    int at = cursor_series_ == focus ? cursor_point_ + step : (step >= 0 ? 0 : n - 1);
    Point(focus, std::clamp(at, 0, n - 1));
}

// A negative series hides the marker and tooltip. Otherwise both indexes must be valid in chart_,
// as they are used without a range check.
void ChartView::Point(int series, int point) {
    cursor_series_ = series;
    cursor_point_ = point;
    if (!layout_ || series < 0) {
        marker_->SetActive(false);
        tooltip_->SetActive(false);
        return;
    }
    const Chart::Point& p =
        chart_.series[static_cast<std::size_t>(series)].points[static_cast<std::size_t>(point)];
    float x = layout_->X(p.x), y = layout_->Y(p.y);
    float ring = static_cast<float>(fontSize);
    PlaceTopLeft(marker_, x - ring / 2, y - ring / 2, ring, ring);
    marker_->SetActive(true);
    tooltip_text_->text = chart_.Tooltip(series, point);
    tooltip_text_->fontSize = fontSize;
    // Sized to its lines, beside the point, turned inwards near the plot's right and bottom edges.
    int lines = 1, longest = 0, current = 0;
    // Counts characters rather than bytes: a byte of the form 10xxxxxx continues a UTF-8
    // character, so a two-byte letter adds one to the width.
    for (unsigned char c : tooltip_text_->text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((c & 0xC0) != 0x80) {
            longest = std::max(longest, ++current);
        }
    }
    // At font size 26, a longest line of 10 characters gives 10 * 0.6 * 26 + 28 = 184 units.
    float w = static_cast<float>(longest) * kCharWidth * static_cast<float>(fontSize) + 28;
    float h = static_cast<float>(lines) * static_cast<float>(fontSize) * 1.3f + 12;
    const ChartLayout::Box& plot = layout_->plot();
    // With the plot's right edge at 900, w 184 and ring 26, a point at 700 would start its tooltip
    // at 726, past the limit of 716, so it goes left to 700 - 26 - 184 = 490.
    float tx = x + ring > plot.x + plot.width - w ? x - ring - w : x + ring;
    float ty = y + h > plot.y + plot.height ? y - h : y;
    PlaceTopLeft(tooltip_, std::max(tx, 0.0f), std::max(ty, 0.0f), w, h);
    tooltip_->SetActive(true);
}

void ChartView::OnDestroy() {
    // Zero means the view was never built or has already given its number back; going on would put
    // a number in the free list that is not this view's.
    if (picture_id_ == 0) return;
    // An empty texture takes the picture's place before the number is offered for reuse.
    TextureLibrary::Add(sprite_, Texture{});
    FreeIds().push_back(picture_id_);
    picture_id_ = 0;
}

std::string ChartView::tooltipText() const {
    return tooltip_ && tooltip_->activeSelf() ? tooltip_text_->text : std::string();
}

void ChartView::Update() {
    if (!layout_) return;
    if (float s = Scale(); std::fabs(s - painted_scale_) > 1e-3f) Paint(s);
    if (Input::GetKeyDown("Right")) MoveCursor(1);
    if (Input::GetKeyDown("Left")) MoveCursor(-1);
    Hover();
}

// The pointer, in screen pixels from the bottom left, in this view's layout units.
void ChartView::Hover() {
    float px = Input::pointerX(), py = Input::pointerY();
    // A resting pointer is ignored, or it would pull the cursor back each frame after a key had
    // moved it.
    if (px == last_pointer_x_ && py == last_pointer_y_) return;
    last_pointer_x_ = px;
    last_pointer_y_ = py;
    auto* rt = gameObject().GetComponent<RectTransform>();
    float scale =
        Display::LayoutScale(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (!rt || scale <= 0) return;
    RectTransform::Rect r = rt->WorldRect(static_cast<float>(Screen::width()) / scale,
                                          static_cast<float>(Screen::height()) / scale);
    // Turns the upward y into the layout's downward one: with scale 2, py 600 and a view from y
    // 100 to 800, uy is 800 - 300 = 500.
    float ux = px / scale - r.x, uy = r.y + r.height - py / scale;
    const ChartLayout::Box& plot = layout_->plot();
    // Leaving the plot, or finding no point within three font sizes, keeps the last tooltip up.
    if (ux < plot.x || ux > plot.x + plot.width || uy < plot.y || uy > plot.y + plot.height) return;
    int series = -1, point = -1;
    if (layout_->Nearest(chart_, ux, uy, static_cast<float>(fontSize) * 3, series, point))
        Point(series, point);
}

}  // namespace engine
