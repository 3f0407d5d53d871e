#include "sim/OrdenesVelocidad.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "race/GameLogic.h"
#include "race_ui/VelocidadCarrera.h"

namespace {
constexpr const char* kBotonVelocidad = "CanvasCarrera/HUD/BotonVelocidadCarrera";
constexpr const char* kBotonPausa = "CanvasCarrera/HUD/BotonPausa";
constexpr const char* kBotonSaltar = "CanvasCarrera/Menus/MenuPausa/BotonSaltarAlResultado";
constexpr const char* kBotonContinuar = "CanvasCarrera/Menus/MenuPausa/BotonContinuar";

engine::Button* Pulsable(engine::Engine& engine, const char* ruta) {
    engine::GameObject* o = engine.Find(ruta);
    auto* boton = o ? o->GetComponent<engine::Button>() : nullptr;
    return boton && boton->canPress() ? boton : nullptr;
}
}  // namespace

void OrdenesVelocidad::Aplicar(engine::Engine& engine) {
    if (engine.sceneLoads() != escena_) {
        escena_ = engine.sceneLoads();
        inicio_ = engine.clock().timeExact();
        velocidad_puesta_ = saltado_ = false;
    }
    if (!velocidad_puesta_) PonerVelocidad(engine);
    if (saltar_en_ && !saltado_ && engine.clock().timeExact() - inicio_ >= *saltar_en_ - 1e-9) Saltar(engine);
}

void OrdenesVelocidad::PonerVelocidad(engine::Engine& engine) {
    auto* control = engine.FindComponent<VelocidadCarrera>();
    if (!control) return;
    // One press per speed of the cycle at most; a button that is not up yet is tried next frame.
    for (std::size_t i = 0; i < VelocidadCarrera::kVelocidades.size() && control->velocidad != velocidad_;
         ++i) {
        engine::Button* boton = Pulsable(engine, kBotonVelocidad);
        if (!boton) return;
        boton->Press();
    }
    velocidad_puesta_ = control->velocidad == velocidad_;
}

void OrdenesVelocidad::Saltar(engine::Engine& engine) {
    auto* logica = engine.FindComponent<GameLogic>();
    if (!logica || logica->final_carrera) {
        saltado_ = true;  // nothing left to skip
        return;
    }
    // Through the pause menu, as a player does; while a panel stands in the way, the next frame.
    engine::Button* pausa = Pulsable(engine, kBotonPausa);
    if (!pausa) return;
    pausa->Press();
    saltado_ = true;
    if (engine::Button* saltar = Pulsable(engine, kBotonSaltar))
        saltar->Press();
    else if (engine::Button* continuar = Pulsable(engine, kBotonContinuar))
        continuar->Press();
}
