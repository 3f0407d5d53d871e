#pragma once
#include <gtest/gtest.h>

#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "scenes/LiquidacionCarrera.h"

// The game's scene catalogue on a fresh career, with no race in hand and none settled: the start of
// a test that plays through the menus and a result.
class CatalogoLimpioPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        LiquidacionCarrera::carrera_en_juego.reset();
        LiquidacionCarrera::ultima_liquidacion.reset();
        DatosGenerales::traspaso.Reset();
        prueba_.Catalogo();
    }
    void TearDown() override {
        LiquidacionCarrera::carrera_en_juego.reset();
        LiquidacionCarrera::ultima_liquidacion.reset();
        DatosGenerales::traspaso.Reset();
    }

    MenuPrueba prueba_;
};
