/*
 * Converts stored preference entries to the JSON export and back, and holds the text rules for
 * keys and values that the command line also applies. On the way in, Import reads the text into a
 * JSON tree, checks the header, and sends each array item through EntryFromJson, which relies on
 * KeyProblem and ValueFromJson; the catalogue and duplicate checks follow. Parsing functions
 * return an empty optional on failure and leave the reason in `error`, to which the callers add
 * the place. The checking functions work the other way round: they return the reason, and an empty
 * string means no objection. Nothing is kept between calls.
 */
#include "CareerFile.h"

#include <charconv>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "career/CatalogoClaves.h"
#include "platform/JsonText.h"

using engine::PreferenceEntry;
using engine::PreferenceKind;
using engine::PreferenceValue;

namespace {
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "paddock-career";
// Written into each export and compared on import. The error text in Import spells the number out,
// so the two have to change together.
constexpr int kVersion = 1;

// The last return takes whatever is neither int nor float to be a string; std::get throws on
// another alternative, so a new kind needs its own branch before it.
Json ValueToJson(const PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    // Infinities come out as "inf" and "-inf", which ValueFromJson reads back.
    if (const auto* f = std::get_if<float>(&value)) return *f;
    return std::get<std::string>(value);
}

// The declared kind decides what is accepted, not the JSON type of the value. The comma in each
// failing return stores the message first and then yields std::nullopt. The message does not name
// the key, since EntryFromJson puts it in front.
std::optional<PreferenceValue> ValueFromJson(const Json& json, PreferenceKind kind, std::string& error) {
    if (kind == PreferenceKind::String) {
        if (!json.is_string()) return error = "value must be a string", std::nullopt;
        return json.get<std::string>();
    }
    // JSON numbers cannot express infinity, so the two strings stand for it. This has to come
    // before the is_number test below, which refuses strings; "nan" falls through to that refusal.
    if (kind == PreferenceKind::Float && json.is_string() && (json == "inf" || json == "-inf"))
        return PreferenceValue(json == "inf" ? INFINITY : -INFINITY);
    if (kind == PreferenceKind::Int) {
        // The JSON type counts here, not the numeric value: 5 is accepted, while 5.0 is held as a
        // floating-point number and refused.
        if (!json.is_number_integer()) return error = "value must be a whole number", std::nullopt;
        // Unsigned values are compared as uint64 because a huge one would wrap if read as int64:
        // 18446744073709551615 would turn into -1 and pass the range test.
        if (json.is_number_unsigned()
                ? json.get<std::uint64_t>() > INT32_MAX
                : json.get<std::int64_t>() < INT32_MIN || json.get<std::int64_t>() > INT32_MAX)
            return error = json.dump() + " is not a whole number from -2147483648 to 2147483647",
                   std::nullopt;
        return static_cast<std::int32_t>(json.get<std::int64_t>());
    }
    if (!json.is_number()) return error = "value must be a number", std::nullopt;
    // Whole JSON numbers are fine for a float, so 3 becomes 3.0f. The test for finiteness follows
    // the narrowing, because 1e39 is finite as a double but not as a float.
    auto f = static_cast<float>(json.get<double>());
    if (!std::isfinite(f)) return error = "value is not a finite float", std::nullopt;
    return f;
}

// A C0 or C1 control character, or DEL, at `i` of valid UTF-8 text.
bool ControlAt(std::string_view text, std::size_t i) {
    // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20 without
    // this cast.
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return true;
    // In UTF-8 the C1 controls U+0080 to U+009F are the byte 0xc2 followed by 0x80 to 0x9f, so
    // U+0085 is c2 85. The pair c2 a0, a no-break space, is not a control.
    return c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xa0;
}

// Checks run from the outside in: shape, member names, key, kind, value. Once the key has passed
// KeyProblem, the later messages can begin with it as plain text.
std::optional<PreferenceEntry> EntryFromJson(const Json& item, std::string& error) {
    if (!item.is_object()) return error = "must be an object", std::nullopt;
    // Refusing unknown members means that a misspelt name, such as "vaule", is reported by that
    // name.
    for (auto it = item.begin(); it != item.end(); ++it)
        if (it.key() != "key" && it.key() != "kind" && it.key() != "value")
            return error = "unknown member '" + it.key() + "'", std::nullopt;
    auto key = item.find("key");
    auto kind_name = item.find("kind");
    auto value = item.find("value");
    if (key == item.end() || !key->is_string() || key->get_ref<const std::string&>().empty())
        return error = "needs a non-empty string \"key\"", std::nullopt;
    const std::string& name = key->get_ref<const std::string&>();
    if (std::string why = CareerFile::KeyProblem(name); !why.empty()) return error = why, std::nullopt;
    if (kind_name == item.end() || !kind_name->is_string())
        return error = name + ": needs a string \"kind\"", std::nullopt;
    std::optional<PreferenceKind> kind = engine::KindFromName(kind_name->get<std::string>());
    if (!kind)
        return error = name + ": kind '" + kind_name->get<std::string>() + "' is not int, float or string",
               std::nullopt;
    if (value == item.end()) return error = name + ": needs a \"value\"", std::nullopt;
    // On failure `error` holds the bare reason, and the next line rebuilds it with the key in
    // front, as in "Money: value must be a whole number".
    std::optional<PreferenceValue> parsed = ValueFromJson(*value, *kind, error);
    if (!parsed) return error = name + ": " + error, std::nullopt;
    return PreferenceEntry{name, std::move(*parsed)};
}
}  // namespace

std::string CareerFile::Export(const std::vector<PreferenceEntry>& entries) {
    Json root;
    root["format"] = std::string(kFormat);
    root["version"] = kVersion;
    // `keys` refers into `root`, so filling it fills the document. An ordered_json object keeps
    // its members in a vector; adding another member to `root` while `keys` is in use could move
    // the array and leave the reference dangling.
    Json& keys = root["keys"] = Json::array();
    for (const auto& e : entries)
        keys.push_back(
            {{"key", e.key}, {"kind", engine::KindName(e.kind())}, {"value", ValueToJson(e.value)}});
    return engine::JsonText::Write(root);
}

// Stops at the first fault and returns no partial list, so a caller can replace a whole career
// with the result.
std::optional<std::vector<PreferenceEntry>> CareerFile::Import(std::string_view text, std::string& error) {
    std::optional<Json> root = engine::JsonText::Read(text, error);
    if (!root) return std::nullopt;
    if (!root->is_object()) return error = "the file must hold a JSON object", std::nullopt;
    auto format = root->find("format");
    auto version = root->find("version");
    if (format == root->end() || *format != std::string(kFormat))
        return error = "not a career export: \"format\" must be \"paddock-career\"", std::nullopt;
    // 1.0 is the same number as 1.
    if (version == root->end() || !version->is_number() || *version != kVersion)
        return error = "unsupported \"version\" (this tool reads version 1)", std::nullopt;
    auto keys = root->find("keys");
    if (keys == root->end() || !keys->is_array()) return error = "\"keys\" must be an array", std::nullopt;

    std::vector<PreferenceEntry> entries;
    std::set<std::string> seen;
    // Positions in the messages count from 0: a fault in the third item is reported as keys[2].
    for (std::size_t i = 0; i < keys->size(); ++i) {
        std::string why;
        std::optional<PreferenceEntry> entry = EntryFromJson((*keys)[i], why);
        if (!entry) return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
        // The kind is settled before CatalogoClaves::Rechazo looks at the value, so a wrong kind
        // is the fault that gets reported.
        if (why = KindMismatch(entry->key, entry->kind()); !why.empty())
            return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
        if (why = CatalogoClaves::Rechazo(entry->key, entry->value); !why.empty())
            return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
        // The set takes its own copy of the key, which is why the entry can be moved away
        // afterwards.
        if (!seen.insert(entry->key).second)
            return error = "keys[" + std::to_string(i) + "]: key '" + entry->key + "' appears twice",
                   std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::optional<PreferenceValue> CareerFile::ParseValue(std::string_view text, PreferenceKind kind,
                                                      std::string& error) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (kind == PreferenceKind::String) {
        // Every JSON output of the career would break on it.
        if (std::string bad = engine::JsonText::Utf8Problem(text); !bad.empty())
            return error = "the string is not UTF-8 text: " + bad, std::nullopt;
        return std::string(text);
    }
    if (kind == PreferenceKind::Int) {
        std::int32_t i = 0;
        // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail. "12abc" stops
        // at the "a", which `ptr != end` catches, and 2147483648 sets `ec` as out of range.
        auto [ptr, ec] = std::from_chars(begin, end, i);
        if (text.empty() || ec != std::errc{} || ptr != end)
            return error = "'" + std::string(text) + "' is not a whole number from -2147483648 to 2147483647",
                   std::nullopt;
        return i;
    }
    float f = 0.0f;
    auto [ptr, ec] = std::from_chars(begin, end, f);
    // from_chars itself understands "inf" and "nan"; isfinite turns them away here, although an
    // import accepts the infinities.
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(f))
        return error = "'" + std::string(text) + "' is not a finite number", std::nullopt;
    return f;
}

// The UTF-8 test comes before the loop because ControlAt expects valid text. The limit counts
// bytes, not characters: 100 two-byte letters fill the 200 bytes exactly and pass, and one more
// byte fails.
std::string CareerFile::KeyProblem(std::string_view key) {
    if (key.empty()) return "the key is empty";
    if (std::string bad = engine::JsonText::Utf8Problem(key); !bad.empty())
        return "the key " + engine::JsonText::Quote(key) + " is not UTF-8 text: " + bad;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (ControlAt(key, i))
            return "the key " + engine::JsonText::Quote(key) + " holds a control character";
    if (key.size() > kMaxKeyBytes)
        return "the key is " + std::to_string(key.size()) + " bytes long; keys are at most " +
               std::to_string(kMaxKeyBytes);
    return {};
}

// A key that begins with a quote is itself quoted, so a listed key with a quote at its start is
// always in the JSON form. `plain` in the loop condition keeps invalid UTF-8 away from ControlAt
// and ends the loop at the first hit.
std::string CareerFile::ListedKey(std::string_view key) {
    bool plain = engine::JsonText::Utf8Problem(key).empty() && !key.empty() && key.front() != '"';
    for (std::size_t i = 0; plain && i < key.size(); ++i) plain = !ControlAt(key, i) && key[i] != ' ';
    return plain ? std::string(key) : engine::JsonText::Quote(key);
}

// Keys for which the catalogue has no kind may be stored as any kind.
std::string CareerFile::KindMismatch(std::string_view key, PreferenceKind kind) {
    std::optional<PreferenceKind> saved = CatalogoClaves::TipoClave(key);
    if (!saved || *saved == kind) return {};
    return "the game keeps " + std::string(key) + " as " + std::string(engine::KindName(*saved)) + ", not " +
           std::string(engine::KindName(kind));
}

// Strings come back raw, line breaks included; a caller that needs one value per line has to quote
// them, as CareerTool::List does.
std::string CareerFile::FormatValue(const PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return engine::JsonText::FloatText(*f);
    return std::get<std::string>(value);
}
