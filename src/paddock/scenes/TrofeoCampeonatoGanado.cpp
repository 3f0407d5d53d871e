#include "scenes/TrofeoCampeonatoGanado.h"

#include "achievements/GestionadorTrofeosCampeonatoGanado.h"
#include "achievements/ModelosTrofeos.h"
#include "achievements/PosicionadorPuntoTrofeo.h"
#include "effects/GiroPeriodico.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"

GestionadorTrofeosCampeonatoGanado* TrofeoCampeonatoGanado::Construir(engine::GameObject* panel) {
    engine::Engine& e = panel->engine();
    ModelosTrofeos::Registrar();
    if (!e.FindWithTag("MainCamera")) {
        engine::GameObject* camara = e.CreateObject("CamaraTrofeo");
        camara->tag = "MainCamera";
        auto* c = camara->AddComponent<engine::Camera>();
        c->clearFlags = engine::Camera::Clear::SolidColor;
        c->backgroundColor = engine::Color::FromRgb(14, 20, 32);
    }
    if (!engine::Light::Main() && !e.FindAny("LuzTrofeo")) {
        engine::GameObject* luz = e.CreateObject("LuzTrofeo");
        luz->transform().SetEulerAngles({30, -20, 0});
        luz->AddComponent<engine::Light>();
    }
    engine::GameObject* trofeo = e.CreateObject("TrofeoCampeonatoGanado", panel);
    trofeo->AddComponent<PosicionadorPuntoTrofeo>()->distancia = 3.0f;
    // Centred on the point, turned so its plate and a little of its side face the camera.
    // The cup swings gently to and fro, catching the light.
    engine::GameObject* vaiven = e.CreateObject("Vaiven", trofeo);
    auto* giro = vaiven->AddComponent<GiroPeriodico>();
    giro->velocidad_rotacion = 1.2f;
    giro->angulo_maximo = 25.0f;
    engine::GameObject* copa = e.CreateObject("Copa", vaiven);
    copa->transform().localPosition = {0, -0.5f, 0};
    copa->transform().SetLocalEulerAngles({0, 160, 0});
    copa->AddComponent<engine::MeshRenderer>(ModelosTrofeos::kCopa);
    trofeo->SetActive(false);
    auto* gestor = e.CreateObject("GestionadorTrofeosCampeonatoGanado")
                       ->AddComponent<GestionadorTrofeosCampeonatoGanado>();
    gestor->trofeo = trofeo;
    return gestor;
}
