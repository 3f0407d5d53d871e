/*
 * Judges one button press by comparing the store's contents before and after it. Take copies the
 * store, and Broken passes the two copies through the money, range and purchase checks, returning
 * the first complaint. The checks read numbers through IntOf and match keys to the tables through
 * Family, both of which look the key up in the catalogue. The money and purchase checks also ask
 * RaceSettled, since a race may move money by itself.
 */
#include "StoreInvariants.h"

#include <climits>
#include <optional>
#include <string_view>

#include "career/CatalogoClaves.h"
#include "career/ClavesCarrera.h"
#include "platform/PreferenceStore.h"

namespace {
using Snapshot = StoreInvariants::Snapshot;

// The stored integer of `key` as the game reads it: its default when absent or of another kind.
std::int64_t IntOf(const Snapshot& s, const std::string& key) {
    // A key that holds no integer and is not in the catalogue counts as 0.
    auto it = s.find(key);
    if (it != s.end())
        if (const auto* i = std::get_if<std::int32_t>(&it->second)) return *i;
    const ClaveGuardada* clave = CatalogoClaves::Buscar(key);
    return clave ? static_cast<std::int64_t>(clave->defecto) : 0;
}

// Compares patterns rather than names, so one table entry covers a key at all its indices, such as
// the same level for different cars. A key the catalogue does not know belongs to no family.
bool Family(const std::string& key, const ClaveGuardada& clave) {
    const ClaveGuardada* found = CatalogoClaves::Buscar(key);
    return found && found->patron == clave.patron;
}

// The range a level or counter keeps in play.
struct Range {
    const ClaveGuardada& clave;
    std::int64_t lo;
    std::int64_t hi;
};

// Both bounds are in play. Where the upper one is INT_MAX, a stored integer can only break the
// range by going negative.
const Range kRanges[] = {
    {ClavesCarrera::NivelMejoraCoche, 0, 12},
    {ClavesCarrera::MantenimientoCoche, 0, 10},
    {ClavesCarrera::ValorHabilidadPiloto, 0, 100},
    {ClavesCarrera::NivelDesarrolloEquipo, 0, 64},
    {ClavesCarrera::ExperienciaDisponiblePiloto, 0, INT_MAX},
    {ClavesCarrera::NumeroCarreraActualCoche, 0, 24},
};

// Keys whose rise is something bought.
const ClaveGuardada* const kPurchases[] = {
    &ClavesCarrera::NivelMejoraCoche,
    &ClavesCarrera::MejorasMotorDesbloqueadaCoche,
    &ClavesCarrera::MejorasTransmisionDesbloqueadaCoche,
    &ClavesCarrera::MejorasNeumaticosDesbloqueadaCoche,
    &ClavesCarrera::MejorasSuspensionDesbloqueadaCoche,
    &ClavesCarrera::MejorasAerodinamicaDesbloqueadaCoche,
    &ClavesCarrera::MejorasGasolinaDesbloqueadaCoche,
    &ClavesCarrera::MejorasEscapeDesbloqueadaCoche,
    &ClavesCarrera::MejorasFrenosDesbloqueadaCoche,
    &ClavesCarrera::MejorasSedeIngenieriaDesbloqueada,
    &ClavesCarrera::MejorasSedeAerodinamicaDesbloqueada,
    &ClavesCarrera::MejorasSedeFormacionIngenierosDesbloqueada,
    &ClavesCarrera::MejorasSedeFormacionMecanicosDesbloqueada,
    &ClavesCarrera::PilotoContratado,
    &ClavesCarrera::CocheComprado,
};

std::string Describe(const std::string& key, std::int64_t before, std::int64_t after) {
    return key + " went from " + std::to_string(before) + " to " + std::to_string(after);
}

// Every key stored in either snapshot.
std::map<std::string, bool> KeysOf(const Snapshot& a, const Snapshot& b) {
    // Used as a sorted set. Taking keys from both sides means one created or removed by the press
    // is still compared, with its default standing in on the side that lacks it.
    std::map<std::string, bool> keys;
    for (const auto& [k, v] : a) keys[k] = true;
    for (const auto& [k, v] : b) keys[k] = true;
    return keys;
}
}  // namespace

Snapshot StoreInvariants::Take() {
    Snapshot s;
    // The values are copied, so a snapshot taken before a press stays as it was while the press
    // changes the store.
    for (const engine::PreferenceEntry& e : engine::PreferenceStore::Current().Entries()) s[e.key] = e.value;
    return s;
}

std::string StoreInvariants::Broken(const Snapshot& before, const Snapshot& after,
                                    const std::string& pressed) {
    std::string why = MoneyBroken(before, after, pressed);
    if (why.empty()) why = RangeBroken(before, after);
    if (why.empty()) why = PurchaseBroken(before, after);
    return why;
}

bool StoreInvariants::RaceSettled(const Snapshot& before, const Snapshot& after) {
    // A change for any car is enough, and it excuses the money for the whole press, in MoneyBroken
    // and PurchaseBroken alike.
    for (const auto& [key, unused] : KeysOf(before, after))
        if ((Family(key, ClavesCarrera::NumeroCarreraActualCoche) ||
             Family(key, ClavesCarrera::ResultadoPorLiquidarCoche)) &&
            IntOf(before, key) != IntOf(after, key))
            return true;
    return false;
}

std::string StoreInvariants::MoneyBroken(const Snapshot& before, const Snapshot& after,
                                         const std::string& pressed) {
    const std::int64_t was = IntOf(before, "Money");
    const std::int64_t is = IntOf(after, "Money");
    // Only a fall that ends below zero counts: 500 to -200 and -50 to -80 are broken, while -300
    // to -100 passes because the debt shrank.
    if (is >= 0 || is >= was || RaceSettled(before, after)) return {};
    // The repair is known only by this name within the button's path, so renaming the button would
    // turn its debts into findings.
    if (pressed.find("BotonRealizarReparacion") != std::string::npos) return {};
    return "money went below zero through " + pressed + ": " + Describe("Money", was, is);
}

std::string StoreInvariants::RangeBroken(const Snapshot& before, const Snapshot& after) {
    for (const auto& [key, unused] : KeysOf(before, after))
        for (const Range& r : kRanges) {
            if (!Family(key, r.clave)) continue;
            const std::int64_t was = IntOf(before, key);
            const std::int64_t is = IntOf(after, key);
            // A value already outside its range before the press is not judged, because the fuzzer
            // may have stored it so. With 0..12, a level going from 12 to 13 is reported, but 40
            // to 41 is not.
            if (was >= r.lo && was <= r.hi && (is < r.lo || is > r.hi))
                return "out of its range " + std::to_string(r.lo) + ".." + std::to_string(r.hi) + ": " +
                       Describe(key, was, is);
        }
    return {};
}

std::string StoreInvariants::PurchaseBroken(const Snapshot& before, const Snapshot& after) {
    const std::int64_t was = IntOf(before, "Money");
    const std::int64_t is = IntOf(after, "Money");
    for (const auto& [key, unused] : KeysOf(before, after))
        for (const ClaveGuardada* clave : kPurchases) {
            // Keys outside the purchase families are skipped, so other counters may rise freely.
            if (!Family(key, *clave)) continue;
            // Cars 0 and 1 are given; only car 2 is bought.
            if (clave == &ClavesCarrera::CocheComprado && key != clave->Nombre({2})) continue;
            // An absent key reads as its default, so a first unlock that stores a higher number
            // counts as a rise.
            const std::int64_t level_was = IntOf(before, key);
            const std::int64_t level_is = IntOf(after, key);
            // A level stored out of play (negative, or past the last) is priced at nothing.
            if (level_is <= level_was || level_was < 0 || level_was >= 12) continue;
            // Asks only that money fell, not by how much. A level going from 3 to 4 with money
            // still at 1000 is a finding; with money at 900 it passes.
            if (is >= was && !RaceSettled(before, after))
                return "bought without its money: " + Describe(key, level_was, level_is) + ", " +
                       Describe("Money", was, is);
        }
    return {};
}
