#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {

// A one-line text input. Editing is UTF-8 aware; `characterLimit` counts characters (0 = none).
class InputField : public Component {
public:
    std::string text;
    int characterLimit = 0;
    bool interactable = true;
    std::function<void(const std::string&)> onEndEdit;
    std::function<void(const std::string&)> onValueChanged;

    // Replaces the text (cut to the limit), then ends the edit as a player pressing Enter would.
    void Submit(const std::string& typed);
    // Sets the text within the limit; returns false when it had to be cut.
    bool SetText(const std::string& value);

    static std::size_t Utf8Length(const std::string& s);
    static std::string Utf8Prefix(const std::string& s, std::size_t characters);
};

}  // namespace engine
