#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "career/ClaveGuardada.h"
#include "platform/PreferenceEntry.h"

// Looks stored keys up in the keys of the save format (ClavesCarrera). A key stored in another kind
// reads as absent (its default) in the game, so tools that edit a career check against this.
class CatalogoClaves {
public:
    CatalogoClaves() = delete;

    // The declared key `clave` is built from, or nothing for a key the game does not use.
    static const ClaveGuardada* Buscar(std::string_view clave);
    // The kind of a saved key, or nothing for a key the game does not use.
    static std::optional<engine::PreferenceKind> TipoClave(std::string_view clave);
    // Why `valor`, of the kind TipoClave gives, may not be stored under `clave` (a string too long,
    // a number the game would read as damaged); empty when it may.
    static std::string Rechazo(std::string_view clave, const engine::PreferenceValue& valor);

private:
    // `patron` is the key's fixed text with '#' where a decimal index goes.
    static bool Coincide(std::string_view patron, std::string_view clave);
};
