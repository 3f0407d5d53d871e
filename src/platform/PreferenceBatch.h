#pragma once

namespace engine {

class PreferenceStore;

// Holds back every write made to the store while it is open and commits them in one transaction
// when it ends (or at Commit): the file then has all of them or none, whatever kills the process.
// Reads see each new value at once, as after a plain write. An inner batch joins the outer one,
// which commits.
class PreferenceBatch {
public:
    explicit PreferenceBatch(PreferenceStore& store);
    ~PreferenceBatch();
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;

    // Writes what was held back; false (and an error in the store's log) when the file could not
    // be written. Writes after it are plain writes again.
    bool Commit();

private:
    PreferenceStore& store_;
    bool open_;  // this batch started the holding back and has not committed yet
};

}  // namespace engine
