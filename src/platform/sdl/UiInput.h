#pragma once
#include <functional>
#include <string>

#include "platform/sdl/TextEditState.h"
#include "platform/sdl/UiLayout.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

// Routes pointer and keyboard events to the interface laid out in a UiLayout: hover and press of
// buttons (a press counts when released over the same button), focus and editing of input fields,
// Tab to move between buttons, Enter for the focused button, and the KeyBindings shortcuts (Escape
// included). Events come as plain calls, so tests can drive it without a window.
class UiInput {
public:
    struct Hooks {
        std::function<void(bool)> textInput;  // start or stop text entry (on-screen keyboards)
        std::function<std::string()> getClipboard;
        std::function<void(const std::string&)> setClipboard;
    };

    UiInput(Engine& engine, const UiLayout& layout) : engine_(engine), layout_(layout) {}
    Hooks hooks;

    // The layout was rebuilt: element pointers are valid again.
    void LayoutRebuilt() { stale_ = false; }

    void PointerMove(float x, float y);
    void PointerDown(float x, float y);
    void PointerUp(float x, float y);
    void TextTyped(const std::string& utf8);
    // Returns true when the interface used the key (so it is not also a game shortcut).
    bool KeyDown(const std::string& key, bool shift, bool ctrl);

    int hovered() const { return hovered_; }
    int pressed() const { return pressed_; }
    int focusedField() const { return focused_field_; }
    int focusedButton() const { return focused_button_; }
    const TextEditState& edit() const { return edit_; }
    TextEditState& edit() { return edit_; }
    // Where a click at pixel x falls in the focused field's text; set by the renderer.
    std::function<std::size_t(float)> caretFromX;

private:
    const UiLayout::Element* Find(int id) const { return stale_ ? nullptr : layout_.ById(id); }
    const UiLayout::Element* Hit(float x, float y) const { return stale_ ? nullptr : layout_.HitTest(x, y); }
    void Focus(const UiLayout::Element& e);
    void EndEdit(bool keep);
    bool EditKey(const std::string& key, bool shift, bool ctrl);
    void Apply();
    void MoveButtonFocus(bool backwards);
    void PressElement(const UiLayout::Element& e);

    Engine& engine_;
    const UiLayout& layout_;
    bool stale_ = false;
    int hovered_ = 0, pressed_ = 0, focused_field_ = 0, focused_button_ = 0;
    TextEditState edit_;
    std::string text_before_edit_;
};

}  // namespace engine::sdl
