#include "platform/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

// Deep enough for any file the tools read, shallow enough that printing cannot exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsScalar(const Json& v) {
    return !v.is_object() && !v.is_array();
}

bool IsFlat(const Json& v) {
    for (const Json& item : v) {
        if (item.is_object()) return false;
        if (item.is_array() && (v.is_array() || !std::all_of(item.begin(), item.end(), IsScalar)))
            return false;
    }
    return true;
}

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string Plain(const char* what) {
    std::string_view s = what;
    if (s.starts_with("[json.exception.")) s.remove_prefix(std::min(s.find("] ") + 2, s.size()));
    return std::string(s);
}

class Printer {
public:
    explicit Printer(const JsonText::Style& style) : style_(style) {}

    void Value(std::string& out, const Json& v, int depth, int decimals) const {
        if (v.is_object() || v.is_array()) return Container(out, v, depth);
        if (v.is_number_float()) return Float(out, v.get<double>(), decimals);
        if (v.is_string()) {
            out += JsonText::Quote(v.get_ref<const std::string&>());
            return;
        }
        out += v.dump();
    }

private:
    void Container(std::string& out, const Json& v, int depth) const {
        bool object = v.is_object();
        if (v.empty()) {
            out += object ? "{}" : "[]";
            return;
        }
        bool flat = IsFlat(v);
        std::string inner = flat ? "" : "\n" + std::string(2 * static_cast<std::size_t>(depth + 1), ' ');
        out += object ? '{' : '[';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            out += first ? "" : flat ? ", " : ",";
            out += inner;
            first = false;
            int decimals = style_.decimals;
            if (object) {
                out += JsonText::Quote(it.key()) + ": ";
                if (auto d = style_.decimals_of.find(it.key()); d != style_.decimals_of.end())
                    decimals = d->second;
            }
            Value(out, it.value(), depth + 1, decimals);
        }
        if (!flat) out += "\n" + std::string(2 * static_cast<std::size_t>(depth), ' ');
        out += object ? '}' : ']';
    }

    static void Float(std::string& out, double d, int decimals) {
        if (std::isnan(d)) {
            out += "\"nan\"";
        } else if (std::isinf(d)) {
            out += d > 0 ? "\"inf\"" : "\"-inf\"";
        } else if (decimals >= 0) {
            char text[400];
            std::snprintf(text, sizeof text, "%.*f", decimals, d);
            out += text;
        } else {
            // "-0" would read back as the integer 0: a float keeps a point.
            std::string text = JsonText::FloatText(static_cast<float>(d));
            out += text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
        }
    }

    const JsonText::Style& style_;
};

// Notes the first member name that appears twice in one object, and refuses deep nesting.
class DuplicateWatch {
public:
    bool operator()(int depth, nlohmann::detail::parse_event_t event, Json& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) {
            names_.emplace_back();
            if (depth >= kMaxDepth && problem_.empty()) problem_ = "nested too deeply";
        } else if (event == Event::object_end || event == Event::array_end) {
            if (!names_.empty()) names_.pop_back();
        } else if (event == Event::key && !names_.empty() && problem_.empty() &&
                   !names_.back().insert(parsed.get<std::string>()).second) {
            problem_ = "the member \"" + parsed.get<std::string>() + "\" appears twice in one object";
        }
        return true;
    }
    const std::string& problem() const { return problem_; }

private:
    std::vector<std::set<std::string>> names_;
    std::string problem_;
};
}  // namespace

std::string JsonText::Write(const Json& value) {
    return Write(value, Style{});
}

std::string JsonText::Write(const Json& value, const Style& style) {
    std::string out;
    Printer(style).Value(out, value, 0, style.decimals);
    return out + "\n";
}

std::optional<Json> JsonText::Read(std::string_view text, std::string& error) {
    if (std::string bad = Utf8Problem(text); !bad.empty()) {
        error = "not UTF-8 text: " + bad;
        return std::nullopt;
    }
    auto watch = std::make_shared<DuplicateWatch>();
    try {
        Json parsed = Json::parse(
            text, [watch](int d, nlohmann::detail::parse_event_t e, Json& p) { return (*watch)(d, e, p); });
        if (!watch->problem().empty()) {
            error = watch->problem();
            return std::nullopt;
        }
        return parsed;
    } catch (const nlohmann::json::exception& e) {
        error = watch->problem().empty() ? Plain(e.what()) : watch->problem();
        return std::nullopt;
    }
}

std::string JsonText::Utf8Problem(std::string_view text) {
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return {};
    } catch (const nlohmann::json::exception& e) {
        return Plain(e.what());
    }
}

std::string JsonText::Quote(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText::FloatText(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}

}  // namespace engine
