#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "JsonValue.h"

// Reads one JSON document (RFC 8259). On malformed input returns nothing and a message with the
// line and column of the fault.
class JsonParser {
public:
    static std::optional<JsonValue> Parse(std::string_view text, std::string& error);

private:
    explicit JsonParser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> ParseValue(int depth);
    std::optional<JsonValue> ParseObject(int depth);
    std::optional<JsonValue> ParseArray(int depth);
    std::optional<std::string> ParseString();
    std::optional<JsonValue> ParseNumber();
    std::optional<JsonValue> ParseWord(std::string_view word, JsonValue value);
    bool ParseHex4(unsigned& code);
    void SkipSpace();
    bool Fail(const std::string& what);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};
