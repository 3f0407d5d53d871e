#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The one way the tools read and print JSON. Trees are nlohmann::ordered_json, so members keep the
// order they were added in.
//
// Printing: a container that holds only scalars (or, for an object, arrays of scalars) goes on one
// line; any other one member or item per line, indented by two spaces. Strings that are not valid
// UTF-8 are printed with U+FFFD in place of the bad bytes, so the output is always JSON. JSON has
// no infinities or NaN: they are printed as the strings "inf", "-inf" and "nan".
//
// Reading: one strict document (RFC 8259, UTF-8), refused with a message on any fault, including a
// member name given twice in one object.
class JsonText {
public:
    struct Style {
        // Digits after the point for a floating-point number; below 0, the shortest text that reads
        // back as the same float (the tree holds floats widened to double).
        int decimals = -1;
        // Members whose numbers use another count.
        std::map<std::string, int, std::less<>> decimals_of;
    };

    static std::string Write(const nlohmann::ordered_json& value);
    static std::string Write(const nlohmann::ordered_json& value, const Style& style);
    static std::optional<nlohmann::ordered_json> Read(std::string_view text, std::string& error);
    // Empty when `text` is valid UTF-8; otherwise where the first bad byte is.
    static std::string Utf8Problem(std::string_view text);
    // The JSON string literal for `text` (quotes included).
    static std::string Quote(std::string_view text);
    // Shortest text that reads back as the same float.
    static std::string FloatText(float value);
};

}  // namespace engine
