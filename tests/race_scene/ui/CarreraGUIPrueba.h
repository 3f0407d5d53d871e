#pragma once
#include "race_scene/EscenaCarreraPrueba.h"

// The race fixture as the interface tests drive it: English texts, three laps, and the panels left
// open for the test to press.
class CarreraGUIPrueba : public EscenaCarreraPrueba {
public:
    explicit CarreraGUIPrueba(std::uint64_t semilla = 11) : EscenaCarreraPrueba(semilla, Paneles::dejar) {}
    void Cargar(bool entrenamiento = false, int vueltas = 3, int idioma = 1) {
        EscenaCarreraPrueba::Cargar(entrenamiento, vueltas, idioma);
    }
};
