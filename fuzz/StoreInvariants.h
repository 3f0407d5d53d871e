#pragma once
#include <map>
#include <string>

#include "platform/PreferenceEntry.h"

// What must hold of the career across one press of a button, whatever the store held before it:
// money goes below zero only through a repair (or a race's settlement), a level or counter that
// was within its range stays there, and nothing is bought without its money.
class StoreInvariants {
public:
    using Snapshot = std::map<std::string, engine::PreferenceValue, std::less<>>;

    // The current store's keys and values.
    static Snapshot Take();
    // Why the change from `before` to `after` made by pressing the button at `pressed` breaks a
    // rule; empty when it keeps them all.
    static std::string Broken(const Snapshot& before, const Snapshot& after, const std::string& pressed);

private:
    static std::string MoneyBroken(const Snapshot& before, const Snapshot& after, const std::string& pressed);
    static std::string RangeBroken(const Snapshot& before, const Snapshot& after);
    static std::string PurchaseBroken(const Snapshot& before, const Snapshot& after);
    // Whether a race was handed over or settled between the two (its net may make money negative).
    static bool RaceSettled(const Snapshot& before, const Snapshot& after);
};
