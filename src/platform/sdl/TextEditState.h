#pragma once
#include <cstddef>
#include <string>

namespace engine::sdl {

// Editing of a one-line UTF-8 text: caret, selection (from `anchor` to `caret`, byte offsets on
// character boundaries) and a limit in characters. Pure logic, so it can be tested without a window.
class TextEditState {
public:
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0;
    int limit = 0;  // characters, 0 = none

    void Reset(const std::string& value, int character_limit);
    bool hasSelection() const { return caret != anchor; }
    std::size_t selectionStart() const { return caret < anchor ? caret : anchor; }
    std::size_t selectionEnd() const { return caret < anchor ? anchor : caret; }
    std::string selectedText() const {
        return text.substr(selectionStart(), selectionEnd() - selectionStart());
    }

    // Replaces the selection with as much of `typed` as the limit allows; returns false when
    // something had to be left out.
    bool Insert(const std::string& typed);
    void Backspace();
    void Delete();
    void Left(bool extend);
    void Right(bool extend);
    void Home(bool extend);
    void End(bool extend);
    void SelectAll();
    // Places the caret at a byte offset (rounded down to a character boundary).
    void SetCaret(std::size_t offset, bool extend);

    static std::size_t PreviousBoundary(const std::string& s, std::size_t at);
    static std::size_t NextBoundary(const std::string& s, std::size_t at);

private:
    void EraseSelection();
};

}  // namespace engine::sdl
