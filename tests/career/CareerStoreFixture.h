#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "TemporaryDirectory.h"
#include "platform/PreferenceStore.h"

// Points the career classes at a fresh store file in a temporary directory for each test.
class CareerStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = engine::PreferenceStore::Open(dir_.path() / "career.db");
        ASSERT_TRUE(opened.store) << opened.error;
        previous_ = engine::PreferenceStore::SetCurrent(std::move(opened.store));
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(previous_)); }

    engine::PreferenceStore& store() { return engine::PreferenceStore::Current(); }
    // Reopens the file, as the next run of the game would.
    void Reopen() {
        engine::PreferenceStore::SetCurrent(nullptr);
        auto opened = engine::PreferenceStore::Open(dir_.path() / "career.db");
        ASSERT_TRUE(opened.store) << opened.error;
        engine::PreferenceStore::SetCurrent(std::move(opened.store));
    }

    TemporaryDirectory dir_;

private:
    std::unique_ptr<engine::PreferenceStore> previous_;
};
