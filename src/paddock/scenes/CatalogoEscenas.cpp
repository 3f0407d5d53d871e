#include "scenes/CatalogoEscenas.h"

#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "scenes/EscenaJuego.h"
#include "scenes/LanzadorCarrera.h"
#include "texts/TextoJuego.h"

namespace {
const char* const kEscenaInicio = "EscenaInicio";
}

void CatalogoEscenas::Registrar(engine::Engine& engine) {
    EscenaJuego::RegistrarEscenas(engine);
    engine.RegisterScene(kEscenaInicio, [](engine::Engine& e) { e.CreateObject("Lanzador")->AddComponent<LanzadorCarrera>(); });
}

std::string CatalogoEscenas::EscenaInicial() { return kEscenaInicio; }

void CatalogoEscenas::PrepararEscenaDirecta() {
    TextoJuego::EstablecerIdiomaGuardado();
    DatosPilotos::ActualizarNombrePlayerActual();
}
