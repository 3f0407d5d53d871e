#include "JsonValue.h"

#include <charconv>
#include <cmath>
#include <cstdio>

JsonValue JsonValue::Bool(bool b) {
    JsonValue v;
    v.type_ = Type::Bool;
    v.boolean_ = b;
    return v;
}

JsonValue JsonValue::Number(std::string text) {
    JsonValue v;
    v.type_ = Type::Number;
    v.text_ = std::move(text);
    return v;
}

JsonValue JsonValue::Int(long long i) {
    return Number(std::to_string(i));
}

JsonValue JsonValue::Float(float f) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    return Number(std::string(buffer, ec == std::errc{} ? end : buffer));
}

JsonValue JsonValue::String(std::string s) {
    JsonValue v;
    v.type_ = Type::String;
    v.text_ = std::move(s);
    return v;
}

JsonValue JsonValue::Array() {
    JsonValue v;
    v.type_ = Type::Array;
    return v;
}

JsonValue JsonValue::Object() {
    JsonValue v;
    v.type_ = Type::Object;
    return v;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& [key, value] : members_)
        if (key == name) return &value;
    return nullptr;
}

JsonValue& JsonValue::Push(JsonValue value) {
    items_.push_back(std::move(value));
    return items_.back();
}

JsonValue& JsonValue::Add(std::string name, JsonValue value) {
    members_.emplace_back(std::move(name), std::move(value));
    return members_.back().second;
}

std::string JsonValue::Dump() const {
    std::string out;
    DumpTo(out, 0);
    out += '\n';
    return out;
}

std::string JsonValue::Quote(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    out += escape;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

bool JsonValue::IsSmallRecord() const {
    if (members_.size() > 5) return false;
    for (const auto& [name, value] : members_)
        if (value.is(Type::Array) || value.is(Type::Object)) return false;
    return true;
}

void JsonValue::DumpTo(std::string& out, int depth) const {
    std::string indent(2 * (depth + 1), ' ');
    switch (type_) {
        case Type::Null:
            out += "null";
            return;
        case Type::Bool:
            out += boolean_ ? "true" : "false";
            return;
        case Type::Number:
            out += text_;
            return;
        case Type::String:
            out += Quote(text_);
            return;
        case Type::Array:
            if (items_.empty()) {
                out += "[]";
                return;
            }
            out += "[\n";
            for (std::size_t i = 0; i < items_.size(); ++i) {
                out += indent;
                items_[i].DumpTo(out, depth + 1);
                out += i + 1 < items_.size() ? ",\n" : "\n";
            }
            out += std::string(2 * depth, ' ') + "]";
            return;
        case Type::Object:
            if (members_.empty()) {
                out += "{}";
                return;
            }
            if (IsSmallRecord()) {
                // Short all-scalar records (one stored key, one upgrade) read best on one line.
                out += "{";
                for (std::size_t i = 0; i < members_.size(); ++i) {
                    out += (i ? ", " : "") + Quote(members_[i].first) + ": ";
                    members_[i].second.DumpTo(out, depth + 1);
                }
                out += "}";
                return;
            }
            out += "{\n";
            for (std::size_t i = 0; i < members_.size(); ++i) {
                out += indent + Quote(members_[i].first) + ": ";
                members_[i].second.DumpTo(out, depth + 1);
                out += i + 1 < members_.size() ? ",\n" : "\n";
            }
            out += std::string(2 * depth, ' ') + "}";
            return;
    }
}
