#include "art/AspectoCoche.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/ModelosCoches.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

using engine::GameObject;
using engine::MeshRenderer;

void AspectoCoche::Start() {
    coche = std::clamp(coche, 0, 2);
    GameObject& raiz = gameObject();
    if (GameObject* grupo = raiz.Find("Coche")) Carroceria(*grupo);
    for (const char* juego : {"RuedasAltaCalidad", "RuedasBajaCalidad"})
        if (GameObject* o = raiz.Find(juego)) Ruedas(*o);
}

void AspectoCoche::Carroceria(GameObject& grupo) const {
    std::vector<MeshRenderer*> piezas = grupo.GetComponentsInChildren<MeshRenderer>(true);
    // Every stand-in piece wears the car's livery material; the kit body shares it.
    auto librea = piezas.empty() ? std::make_shared<engine::Material>() : piezas.front()->material;
    for (MeshRenderer* r : piezas) r->visible = false;
    engine::Engine& e = grupo.engine();
    GameObject* cuerpo = e.CreateObject("CarroceriaKit", &grupo);
    cuerpo->AddComponent<MeshRenderer>("Coches/Carroceria_" + std::to_string(coche))->material = librea;
    e.CreateObject("DetallesKit", cuerpo)->AddComponent<MeshRenderer>("Coches/Detalles_" + std::to_string(coche));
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
