#pragma once
#include <array>

#include "career/ClaveGuardada.h"

// The keys of the save format, declared once in ClavesCarrera.def: the data classes read and write
// through them, and the catalogue (and with it the career tool) checks stored keys against them.
class ClavesCarrera {
public:
    ClavesCarrera() = delete;

#define CLAVE(id, patron_clave, kind, ...) \
    static constexpr ClaveGuardada id{     \
        .patron = patron_clave, .tipo = engine::PreferenceKind::kind, __VA_ARGS__};
#include "career/ClavesCarrera.def"
#undef CLAVE

#define CLAVE(id, patron_clave, kind, ...) id,
    static constexpr std::array todas = {
#include "career/ClavesCarrera.def"
    };
#undef CLAVE
};
