#include "scenes/EscenaTrofeos.h"

#include <string>

#include "achievements/GestionadorTrofeosConseguidos.h"
#include "achievements/ModelosTrofeos.h"
#include "achievements/OrientarTrofeos.h"
#include "art/ModelosCoches.h"
#include "art/PlantillaCoche.h"
#include "art/TexturasJuego.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "effects/AspectRatioCamara.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderSettings.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {
const Vec3 kPosicionVitrina{-1.1f, 0, 0};
const Vec3 kPosicionCoche{3.7f, 0, -1.0f};

void Luz(engine::Engine& e) {
    engine::RenderSettings::Reset();
    engine::RenderSettings::ambientLight = Color::FromRgb(96, 100, 116);
    GameObject* luz = e.CreateObject("Luz");
    luz->transform().SetEulerAngles({38, 24, 0});
    luz->AddComponent<engine::Light>()->intensity = 1.1f;
}

void Camara(engine::Engine& e) {
    GameObject* o = e.CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().localPosition = {0.8f, 2.8f, -9.6f};
    o->transform().LookAt({0.8f, 2.1f, 0});
    auto* camara = o->AddComponent<engine::Camera>();
    camara->clearFlags = engine::Camera::Clear::SolidColor;
    camara->backgroundColor = Color::FromRgb(14, 20, 32);
    camara->fieldOfView = 50;
    o->AddComponent<AspectRatioCamara>();
}

// A floor and a wall behind the cabinet, so no horizon shows.
void Sala(engine::Engine& e) {
    GameObject* suelo = e.CreateObject("Suelo");
    suelo->transform().localScale = {40, 1, 40};
    suelo->AddComponent<engine::MeshRenderer>("Plane", Color::FromRgb(40, 44, 54));
    GameObject* pared = e.CreateObject("Pared");
    pared->transform().localPosition = {0, 6, 1.3f};
    pared->transform().localScale = {40, 12, 0.2f};
    pared->AddComponent<engine::MeshRenderer>("Cube", Color::FromRgb(30, 38, 56));
}

GameObject* Coche(engine::Engine& e, int coche) {
    GameObject* o = PlantillaCoche::Crear(e, "Coches", coche,
                                          DatosCoches::GetTexturaCarroceriaSeleccionado(coche), false);
    o->transform().localPosition = kPosicionCoche;
    o->transform().SetEulerAngles({0, -140, 0});
    // A stand-in car's minimap disc has no minimap here.
    if (GameObject* marcador = o->Find("IndicadorMinimap")) marcador->SetActive(false);
    return o;
}

void Vitrina(engine::Engine& e, GameObject* coches) {
    GameObject* vitrina = e.CreateObject("Vitrina");
    vitrina->transform().localPosition = kPosicionVitrina;
    vitrina->AddComponent<engine::MeshRenderer>(ModelosTrofeos::kVitrina);
    auto* gestor = vitrina->AddComponent<GestionadorTrofeosConseguidos>();
    for (int i = 0; i < ModelosTrofeos::kFilas * ModelosTrofeos::kColumnas; ++i) {
        const Vec3 hueco = kPosicionVitrina + ModelosTrofeos::PosicionHueco(i);
        GameObject* peana = e.CreateObject("Peana_" + std::to_string(i), vitrina);
        peana->transform().SetPosition({hueco.x, hueco.y - 0.1f, hueco.z});
        peana->AddComponent<engine::MeshRenderer>(ModelosTrofeos::kPeana);
        GameObject* trofeo = e.CreateObject("Trofeo_" + std::to_string(i), vitrina);
        trofeo->transform().SetPosition(hueco);
        trofeo->transform().localScale = {1.1f, 1.1f, 1.1f};
        trofeo->AddComponent<engine::MeshRenderer>(ModelosTrofeos::kCopa);
        trofeo->AddComponent<OrientarTrofeos>()->coches = coches;
        gestor->array_trofeos.push_back(trofeo);
    }
}

const std::string& TituloModo(int coche) {
    return coche == 0   ? TextoJuego::titulo_version_f1
           : coche == 1 ? TextoJuego::titulo_version_lemans
                        : TextoJuego::titulo_version_f1_2022;
}
}  // namespace

void EscenaTrofeos::Construir(engine::Engine& e) {
    ModelosCoches::Registrar();
    ModelosTrofeos::Registrar();
    TexturasJuego::Registrar();
    const int coche = DatosCoches::GetCocheSeleccionado();
    Luz(e);
    Camara(e);
    Sala(e);
    Vitrina(e, Coche(e, coche));

    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::boton_trofeos, true, false});
    GameObject* pie = KitMenus::Panel(marco.gui_escena, "Panel", {0, 0}, {30, 30}, {1180, 110});
    KitMenus::Texto(
        pie, "TextoModo",
        TituloModo(coche) + ": " + std::to_string(DatosEstadisticos::GetCampeonatosGanados(coche)), 34,
        {0, 0.5f}, {30, 0}, {720, 80}, engine::Text::Align::MiddleLeft, KitMenus::kResalte)
        ->bold = true;
    LogicaBarraSuperiorMenus* barra = marco.logica_barra;
    KitMenus::Boton(pie, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, {1, 0.5f}, {-20, 0},
                    {380, 80}, [barra] { barra->CodigoBotonMenuPrincipal(); });
    MarcoEscenaMenu::AsignarTeclas({}, {});
}
