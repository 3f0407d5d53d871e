#include "scenes/ExposicionCochesMenu.h"

#include <string>

#include "art/ModelosCoches.h"
#include "art/TexturasJuego.h"
#include "career/DatosCoches.h"
#include "effects/MantenerRotacionPosicionEntreEscenas.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderSettings.h"
#include "scenes/GestionadorCocheMenu.h"
#include "scenes/GiroExposicion.h"

using engine::Color;
using engine::GameObject;

namespace {
const char* const kTexturas[3] = {"TexturasCoches/TexturasF1/Textura_",
                                  "TexturasCoches/TexturasLemans/Carroceria_",
                                  "TexturasCoches/TexturasF12022/Carroceria_"};

GameObject* Coche(engine::Engine& e, GameObject* plataforma, int c) {
    GameObject* raiz = e.CreateObject("Coche_" + std::to_string(c), plataforma);
    GameObject* cuerpo = e.CreateObject("Carroceria", raiz);
    auto* carroceria = cuerpo->AddComponent<engine::MeshRenderer>("Coches/Carroceria_" + std::to_string(c));
    // A hand-edited livery index beyond the eight still shows one of them.
    int librea = DatosCoches::GetTexturaCarroceriaSeleccionado(c) % TexturasJuego::kLibreas;
    carroceria->material->mainTexture = kTexturas[c] + std::to_string(librea);
    e.CreateObject("Detalles", cuerpo)
        ->AddComponent<engine::MeshRenderer>("Coches/Detalles_" + std::to_string(c));
    int k = 0;
    for (const auto& r : ModelosCoches::Ruedas(c)) {
        GameObject* rueda = e.CreateObject("Rueda_" + std::to_string(k++), raiz);
        rueda->transform().localPosition = r.posicion;
        rueda->transform().localScale = {r.ancho, r.radio * 2, r.radio * 2};
        rueda->AddComponent<engine::MeshRenderer>("Coches/Rueda");
    }
    return raiz;
}
}  // namespace

GestionadorCocheMenu* ExposicionCochesMenu::Construir(engine::Engine& e) {
    engine::RenderSettings::Reset();
    engine::RenderSettings::ambientLight = Color::FromRgb(120, 128, 142);

    // The camera circles the cars on a turning rig; the rig's turn carries over to the next menu
    // scene, so going from the main menu to the garage and back never jumps the view.
    GameObject* giro = e.CreateObject("GiroCamaraMenu");
    giro->AddComponent<GiroExposicion>()->grados_por_segundo = -10.0f;
    giro->AddComponent<MantenerRotacionPosicionEntreEscenas>();
    GameObject* camara = e.CreateObject("CamaraMenu", giro);
    camara->tag = "MainCamera";
    auto* cam = camara->AddComponent<engine::Camera>();
    cam->clearFlags = engine::Camera::Clear::SolidColor;
    cam->backgroundColor = Color::FromRgb(16, 24, 38);
    cam->fieldOfView = 30.0f;
    camara->transform().SetPosition({-10.5f, 4.4f, 11.5f});
    camara->transform().LookAt({0.0f, 0.2f, 0.0f});

    GameObject* luz = e.CreateObject("Luz");
    luz->AddComponent<engine::Light>()->intensity = 1.1f;
    luz->transform().SetEulerAngles({50, -30, 0});

    GameObject* plataforma = e.CreateObject("Exposicion");
    GameObject* suelo = e.CreateObject("Suelo", plataforma);
    suelo->transform().localPosition = {0, -0.05f, 0};
    suelo->transform().localScale = {9.0f, 0.1f, 9.0f};
    suelo->AddComponent<engine::MeshRenderer>("Cylinder", Color::FromRgb(44, 52, 66));

    auto* gestor = plataforma->AddComponent<GestionadorCocheMenu>();
    gestor->coche_0 = Coche(e, plataforma, 0);
    gestor->coche_1 = Coche(e, plataforma, 1);
    gestor->coche_2 = Coche(e, plataforma, 2);
    return gestor;
}
