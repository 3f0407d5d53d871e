#pragma once
#include "platform/PreferenceStore.h"

namespace engine {

// One store transaction for the lifetime of this object: every write made meanwhile is committed
// together by Commit, or rolled back when the object goes without a commit (an early return).
class StoreTransaction {
public:
    explicit StoreTransaction(PreferenceStore& store) : store_(store), open_(store.BeginTransaction()) {}
    ~StoreTransaction() {
        if (open_) store_.RollbackTransaction();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // False when the transaction could not be opened or committed; nothing was written then.
    [[nodiscard]] bool Commit() {
        if (!open_) return false;
        open_ = false;
        return store_.CommitTransaction();
    }
    bool open() const { return open_; }

private:
    PreferenceStore& store_;
    bool open_;
};

// The one way a player's exchange is written: `change` runs inside one transaction and is kept
// only if it returns true and the commit succeeds. When no transaction can be opened, `change` is
// not run at all (its writes would otherwise land one by one). False means nothing was written;
// the store's last_error() says why.
template <typename Change>
[[nodiscard]] bool RunInTransaction(PreferenceStore& store, Change&& change) {
    StoreTransaction transaction(store);
    if (!transaction.open()) return false;
    if (!change()) return false;
    return transaction.Commit();
}

}  // namespace engine
