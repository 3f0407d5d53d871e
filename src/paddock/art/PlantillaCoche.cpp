#include "art/PlantillaCoche.h"

#include "art/ModelosCoches.h"
#include "art/TexturasJuego.h"
#include "platform/Engine.h"
#include "platform/MaterialLibrary.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;

namespace {
const char* kTexturas[3] = {"TexturasCoches/TexturasF1/Textura_", "TexturasCoches/TexturasLemans/Carroceria_",
                            "TexturasCoches/TexturasF12022/Carroceria_"};
}

GameObject* PlantillaCoche::Crear(engine::Engine& e, const std::string& nombre, int coche, int librea,
                                  bool jugador) {
    coche = coche < 0 ? 0 : coche > 2 ? 2 : coche;
    GameObject* raiz = e.CreateObject(nombre);
    raiz->tag = jugador ? "Player" : "PlayerIA";

    GameObject* cuerpo = e.CreateObject("Carroceria", raiz);
    auto* carroceria = cuerpo->AddComponent<MeshRenderer>("Coches/Carroceria_" + std::to_string(coche));
    if (jugador) {
        carroceria->UseSharedMaterial("MaterialesPlayer/MaterialCarroceriaPlayerCoche_" +
                                      std::to_string(coche));
        carroceria->material->mainTexture = kTexturas[coche] + std::to_string(librea);
        carroceria->material->color = Color::White();
    } else {
        carroceria->material->mainTexture = "TexturasCoches/Base";
        carroceria->material->color = TexturasJuego::ColorLibrea(librea);
    }
    e.CreateObject("Detalles", cuerpo)
        ->AddComponent<MeshRenderer>("Coches/Detalles_" + std::to_string(coche), Color::White());

    int k = 0;
    for (const auto& r : ModelosCoches::Ruedas(coche)) {
        GameObject* rueda = e.CreateObject("Rueda_" + std::to_string(k++), raiz);
        rueda->transform().localPosition = r.posicion;
        rueda->transform().localScale = {r.ancho, r.radio * 2, r.radio * 2};
        rueda->AddComponent<MeshRenderer>("Coches/Rueda");
    }

    GameObject* freno = e.CreateObject("LuzFreno", raiz);
    freno->transform().localPosition = {0, 0.45f, coche == 1 ? -2.3f : -2.2f};
    auto* glow = freno->AddComponent<engine::ParticleEmitter>();
    glow->MakeBrakeGlow();
    glow->emitting = false;

    e.CreateObject("ObjetivoCamaraTrasera", raiz)->transform().localPosition = {0, 0.6f, 0};
    GameObject* frontal = e.CreateObject("ObjetivoCamara", raiz);
    frontal->transform().localPosition = {0, 0.6f, 0};
    frontal->transform().SetLocalEulerAngles({0, 180, 0});

    // The minimap marker: a big flat disc high above the car so it reads from far above.
    GameObject* marcador = e.CreateObject("IndicadorMinimap", raiz);
    marcador->layer = kCapaMinimapa;
    marcador->transform().localPosition = {0, 40, 0};
    marcador->transform().localScale = {jugador ? 26.0f : 18.0f, 1, jugador ? 26.0f : 18.0f};
    auto* disco = marcador->AddComponent<MeshRenderer>("Cylinder");
    disco->material->unlit = true;
    disco->material->color = jugador ? Color::FromRgb(255, 214, 40) : TexturasJuego::ColorLibrea(librea);
    return raiz;
}
