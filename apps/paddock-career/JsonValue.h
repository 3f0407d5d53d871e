#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small JSON document tree for the career tool. Objects keep their members in order; numbers
// keep their text, so integers and floats read back exactly as written.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    static JsonValue Bool(bool b);
    static JsonValue Number(std::string text);
    static JsonValue Int(long long i);
    // Shortest text that reads back as the same float.
    static JsonValue Float(float f);
    static JsonValue String(std::string s);
    static JsonValue Array();
    static JsonValue Object();

    Type type() const { return type_; }
    bool is(Type t) const { return type_ == t; }
    bool boolean() const { return boolean_; }
    // The number's text or the string's content.
    const std::string& text() const { return text_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }
    const JsonValue* Find(std::string_view name) const;

    JsonValue& Push(JsonValue value);
    JsonValue& Add(std::string name, JsonValue value);

    // Indented by two spaces per level, one member or item per line.
    std::string Dump() const;
    static std::string Quote(std::string_view s);

private:
    void DumpTo(std::string& out, int depth) const;
    bool IsSmallRecord() const;

    Type type_ = Type::Null;
    bool boolean_ = false;
    std::string text_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};
