#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// Integer arithmetic for sums and prices built from stored values. A hand-edited store can hold
// any 32-bit value, and an overflowing int is undefined behaviour (a crash in checked builds), so
// these results stop at the ends of the int range instead. In-range results are the plain ones.
class EnteroSaturado {
public:
    EnteroSaturado() = delete;

    static int Acotar(std::int64_t valor) {
        return static_cast<int>(std::clamp<std::int64_t>(valor, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    static int Sumar(int a, int b) { return Acotar(std::int64_t{a} + b); }
    static int Multiplicar(int a, int b) { return Acotar(std::int64_t{a} * b); }
};
