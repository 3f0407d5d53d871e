#include "ads/GestionGDPR.h"

#include "platform/AdServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
// The callbacks log only, so they hold nothing of a scene that may be gone when they run.
void MostrarFormulario() {
    engine::ConsentService* servicio = engine::Engine::Get().ads().consent();
    if (!servicio) return;
    servicio->LoadAndShowFormIfRequired([](std::optional<std::string> error) {
        if (error) engine::Log::Error(*error);
    });
}
}  // namespace

void GestionGDPR::Start() {
    engine::ConsentService* servicio = engine::Engine::Get().ads().consent();
    if (!servicio) {
        engine::Log::Info("no consent service is in use");
        return;
    }
    engine::ConsentService::RequestParameters parametros;
    parametros.debugGeography = engine::ConsentService::DebugGeography::EEA;
    servicio->Update(parametros, [](std::optional<std::string> error) {
        if (error) {
            engine::Log::Error(*error);
            return;
        }
        MostrarFormulario();
    });
}

void GestionGDPR::Construir(engine::Engine& e) {
    e.CreateObject("GestionGDPR")->AddComponent<GestionGDPR>();
}
