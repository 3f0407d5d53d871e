#pragma once
#include <optional>
#include <string_view>

#include "platform/PreferenceEntry.h"

// The kind each key of the save format is written in by the data classes. A key stored in another
// kind reads as absent (its default) in the game, so tools that edit a career check against this.
class CatalogoClaves {
public:
    CatalogoClaves() = delete;

    // The kind of a saved key, or nothing for a key the game does not use.
    static std::optional<engine::PreferenceKind> TipoClave(std::string_view clave);

private:
    // `patron` is the key's fixed text with '#' where a decimal index goes.
    static bool Coincide(std::string_view patron, std::string_view clave);
};
