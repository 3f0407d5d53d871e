/*
 * Turns fuzz bytes into numbers, strings and stored values. Apart from Rest, which takes the
 * remainder at once, the reads draw on Byte and its one shared position. The order of calls
 * therefore decides what an input means: a read added or dropped shifts those after it, and kept
 * inputs play out differently.
 */
#include "FuzzInput.h"

#include <climits>
#include <cstring>
#include <limits>

std::uint8_t FuzzInput::Byte() {
    return empty() ? 0 : data_[position_++];
}

int FuzzInput::Between(int lo, int hi) {
    // Widened before subtracting, so INT_MIN..INT_MAX gives a span of 2^32 without overflow. `lo`
    // must not exceed `hi`: a span of 0 would leave the remainder undefined.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    std::uint64_t raw = 0;
    // Takes only the bytes the span needs: none for 0..0, one for 0..255, two for 0..256. For
    // 0..130 the span is 131, so a byte of 200 gives 69.
    for (std::uint64_t reach = 1; reach < span && reach != 0; reach <<= 8) raw = (raw << 8) | Byte();
    return static_cast<int>(lo + static_cast<std::int64_t>(raw % span));
}

std::int32_t FuzzInput::Int32() {
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw = (raw << 8) | Byte();
    std::int32_t value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

float FuzzInput::Float32() {
    std::uint32_t raw = static_cast<std::uint32_t>(Int32());
    float value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

std::string FuzzInput::Text(std::size_t max_bytes) {
    // The length passes through int, so `max_bytes` must fit one. If the input ends early, the
    // text is shorter than the length drawn.
    const std::size_t length = static_cast<std::size_t>(Between(0, static_cast<int>(max_bytes)));
    std::string text;
    for (std::size_t i = 0; i < length && !empty(); ++i) text.push_back(static_cast<char>(Byte()));
    return text;
}

engine::PreferenceValue FuzzInput::Value(engine::PreferenceKind kind) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    switch (kind) {
        case engine::PreferenceKind::Int: {
            constexpr std::int32_t kExtremes[] = {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX};
            // Choices 0 to 4 are extremes, 5 a small number, 6 and 7 raw bits; spent input gives
            // INT_MIN.
            const int choice = Between(0, 7);
            if (choice < 5) return kExtremes[choice];
            if (choice == 5) return static_cast<std::int32_t>(Between(0, 130));
            return Int32();
        }
        case engine::PreferenceKind::Float: {
            constexpr float kExtremes[] = {std::numeric_limits<float>::quiet_NaN(),
                                           kInf,
                                           -kInf,
                                           std::numeric_limits<float>::max(),
                                           -std::numeric_limits<float>::max(),
                                           std::numeric_limits<float>::denorm_min()};
            const int choice = Between(0, 7);
            if (choice < 6) return kExtremes[choice];
            return Float32();
        }
        case engine::PreferenceKind::String:
            switch (Between(0, 3)) {
                case 0:
                    return std::string(static_cast<std::size_t>(Between(0, 1 << 16)),
                                       static_cast<char>(Byte()));
                case 1:
                    // The explicit length keeps the zero byte inside the literal; 8 is its full
                    // length and must follow any change to it.
                    return std::string("\xff\xfe\xc3(\xe2\x82\0x", static_cast<std::size_t>(Between(0, 8)));
                default:
                    return Text(64);
            }
    }
    return std::int32_t{0};
}

engine::PreferenceValue FuzzInput::AnyValue() {
    return Value(static_cast<engine::PreferenceKind>(Between(0, 2)));
}

std::string FuzzInput::Rest() {
    std::string rest(reinterpret_cast<const char*>(data_) + position_, size_ - position_);
    position_ = size_;
    return rest;
}
