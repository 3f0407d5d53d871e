#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PreferenceEntry.h"

// Reads a fuzzer's bytes as a sequence of choices. Once the bytes run out every choice is its
// smallest, so any input, however short, is a whole run.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return position_ >= size_; }
    std::uint8_t Byte();
    // A whole number in lo..hi (both included).
    int Between(int lo, int hi);
    bool Flip() { return (Byte() & 1) != 0; }
    std::int32_t Int32();
    float Float32();
    // Up to `max_bytes` bytes as they come: any bytes, valid UTF-8 or not.
    std::string Text(std::size_t max_bytes);
    // A stored value of `kind`, often an extreme: INT_MIN, INT_MAX, NaN, ±inf, a huge or an invalid
    // string.
    engine::PreferenceValue Value(engine::PreferenceKind kind);
    // The same of a kind the input chooses.
    engine::PreferenceValue AnyValue();
    // What is left, as text.
    std::string Rest();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
