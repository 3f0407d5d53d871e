#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"
#include "texts/TextoTutoriales.h"

// A tiny screen for binder tests: a canvas of labels, a fresh in-memory career, and the texts
// back in Spanish afterwards.
class EscenaTextos : public ::testing::Test {
protected:
    void SetUp() override {
        store_previo_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        lienzo_ = engine_.CreateObject("Canvas");
    }
    void TearDown() override {
        TextoJuego::EstablecerIdioma(0);
        TextoTutoriales::EstablecerIdioma(0);
        engine::PreferenceStore::SetCurrent(std::move(store_previo_));
    }

    engine::Text* Etiqueta(const std::string& nombre) {
        return engine_.CreateObject(nombre, lienzo_)->AddComponent<engine::Text>();
    }
    template <class T>
    T* Binder() {
        return lienzo_->AddComponent<T>();
    }
    // One frame: the binders added since the last one get their scene-start step.
    void Arrancar() { engine_.Step(); }
    void Ingles() {
        TextoJuego::EstablecerIdioma(1);
        TextoTutoriales::EstablecerIdioma(1);
    }

    engine::Engine engine_;
    engine::GameObject* lienzo_ = nullptr;

private:
    std::unique_ptr<engine::PreferenceStore> store_previo_;
};
