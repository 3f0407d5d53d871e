/*
 * StartBatch's answer decides whether this batch commits; Commit clears the flag first, so the
 * destructor cannot commit twice.
 */
#include "platform/PreferenceBatch.h"

#include "platform/PreferenceStore.h"

namespace engine {

PreferenceBatch::PreferenceBatch(PreferenceStore& store) : store_(store), open_(store.StartBatch()) {}

PreferenceBatch::~PreferenceBatch() {
    Commit();
}

bool PreferenceBatch::Commit() {
    if (!open_) return true;
    open_ = false;
    return store_.CommitBatch();
}

}  // namespace engine
