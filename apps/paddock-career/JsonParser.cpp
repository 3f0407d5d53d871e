/*
 * Reads a JSON text into a JsonValue by recursive descent. Parse creates a parser for the one
 * text, and ParseValue picks the method for the next construct by its first character; objects and
 * arrays call back into ParseValue one level deeper. All methods share the read position `pos_`,
 * which each leaves just behind what it consumed. A failure is recorded once through Fail and
 * travels up as nullopt or false, so nothing partly read reaches the caller.
 */
#include "JsonParser.h"

#include <algorithm>

namespace {
// Deep enough for any career file, shallow enough that hostile nesting cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Compares with the ASCII digits directly, so the locale has no influence and a negative char is
// no problem.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Writes a code point as one to four UTF-8 bytes: a lead byte carrying the length and the top
// bits, then six bits per following byte. U+00E9 becomes c3 a9, and U+20AC becomes e2 82 ac.
// Callers pass no surrogates, since ParseString combines or refuses them first.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}
}  // namespace

std::optional<JsonValue> JsonParser::Parse(std::string_view text, std::string& error) {
    JsonParser parser(text);
    std::optional<JsonValue> value = parser.ParseValue(0);
    if (value) {
        parser.SkipSpace();
        // One value must fill the whole text apart from white space, so "1 2" is refused even
        // though "1" parsed well.
        if (parser.pos_ != text.size()) {
            parser.Fail("unexpected text after the document");
            value.reset();
        }
    }
    if (!value) error = parser.error_;
    return value;
}

// Always returns false, so bool methods can return it directly and the others can pair it with
// nullopt.
bool JsonParser::Fail(const std::string& what) {
    // The first error wins, because it is the one closest to the cause.
    if (!error_.empty()) return false;
    std::size_t end = std::min(pos_, text_.size());
    std::size_t line = 1 + std::count(text_.begin(), text_.begin() + end, '\n');
    // The search starts one character before the position, so a newline at the position itself
    // still belongs to the line it ends.
    std::size_t line_start = text_.rfind('\n', end == 0 ? 0 : end - 1);
    std::size_t column = line_start == std::string_view::npos || end == 0 ? end + 1 : end - line_start;
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
    return false;
}

void JsonParser::SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
        ++pos_;
}

std::optional<JsonValue> JsonParser::ParseValue(int depth) {
    // The document itself is depth 0, so a number inside 64 nested arrays is accepted and one
    // inside 65 is not.
    if (depth > kMaxDepth) return Fail("nested too deeply"), std::nullopt;
    SkipSpace();
    if (pos_ >= text_.size()) return Fail("unexpected end of the document"), std::nullopt;
    // Every method called from here starts with `pos_` on this character, not behind it, and
    // relies on having been chosen by it.
    char c = text_[pos_];
    if (c == '{') return ParseObject(depth);
    if (c == '[') return ParseArray(depth);
    if (c == '"') {
        auto s = ParseString();
        if (!s) return std::nullopt;
        return JsonValue::String(std::move(*s));
    }
    if (c == '-' || IsDigit(c)) return ParseNumber();
    if (c == 't') return ParseWord("true", JsonValue::Bool(true));
    if (c == 'f') return ParseWord("false", JsonValue::Bool(false));
    if (c == 'n') return ParseWord("null", JsonValue());
    return Fail(std::string("unexpected character '") + c + "'"), std::nullopt;
}

std::optional<JsonValue> JsonParser::ParseWord(std::string_view word, JsonValue value) {
    // substr shortens itself at the end of the text, so a cut-off "tru" compares unequal without
    // reading too far. For "truex" the word matches, and the caller then stops at the 'x'.
    if (text_.substr(pos_, word.size()) != word) return Fail("unknown word"), std::nullopt;
    pos_ += word.size();
    return value;
}

std::optional<JsonValue> JsonParser::ParseObject(int depth) {
    JsonValue object = JsonValue::Object();
    ++pos_;  // '{'
    SkipSpace();
    // The empty object is handled apart, because the loop demands a member after each pass; that
    // is also why a comma before the closing brace is an error.
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        return object;
    }
    while (true) {
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '"')
            return Fail("expected a member name in quotes"), std::nullopt;
        auto name = ParseString();
        if (!name) return std::nullopt;
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != ':')
            return Fail("expected ':' after the member name"), std::nullopt;
        ++pos_;
        auto value = ParseValue(depth + 1);
        if (!value) return std::nullopt;
        // Members are added in the order of the text, and repeated names are not looked for here.
        object.Add(std::move(*name), std::move(*value));
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return object;
        }
        return Fail("expected ',' or '}' in an object"), std::nullopt;
    }
}

std::optional<JsonValue> JsonParser::ParseArray(int depth) {
    JsonValue array = JsonValue::Array();
    ++pos_;  // '['
    SkipSpace();
    // As with objects, only an array with nothing in it may close here. In "[1,]" the loop calls
    // ParseValue on the bracket, which reports it as an unexpected character.
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        return array;
    }
    while (true) {
        auto value = ParseValue(depth + 1);
        if (!value) return std::nullopt;
        array.Push(std::move(*value));
        SkipSpace();
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return array;
        }
        return Fail("expected ',' or ']' in an array"), std::nullopt;
    }
}

// Reads exactly four hex digits from `pos_`, in either case, and moves past them. `code` is only
// meaningful when the result is true.
bool JsonParser::ParseHex4(unsigned& code) {
    if (pos_ + 4 > text_.size()) return Fail("incomplete \\u escape");
    code = 0;
    for (int i = 0; i < 4; ++i) {
        char c = text_[pos_++];
        // Each digit shifts the earlier ones up by four bits, so "00e9" runs through 0, 0, 0xe and
        // ends as 0xe9.
        code <<= 4;
        if (IsDigit(c))
            code |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            code |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            code |= static_cast<unsigned>(c - 'A' + 10);
        else
            return Fail("bad hex digit in a \\u escape");
    }
    return true;
}

// Expects `pos_` on the opening quote and returns the text with its escapes resolved, leaving
// `pos_` behind the closing quote.
std::optional<std::string> JsonParser::ParseString() {
    std::string out;
    ++pos_;  // opening quote
    while (pos_ < text_.size()) {
        char c = text_[pos_++];
        if (c == '"') return out;
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
        // mistaken for control characters. Such bytes are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string"), std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character leaves the loop and is reported as an unterminated
        // string.
        if (pos_ >= text_.size()) break;
        char e = text_[pos_++];
        switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code;
                if (!ParseHex4(code)) return std::nullopt;
                if (code >= 0xd800 && code <= 0xdbff) {
                    unsigned low;
                    if (text_.substr(pos_, 2) != "\\u")
                        return Fail("lone surrogate in a \\u escape"), std::nullopt;
                    pos_ += 2;
                    if (!ParseHex4(low)) return std::nullopt;
                    if (low < 0xdc00 || low > 0xdfff) return Fail("bad surrogate pair"), std::nullopt;
                    // Each half contributes ten bits: d83d and de00 give 0x10000 + 0xf400 + 0x200
                    // = 0x1f600.
                    code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
                } else if (code >= 0xdc00 && code <= 0xdfff) {
                    return Fail("lone surrogate in a \\u escape"), std::nullopt;
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                return Fail(std::string("unknown escape '\\") + e + "'"), std::nullopt;
        }
    }
    return Fail("unterminated string"), std::nullopt;
}

// Checks only the form of the number, following the JSON grammar. Entered on a '-' or a digit, so
// the first character can be read without a bounds check.
std::optional<JsonValue> JsonParser::ParseNumber() {
    std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    // A leading zero stands alone. For "01" the number ends after the 0, and the caller then fails
    // on the 1.
    if (pos_ < text_.size() && text_[pos_] == '0') {
        ++pos_;
    } else if (pos_ < text_.size() && IsDigit(text_[pos_])) {
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    } else {
        return Fail("bad number"), std::nullopt;
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        // At least one digit must follow the point, so "1." is refused, and the exponent below has
        // the same rule, so "1e+" is too.
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return Fail("bad number"), std::nullopt;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
        ++pos_;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
        if (pos_ >= text_.size() || !IsDigit(text_[pos_])) return Fail("bad number"), std::nullopt;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    // The number is handed on as its original text, so nothing is rounded or overflows at this
    // stage.
    return JsonValue::Number(std::string(text_.substr(start, pos_ - start)));
}
