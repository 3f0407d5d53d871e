#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/KeyBindings.h"
#include "platform/RectTransform.h"
#include "platform/sdl/TextEditState.h"
#include "platform/sdl/UiInput.h"
#include "platform/sdl/UiLayout.h"

using namespace engine;
using engine::sdl::TextEditState;
using engine::sdl::UiInput;
using engine::sdl::UiLayout;

namespace {
// A 1920x1080 canvas laid out at 960x540, so every reference unit is half a pixel.
struct Screen {
    Engine e;
    GameObject* canvas = e.CreateObject("Canvas");
    UiLayout layout;
    UiInput input{e, layout};
    Screen() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        KeyBindings::Clear();
    }
    ~Screen() { KeyBindings::Clear(); }
    Button* AddButton(const std::string& name, Vec2 pos, Vec2 size, int& presses,
                      GameObject* parent = nullptr) {
        GameObject* o = e.CreateObject(name, parent ? parent : canvas);
        o->AddComponent<RectTransform>()->Place({0, 0}, pos, size, {0, 0});
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->AddListener([&presses] { ++presses; });
        return b;
    }
    void Relayout() {
        layout.Build(e, 960, 540);
        input.LayoutRebuilt();
    }
    // A click at reference coordinates.
    void Click(float x, float y) {
        Relayout();
        input.PointerDown(x / 2, y / 2);
        input.PointerUp(x / 2, y / 2);
    }
};
}  // namespace

TEST(InputRouting, TheTopmostElementTakesTheClick) {
    Screen s;
    int below = 0, above = 0, beside = 0;
    s.AddButton("Abajo", {100, 100}, {400, 200}, below);
    s.AddButton("Arriba", {300, 150}, {400, 200}, above);  // drawn later, so on top where they overlap
    s.AddButton("Lado", {1200, 100}, {200, 100}, beside);
    s.Click(350, 200);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    s.Click(150, 150);
    EXPECT_EQ(below, 1);
    s.Click(1250, 150);
    EXPECT_EQ(beside, 1);
    s.Click(900, 900);  // empty canvas
    EXPECT_EQ(above + below + beside, 3);
}

TEST(InputRouting, PanelsBlockWhatIsUnderThemAndPressesNeedReleaseOnTheSameButton) {
    Screen s;
    int presses = 0;
    s.AddButton("Boton", {100, 100}, {400, 200}, presses);
    s.Relayout();
    s.input.PointerDown(150, 75);  // press on the button (pixels), release elsewhere: no press
    s.input.PointerUp(400, 400);
    EXPECT_EQ(presses, 0);

    GameObject* panel = s.e.CreateObject("Panel", s.canvas);
    panel->AddComponent<RectTransform>()->Place({0, 0}, {0, 0}, {800, 800}, {0, 0});
    panel->AddComponent<Image>();
    s.Click(200, 200);
    EXPECT_EQ(presses, 0);
    panel->GetComponent<Image>()->raycastTarget = false;  // a decoration does not block
    s.Click(200, 200);
    EXPECT_EQ(presses, 1);
    panel->SetActive(false);
    s.Click(200, 200);
    EXPECT_EQ(presses, 2);
}

TEST(InputRouting, DisabledButtonsIgnoreClicksAndAnchorsFollowWideScreens) {
    Screen s;
    int presses = 0;
    Button* b = s.AddButton("Boton", {0, 0}, {200, 100}, presses);
    b->gameObject().GetComponent<RectTransform>()->Place({1, 0}, {-10, 10}, {200, 100}, {1, 0});
    b->interactable = false;
    // A 2:1 window: the canvas grows to 2160 units wide and the button stays at the right edge.
    s.layout.Build(s.e, 2160, 1080);
    s.input.LayoutRebuilt();
    auto* el = s.layout.HitTest(2160 - 20, 20);
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(el->button, b);
    s.input.PointerDown(2140, 20);
    s.input.PointerUp(2140, 20);
    EXPECT_EQ(presses, 0);
    b->interactable = true;
    s.input.PointerDown(2140, 20);
    s.input.PointerUp(2140, 20);
    EXPECT_EQ(presses, 1);
}

TEST(InputRouting, KeysPressFocusedBoundAndDefaultButtons) {
    Screen s;
    int lane = 0, pit = 0, back = 0, first = 0;
    GameObject* hud = s.e.CreateObject("HUD", s.canvas);
    hud->AddComponent<RectTransform>()->Stretch();
    s.AddButton("Primero", {0, 0}, {100, 100}, first, hud);
    s.AddButton("BotonCarril0", {200, 0}, {100, 100}, lane, hud);
    s.AddButton("BotonBoxes", {400, 0}, {100, 100}, pit, hud);
    s.AddButton("BotonAtras", {600, 0}, {100, 100}, back, hud);
    KeyBindings::Bind("1", "Canvas/HUD/BotonCarril0");
    KeyBindings::Bind("P", "Canvas/HUD/BotonBoxes");
    KeyBindings::Bind("Escape", "Canvas/HUD/BotonAtras");
    KeyBindings::Bind("Return", "Canvas/HUD/BotonBoxes");
    s.Relayout();
    EXPECT_TRUE(s.input.KeyDown("1", false, false));
    EXPECT_TRUE(s.input.KeyDown("P", false, false));
    EXPECT_TRUE(s.input.KeyDown("Escape", false, false));
    EXPECT_FALSE(s.input.KeyDown("X", false, false));  // unbound keys stay with the game
    EXPECT_EQ(lane, 1);
    EXPECT_EQ(pit, 1);
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(s.input.KeyDown("Return", false, false));  // nothing focused: the default button
    EXPECT_EQ(pit, 2);
    s.Relayout();
    s.input.KeyDown("Tab", false, false);
    s.Relayout();
    s.input.KeyDown("Return", false, false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(pit, 2);
}

TEST(InputRouting, InputFieldsEditUtf8WithinTheLimitAndEndOnEnter) {
    Screen s;
    GameObject* o = s.e.CreateObject("Nombre", s.canvas);
    o->AddComponent<RectTransform>()->Place({0, 0}, {0, 0}, {600, 100}, {0, 0});
    auto* f = o->AddComponent<InputField>();
    f->characterLimit = 6;
    std::string ended;
    f->onEndEdit = [&](const std::string& t) { ended = t; };
    s.Relayout();
    s.input.PointerDown(50, 25);
    s.input.PointerUp(50, 25);
    ASSERT_EQ(s.input.focusedField(), o->instanceId());
    s.input.TextTyped("Muñoz");
    s.input.TextTyped("ñú");  // one character of room left
    EXPECT_EQ(f->text, "Muñozñ");
    s.input.KeyDown("Backspace", false, false);
    EXPECT_EQ(f->text, "Muñoz");
    s.input.KeyDown("Home", false, false);
    s.input.KeyDown("Right", true, false);
    s.input.KeyDown("Right", true, false);
    s.input.TextTyped("Ñ");
    EXPECT_EQ(f->text, "Ññoz");
    EXPECT_TRUE(s.input.KeyDown("P", false, false));  // typing: shortcuts are off
    s.input.KeyDown("Return", false, false);
    EXPECT_EQ(ended, "Ññoz");
    EXPECT_EQ(s.input.focusedField(), 0);

    s.Relayout();
    s.input.PointerDown(50, 25);
    s.input.TextTyped("x");
    s.input.KeyDown("Escape", false, false);  // Escape gives the old text back
    EXPECT_EQ(f->text, "Ññoz");
}

TEST(TextEdit, CaretAndSelectionMoveByCharactersNotBytes) {
    struct Case {
        const char* start;
        int limit;
        void (*edit)(TextEditState&);
        const char* expected;
    };
    const Case cases[] = {
        {"año", 0, [](TextEditState& t) { t.Backspace(); }, "añ"},
        {"año", 0, [](TextEditState& t) { t.Left(false), t.Backspace(); }, "ao"},
        {"año", 0, [](TextEditState& t) { t.Home(false), t.Delete(); }, "ño"},
        {"año", 0, [](TextEditState& t) { t.SelectAll(), t.Insert("º"); }, "º"},
        {"ab", 3, [](TextEditState& t) { t.Insert("ñññ"); }, "abñ"},
        {"", 0, [](TextEditState& t) { t.Backspace(), t.Delete(), t.Left(true); }, ""},
    };
    for (const Case& c : cases) {
        TextEditState t;
        t.Reset(c.start, c.limit);
        c.edit(t);
        EXPECT_EQ(t.text, c.expected) << "from '" << c.start << "'";
        EXPECT_LE(t.caret, t.text.size());
    }
    TextEditState t;
    t.Reset("Ñu", 0);
    t.SetCaret(1, false);  // inside the two bytes of Ñ: snaps to its start
    EXPECT_EQ(t.caret, 0u);
}
