#pragma once
#include <map>
#include <optional>
#include <string>

// The per-run career values a race reads when it starts, beside those of the store: the hand-over
// of the pre-race scene, the weather drawn for the race, the chosen tyres and style, the training
// lap table, the language and the race in play. Capturar() takes them as they stand, Restablecer()
// puts them back; as text they travel as name and value.
struct ValoresCarrera {
    std::map<std::string, std::string> valores;

    static ValoresCarrera Capturar();
    void Restablecer() const;
    // Every name Capturar() fills in: a replay missing one is damaged.
    static bool Completos(const ValoresCarrera& v, std::string& falta);
};
