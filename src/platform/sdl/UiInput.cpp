#include "platform/sdl/UiInput.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/KeyBindings.h"

namespace engine::sdl {

void UiInput::PointerMove(float x, float y) {
    const UiLayout::Element* e = Hit(x, y);
    hovered_ = e ? e->object->instanceId() : 0;
}

void UiInput::PointerDown(float x, float y) {
    PointerMove(x, y);
    const UiLayout::Element* e = Hit(x, y);
    if (focused_field_ && (!e || e->object->instanceId() != focused_field_)) EndEdit(true);
    if (stale_) return;
    if (e && e->field && e->field->interactable) {
        if (focused_field_ != e->object->instanceId()) Focus(*e);
        if (caretFromX) edit_.SetCaret(caretFromX(x), false);
        return;
    }
    pressed_ = e && e->button && e->button->canPress() ? e->object->instanceId() : 0;
}

void UiInput::PointerUp(float x, float y) {
    int was = pressed_;
    pressed_ = 0;
    const UiLayout::Element* e = Hit(x, y);
    if (was && e && e->object->instanceId() == was) PressElement(*e);
}

void UiInput::PressElement(const UiLayout::Element& e) {
    if (!e.button) return;
    // The handler may load a scene or destroy objects: stop trusting the layout until it is rebuilt.
    stale_ = true;
    e.button->Press();
}

void UiInput::Focus(const UiLayout::Element& e) {
    focused_field_ = e.object->instanceId();
    focused_button_ = 0;
    text_before_edit_ = e.field->text;
    edit_.Reset(e.field->text, e.field->characterLimit);
    if (hooks.textInput) hooks.textInput(true);
}

void UiInput::EndEdit(bool keep) {
    const UiLayout::Element* e = Find(focused_field_);
    focused_field_ = 0;
    if (hooks.textInput) hooks.textInput(false);
    if (!e || !e->field) return;
    if (!keep) {
        e->field->SetText(text_before_edit_);
        return;
    }
    stale_ = true;
    if (e->field->onEndEdit) e->field->onEndEdit(e->field->text);
}

void UiInput::Apply() {
    if (const UiLayout::Element* e = Find(focused_field_); e && e->field) {
        e->field->SetText(edit_.text);
        // The field may have cut the text further; keep the editor in step with it.
        if (e->field->text != edit_.text) {
            edit_.text = e->field->text;
            edit_.SetCaret(edit_.caret, false);
        }
    }
}

void UiInput::TextTyped(const std::string& utf8) {
    if (!focused_field_) return;
    edit_.Insert(utf8);
    Apply();
}

bool UiInput::EditKey(const std::string& key, bool shift, bool ctrl) {
    if (key == "Return" || key == "Keypad Enter")
        EndEdit(true);
    else if (key == "Escape")
        EndEdit(false);
    else if (key == "Backspace")
        edit_.Backspace();
    else if (key == "Delete")
        edit_.Delete();
    else if (key == "Left")
        edit_.Left(shift);
    else if (key == "Right")
        edit_.Right(shift);
    else if (key == "Home")
        edit_.Home(shift);
    else if (key == "End")
        edit_.End(shift);
    else if (ctrl && key == "A")
        edit_.SelectAll();
    else if (ctrl && key == "C") {
        if (hooks.setClipboard && edit_.hasSelection()) hooks.setClipboard(edit_.selectedText());
    } else if (ctrl && key == "X") {
        if (hooks.setClipboard && edit_.hasSelection()) hooks.setClipboard(edit_.selectedText());
        edit_.Insert("");
    } else if (ctrl && key == "V") {
        std::string paste = hooks.getClipboard ? hooks.getClipboard() : "";
        std::erase_if(paste, [](char c) { return c == '\n' || c == '\r'; });
        edit_.Insert(paste);
    } else {
        return true;  // other keys are swallowed while typing (letters arrive as text)
    }
    if (focused_field_) Apply();
    return true;
}

void UiInput::MoveButtonFocus(bool backwards) {
    if (stale_) return;
    std::vector<const UiLayout::Element*> buttons;
    for (const auto& e : layout_.elements())
        if (e.button && e.button->canPress()) buttons.push_back(&e);
    if (buttons.empty()) return;
    int at = -1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->object->instanceId() == focused_button_) at = static_cast<int>(i);
    int n = static_cast<int>(buttons.size());
    int next = at < 0 ? (backwards ? n - 1 : 0) : (at + (backwards ? n - 1 : 1)) % n;
    focused_button_ = buttons[static_cast<std::size_t>(next)]->object->instanceId();
}

bool UiInput::KeyDown(const std::string& key, bool shift, bool ctrl) {
    if (focused_field_) return EditKey(key, shift, ctrl);
    if (key == "Tab") {
        MoveButtonFocus(shift);
        return true;
    }
    if (key == "Return" || key == "Keypad Enter") {
        if (const UiLayout::Element* e = Find(focused_button_); e && e->button && e->button->canPress()) {
            PressElement(*e);
            return true;
        }
        stale_ = true;
        return KeyBindings::Trigger(engine_, "Return");
    }
    if (KeyBindings::PathsFor(key).empty()) return false;
    stale_ = true;
    return KeyBindings::Trigger(engine_, key);
}

}  // namespace engine::sdl
