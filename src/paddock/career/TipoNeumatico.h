#pragma once

// Tyre compounds, dry to wet; stored and compared as integers (training tables keep them as int).
enum class TipoNeumatico : int {
    super_blandos = 0,
    blandos = 1,
    medios = 2,
    duros = 3,
    lluvia_intermedios = 4,
    lluvia_extrema = 5,
};
