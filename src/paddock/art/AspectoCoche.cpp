#include "art/AspectoCoche.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/ModelosCoches.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"

using engine::GameObject;
using engine::MeshRenderer;

void AspectoCoche::Start() {
    coche = std::clamp(coche, 0, 2);
    GameObject& raiz = gameObject();
    if (GameObject* grupo = raiz.Find("Coche")) Carroceria(*grupo);
    for (const char* juego : {"RuedasAltaCalidad", "RuedasBajaCalidad"})
        if (GameObject* o = raiz.Find(juego)) Ruedas(*o);
    Efectos(raiz);
}

void AspectoCoche::Carroceria(GameObject& grupo) const {
    std::vector<MeshRenderer*> piezas = grupo.GetComponentsInChildren<MeshRenderer>(true);
    // Every stand-in piece wears the car's livery material; the kit body shares it.
    auto librea = piezas.empty() ? std::make_shared<engine::Material>() : piezas.front()->material;
    for (MeshRenderer* r : piezas) r->visible = false;
    engine::Engine& e = grupo.engine();
    GameObject* cuerpo = e.CreateObject("CarroceriaKit", &grupo);
    cuerpo->AddComponent<MeshRenderer>("Coches/Carroceria_" + std::to_string(coche))->material = librea;
    e.CreateObject("DetallesKit", cuerpo)
        ->AddComponent<MeshRenderer>("Coches/Detalles_" + std::to_string(coche));
    // A computer car's minimap marker (made when the minimap started) takes its livery colour, so
    // the map tells the cars apart; the player's keeps its own.
    GameObject& raiz = gameObject();
    if (GameObject* marcador = raiz.tag == "PlayerIA" ? raiz.Find("IndicadorMinimapa") : nullptr)
        if (auto* r = marcador->GetComponent<MeshRenderer>()) r->material->color = librea->color;
}

void AspectoCoche::Ruedas(GameObject& juego) const {
    const std::vector<ModelosCoches::Rueda> ruedas = ModelosCoches::Ruedas(coche);
    const std::pair<const char*, std::size_t> ejes[] = {{"Delanteras", 0}, {"Traseras", 2}};
    for (const auto& [nombre, indice] : ejes) {
        GameObject* eje = juego.Find(nombre);
        if (!eje) continue;
        const ModelosCoches::Rueda& r = ruedas[indice];
        // The axle spins about its own x axis, so it must run through the wheel centres.
        eje->transform().localPosition = {0, r.posicion.y, r.posicion.z};
        for (GameObject* rueda : eje->children()) {
            auto* malla = rueda->GetComponent<MeshRenderer>();
            if (!malla) continue;
            float lado = rueda->transform().localPosition.x < 0 ? -1.0f : 1.0f;
            rueda->transform().localPosition = {lado * std::fabs(r.posicion.x), 0, 0};
            rueda->transform().localRotation = engine::Quaternion();
            rueda->transform().localScale = {r.ancho, r.radio * 2, r.radio * 2};
            malla->mesh = "Coches/Rueda";
            malla->material = std::make_shared<engine::Material>();
        }
    }
}

void AspectoCoche::Efectos(GameObject& raiz) const {
    struct Humo {
        const char* nombre;
        engine::Color color;
        float tamano;
    };
    const Humo humos[] = {{"ParticulasFrenada", engine::Color::FromRgb(226, 226, 222, 130), 0.35f},
                          {"HumoMotor", engine::Color::FromRgb(70, 70, 74, 190), 0.5f},
                          {"Humo", engine::Color::FromRgb(200, 200, 196, 160), 0.6f}};
    for (const Humo& h : humos) {
        GameObject* o = raiz.Find(h.nombre);
        auto* emisor = o ? o->GetComponent<engine::ParticleEmitter>() : nullptr;
        if (!emisor) continue;
        emisor->MakeSmoke();
        emisor->startColor = h.color;
        emisor->endColor = {h.color.r, h.color.g, h.color.b, 0.0f};
        emisor->startSize = h.tamano;
        emisor->endSize = h.tamano * 4.0f;
    }
}
