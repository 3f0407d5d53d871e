#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "texts/TextoJuego.h"

// A fresh in-memory career and a headless engine with a canvas to hang a panel from.
class PanelesMenuPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        store_previo_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        DatosGenerales::gastos_actuales_equipo = 0;
        lienzo_ = engine_.CreateObject("Canvas");
    }
    void TearDown() override {
        DatosGenerales::gastos_actuales_equipo = 0;
        TextoJuego::EstablecerIdioma(0);
        engine::PreferenceStore::SetCurrent(std::move(store_previo_));
    }

    engine::Engine engine_;
    engine::GameObject* lienzo_ = nullptr;

private:
    std::unique_ptr<engine::PreferenceStore> store_previo_;
};
