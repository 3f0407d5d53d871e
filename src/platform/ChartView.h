#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Chart.h"
#include "platform/ChartLayout.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class Image;
class Text;

// A chart in the interface, on an object with a RectTransform: the picture painted at the
// screen's scale (again when the window changes size), its labels as texts, and a tooltip naming
// the point nearest the pointer, or the point the keyboard cursor is on (MoveCursor, or the Left
// and Right keys while the view is shown). The cursor walks the focus series.
class ChartView : public Component {
public:
    int fontSize = 26;  // reference units
    Color textColor = Color::FromRgb(235, 238, 245);

    // Shows this chart in place of the one shown.
    void Show(Chart chart);
    void MoveCursor(int step);
    const Chart& chart() const { return chart_; }
    // The shown tooltip's text (empty when none is shown).
    std::string tooltipText() const;
    // The label texts as laid out, for tests and the picture export.
    const ChartLayout* layout() const { return layout_.get(); }

    void Update() override;
    // Gives the picture's memory and its resource name back for the next view.
    void OnDestroy() override;

private:
    void Build();
    void Paint(float scale);
    void Point(int series, int point);
    void Hover();
    Text* AddLabel(const ChartLayout::Label& label, const std::string& name);
    float Scale() const;

    Chart chart_;
    std::unique_ptr<ChartLayout> layout_;
    int picture_id_ = 0;  // the resource name's number, reused once this view goes
    std::string sprite_;
    float painted_scale_ = 0;
    Image* picture_ = nullptr;
    GameObject* labels_ = nullptr;
    GameObject* marker_ = nullptr;
    GameObject* tooltip_ = nullptr;
    Text* tooltip_text_ = nullptr;
    int cursor_series_ = -1, cursor_point_ = -1;
    float last_pointer_x_ = -1, last_pointer_y_ = -1;
};

}  // namespace engine
