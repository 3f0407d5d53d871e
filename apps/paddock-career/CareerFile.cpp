#include "CareerFile.h"

#include <charconv>
#include <cmath>
#include <set>

#include "JsonParser.h"
#include "JsonValue.h"
#include "career/CatalogoClaves.h"

using engine::PreferenceEntry;
using engine::PreferenceKind;
using engine::PreferenceValue;

namespace {
constexpr std::string_view kFormat = "paddock-career";
constexpr int kVersion = 1;

JsonValue ValueToJson(const PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return JsonValue::Int(*i);
    if (const auto* f = std::get_if<float>(&value)) {
        // JSON has no infinities: they travel as strings.
        if (std::isinf(*f)) return JsonValue::String(*f > 0 ? "inf" : "-inf");
        return JsonValue::Float(*f);
    }
    return JsonValue::String(std::get<std::string>(value));
}

std::optional<PreferenceValue> ValueFromJson(const JsonValue& json, PreferenceKind kind, std::string& error) {
    if (kind == PreferenceKind::String) {
        if (!json.is(JsonValue::Type::String)) return error = "value must be a string", std::nullopt;
        return json.text();
    }
    if (kind == PreferenceKind::Float && json.is(JsonValue::Type::String) &&
        (json.text() == "inf" || json.text() == "-inf"))
        return PreferenceValue(json.text() == "inf" ? INFINITY : -INFINITY);
    if (!json.is(JsonValue::Type::Number)) return error = "value must be a number", std::nullopt;
    return CareerFile::ParseValue(json.text(), kind, error);
}

std::optional<PreferenceEntry> EntryFromJson(const JsonValue& item, std::string& error) {
    if (!item.is(JsonValue::Type::Object)) return error = "must be an object", std::nullopt;
    for (const auto& [name, value] : item.members())
        if (name != "key" && name != "kind" && name != "value")
            return error = "unknown member '" + name + "'", std::nullopt;
    const JsonValue* key = item.Find("key");
    const JsonValue* kind_name = item.Find("kind");
    const JsonValue* value = item.Find("value");
    if (!key || !key->is(JsonValue::Type::String) || key->text().empty())
        return error = "needs a non-empty string \"key\"", std::nullopt;
    if (!kind_name || !kind_name->is(JsonValue::Type::String))
        return error = key->text() + ": needs a string \"kind\"", std::nullopt;
    std::optional<PreferenceKind> kind = engine::KindFromName(kind_name->text());
    if (!kind)
        return error = key->text() + ": kind '" + kind_name->text() + "' is not int, float or string",
               std::nullopt;
    if (!value) return error = key->text() + ": needs a \"value\"", std::nullopt;
    std::optional<PreferenceValue> parsed = ValueFromJson(*value, *kind, error);
    if (!parsed) return error = key->text() + ": " + error, std::nullopt;
    return PreferenceEntry{key->text(), std::move(*parsed)};
}
}  // namespace

std::string CareerFile::Export(const std::vector<PreferenceEntry>& entries) {
    JsonValue root = JsonValue::Object();
    root.Add("format", JsonValue::String(std::string(kFormat)));
    root.Add("version", JsonValue::Int(kVersion));
    JsonValue& keys = root.Add("keys", JsonValue::Array());
    for (const auto& e : entries) {
        JsonValue item = JsonValue::Object();
        item.Add("key", JsonValue::String(e.key));
        item.Add("kind", JsonValue::String(std::string(engine::KindName(e.kind()))));
        item.Add("value", ValueToJson(e.value));
        keys.Push(std::move(item));
    }
    return root.Dump();
}

std::optional<std::vector<PreferenceEntry>> CareerFile::Import(std::string_view text, std::string& error) {
    std::optional<JsonValue> root = JsonParser::Parse(text, error);
    if (!root) return std::nullopt;
    if (!root->is(JsonValue::Type::Object)) return error = "the file must hold a JSON object", std::nullopt;
    const JsonValue* format = root->Find("format");
    const JsonValue* version = root->Find("version");
    if (!format || !format->is(JsonValue::Type::String) || format->text() != kFormat)
        return error = "not a career export: \"format\" must be \"paddock-career\"", std::nullopt;
    if (!version || !version->is(JsonValue::Type::Number) || version->text() != std::to_string(kVersion))
        return error = "unsupported \"version\" (this tool reads version 1)", std::nullopt;
    const JsonValue* keys = root->Find("keys");
    if (!keys || !keys->is(JsonValue::Type::Array)) return error = "\"keys\" must be an array", std::nullopt;

    std::vector<PreferenceEntry> entries;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys->items().size(); ++i) {
        std::string why;
        std::optional<PreferenceEntry> entry = EntryFromJson(keys->items()[i], why);
        if (!entry) return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
        if (why = KindMismatch(entry->key, entry->kind()); !why.empty())
            return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
        if (why = CatalogoClaves::Rechazo(entry->key, entry->value); !why.empty())
            return error = "keys[" + std::to_string(i) + "]: " + why, std::nullopt;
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
    if (kind == PreferenceKind::String) return std::string(text);
    if (kind == PreferenceKind::Int) {
        std::int32_t i = 0;
        auto [ptr, ec] = std::from_chars(begin, end, i);
        if (text.empty() || ec != std::errc{} || ptr != end)
            return error = "'" + std::string(text) + "' is not a whole number from -2147483648 to 2147483647",
                   std::nullopt;
        return i;
    }
    float f = 0.0f;
    auto [ptr, ec] = std::from_chars(begin, end, f);
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(f))
        return error = "'" + std::string(text) + "' is not a finite number", std::nullopt;
    return f;
}

std::string CareerFile::KindMismatch(std::string_view key, PreferenceKind kind) {
    std::optional<PreferenceKind> saved = CatalogoClaves::TipoClave(key);
    if (!saved || *saved == kind) return {};
    return "the game keeps " + std::string(key) + " as " + std::string(engine::KindName(*saved)) + ", not " +
           std::string(engine::KindName(kind));
}

std::string CareerFile::FormatValue(const PreferenceValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return JsonValue::Float(*f).text();
    return std::get<std::string>(value);
}
