#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "texts/TextoJuego.h"

// A fresh in-memory career and a headless engine for the achievement and trophy tests; the per-run
// fields they touch go back to a new game's values.
class EscenaLogrosPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        store_previo_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        engine::SoundLibrary::RegisterAll(engine_.audio());
        DatosGenerales::traspaso.Reset();
        DatosGenerales::record_pitstop = 10.0f;
    }
    void TearDown() override {
        DatosGenerales::traspaso.Reset();
        DatosGenerales::record_pitstop = 10.0f;
        TextoJuego::EstablecerIdioma(0);
        engine::PreferenceStore::SetCurrent(std::move(store_previo_));
    }

    engine::Engine engine_;

private:
    std::unique_ptr<engine::PreferenceStore> store_previo_;
};
