#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The three kinds of value a preference holds; the index matches the variant below.
enum class PreferenceKind { Int = 0, Float = 1, String = 2 };

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// One stored key with its value (and so its kind).
struct PreferenceEntry {
    std::string key;
    PreferenceValue value;

    PreferenceKind kind() const { return static_cast<PreferenceKind>(value.index()); }
    bool operator==(const PreferenceEntry&) const = default;
};

inline PreferenceKind KindOf(const PreferenceValue& value) {
    return static_cast<PreferenceKind>(value.index());
}

// "int", "float", "string": the names used in the store file and by the career tool.
inline std::string_view KindName(PreferenceKind kind) {
    switch (kind) {
        case PreferenceKind::Int:
            return "int";
        case PreferenceKind::Float:
            return "float";
        case PreferenceKind::String:
            return "string";
    }
    return "int";
}

inline std::optional<PreferenceKind> KindFromName(std::string_view name) {
    if (name == "int") return PreferenceKind::Int;
    if (name == "float") return PreferenceKind::Float;
    if (name == "string") return PreferenceKind::String;
    return std::nullopt;
}

}  // namespace engine
