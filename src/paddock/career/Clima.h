#pragma once

// Weather of a race; stored and compared as an integer.
enum class Clima : int {
    soleado = 0,
    lluvioso = 1,
};
