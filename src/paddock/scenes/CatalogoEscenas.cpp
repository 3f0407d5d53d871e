#include "scenes/CatalogoEscenas.h"

#include "platform/Engine.h"

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    // An empty board until the scenes arrive; launching says so clearly.
    (void)engine;
}

std::string CatalogoEscenas::EscenaInicial() { return "Visor"; }
