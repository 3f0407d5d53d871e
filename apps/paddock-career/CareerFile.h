#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceEntry.h"

// The career's export format and the text forms of stored values:
//   {"format": "paddock-career", "version": 1,
//    "keys": [{"key": "Money", "kind": "int", "value": 50000}, ...]}
class CareerFile {
public:
    static std::string Export(const std::vector<engine::PreferenceEntry>& entries);
    // Every entry of an export, checked (kinds, values, no key twice); nothing on any fault.
    static std::optional<std::vector<engine::PreferenceEntry>> Import(std::string_view text,
                                                                      std::string& error);

    // A value of `kind` from its text: a whole 32-bit number, a finite float, or UTF-8 text.
    static std::optional<engine::PreferenceValue> ParseValue(std::string_view text,
                                                             engine::PreferenceKind kind, std::string& error);
    // Why `key` may not name a stored value (empty, not UTF-8, a control character such as a line
    // break, longer than kMaxKeyBytes); empty when it may.
    static std::string KeyProblem(std::string_view key);
    // The key as `list` prints it: as it is, or as a JSON string when it holds a space, a quote or
    // anything that could pass for another line.
    static std::string ListedKey(std::string_view key);
    static constexpr std::size_t kMaxKeyBytes = 200;

    // Why `key` may not be stored as `kind` (a key of the save format that the game keeps in
    // another kind would read as absent); empty when it may.
    static std::string KindMismatch(std::string_view key, engine::PreferenceKind kind);
    // The value as `get` prints it (floats in their shortest exact form).
    static std::string FormatValue(const engine::PreferenceValue& value);
};
