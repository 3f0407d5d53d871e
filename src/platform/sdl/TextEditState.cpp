#include "platform/sdl/TextEditState.h"

#include "platform/InputField.h"

namespace engine::sdl {
namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::size_t TextEditState::PreviousBoundary(const std::string& s, std::size_t at) {
    if (at == 0) return 0;
    std::size_t i = at - 1;
    while (i > 0 && IsContinuation(s[i])) --i;
    return i;
}

std::size_t TextEditState::NextBoundary(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    std::size_t i = at + 1;
    while (i < s.size() && IsContinuation(s[i])) ++i;
    return i;
}

void TextEditState::Reset(const std::string& value, int character_limit) {
    text = value;
    limit = character_limit;
    caret = anchor = text.size();
}

void TextEditState::EraseSelection() {
    std::size_t a = selectionStart(), b = selectionEnd();
    text.erase(a, b - a);
    caret = anchor = a;
}

bool TextEditState::Insert(const std::string& typed) {
    EraseSelection();
    std::string piece = typed;
    bool whole = true;
    if (limit > 0) {
        std::size_t have = InputField::Utf8Length(text);
        std::size_t room =
            have >= static_cast<std::size_t>(limit) ? 0 : static_cast<std::size_t>(limit) - have;
        if (InputField::Utf8Length(piece) > room) {
            piece = InputField::Utf8Prefix(piece, room);
            whole = false;
        }
    }
    text.insert(caret, piece);
    caret = anchor = caret + piece.size();
    return whole;
}

void TextEditState::Backspace() {
    if (!hasSelection()) anchor = PreviousBoundary(text, caret);
    EraseSelection();
}

void TextEditState::Delete() {
    if (!hasSelection()) anchor = NextBoundary(text, caret);
    EraseSelection();
}

void TextEditState::SetCaret(std::size_t offset, bool extend) {
    if (offset > text.size()) offset = text.size();
    while (offset > 0 && offset < text.size() && IsContinuation(text[offset])) --offset;
    caret = offset;
    if (!extend) anchor = caret;
}

void TextEditState::Left(bool extend) {
    if (hasSelection() && !extend)
        SetCaret(selectionStart(), false);
    else
        SetCaret(PreviousBoundary(text, caret), extend);
}

void TextEditState::Right(bool extend) {
    if (hasSelection() && !extend)
        SetCaret(selectionEnd(), false);
    else
        SetCaret(NextBoundary(text, caret), extend);
}

void TextEditState::Home(bool extend) {
    SetCaret(0, extend);
}
void TextEditState::End(bool extend) {
    SetCaret(text.size(), extend);
}

void TextEditState::SelectAll() {
    anchor = 0;
    caret = text.size();
}

}  // namespace engine::sdl
