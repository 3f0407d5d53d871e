#include "scenes/CatalogoEscenas.h"

#include "platform/Engine.h"
#include "scenes/EscenaJuego.h"
#include "scenes/LanzadorCarrera.h"
#include "scenes/EscenaPreviaPartida.h"
#include "scenes/EscenaResultadoPartida.h"

namespace {
const char* const kEscenaInicio = "EscenaInicio";
}

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    EscenaJuego::RegistrarEscenas(engine);
    engine.RegisterScene(EscenaPreviaPartida::kNombre, EscenaPreviaPartida::Construir);
    engine.RegisterScene(EscenaResultadoPartida::kNombre, EscenaResultadoPartida::Construir);
    engine.RegisterScene(kEscenaInicio, [](engine::Engine& e) { e.CreateObject("Lanzador")->AddComponent<LanzadorCarrera>(); });
}

std::string CatalogoEscenas::EscenaInicial() { return kEscenaInicio; }
