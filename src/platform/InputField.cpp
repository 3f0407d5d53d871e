#include "platform/InputField.h"

namespace engine {

std::size_t InputField::Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string InputField::Utf8Prefix(const std::string& s, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == characters) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}

bool InputField::SetText(const std::string& value) {
    bool fits = characterLimit <= 0 || Utf8Length(value) <= static_cast<std::size_t>(characterLimit);
    std::string next = fits ? value : Utf8Prefix(value, static_cast<std::size_t>(characterLimit));
    if (next != text) {
        text = next;
        if (onValueChanged) onValueChanged(text);
    }
    return fits;
}

void InputField::Submit(const std::string& typed) {
    if (!interactable || !isActiveAndEnabled()) return;
    SetText(typed);
    if (onEndEdit) onEndEdit(text);
}

}  // namespace engine
