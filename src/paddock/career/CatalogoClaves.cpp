#include "career/CatalogoClaves.h"

#include "career/ClavesCarrera.h"
#include "platform/InputField.h"

namespace {
bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

const ClaveGuardada* CatalogoClaves::Buscar(std::string_view clave) {
    for (const ClaveGuardada& guardada : ClavesCarrera::todas)
        if (Coincide(guardada.patron, clave)) return &guardada;
    return nullptr;
}

std::optional<engine::PreferenceKind> CatalogoClaves::TipoClave(std::string_view clave) {
    const ClaveGuardada* guardada = Buscar(clave);
    if (!guardada) return std::nullopt;
    return guardada->tipo;
}

std::string CatalogoClaves::Rechazo(std::string_view clave, const engine::PreferenceValue& valor) {
    if (const auto* texto = std::get_if<std::string>(&valor);
        texto && engine::InputField::Utf8Length(*texto) >
                     static_cast<std::size_t>(ClaveGuardada::kLongitudMaximaTexto))
        return std::string(clave) + ": a stored string holds at most " +
               std::to_string(ClaveGuardada::kLongitudMaximaTexto) + " characters";
    const ClaveGuardada* guardada = Buscar(clave);
    if (!guardada) return {};
    if (const auto* real = std::get_if<float>(&valor); real && !guardada->RealAdmisible(*real))
        return std::string(clave) + ": the game reads this value as damaged";
    return {};
}

bool CatalogoClaves::Coincide(std::string_view patron, std::string_view clave) {
    std::size_t k = 0;
    for (char p : patron) {
        if (p != '#') {
            if (k >= clave.size() || clave[k] != p) return false;
            ++k;
            continue;
        }
        // An index as the keys are built: an optional minus sign and decimal digits.
        if (k < clave.size() && clave[k] == '-') ++k;
        std::size_t inicio = k;
        while (k < clave.size() && EsDigito(clave[k])) ++k;
        if (k == inicio) return false;
    }
    return k == clave.size();
}
