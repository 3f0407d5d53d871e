#include "scenes/PlantillasCoches.h"

#include <array>
#include <string>

#include "effects/ColoresCarroceriaCoches.h"
#include "effects/EfectoEstelaTierra.h"
#include "effects/EfectoFrenada.h"
#include "effects/EfectosCoche.h"
#include "effects/NivelDetalleCoche.h"
#include "effects/Ruedas.h"
#include "platform/Collider.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"
#include "race/AjustesCoche.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/EfectoImpacto.h"
#include "race/EnderezarCoche.h"
#include "race/EstrategiaIA.h"
#include "race/GestionadorColisiones.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr int kCapaCoches = 8;
// Editor values of the three championship cars: base speed of the field and turning rate. The
// endurance car is a little slower; the 2022 car a little quicker.
constexpr std::array<float, 3> kVelocidadBase = {68.0f, 66.5f, 69.0f};
constexpr std::array<float, 3> kVelocidadRotacion = {6.0f, 6.0f, 6.0f};
// The contact volume: 2.2 wide, 1.2 high and 4.6 long. The two front probe points sit at the nose,
// level with the front diagonal points: a car whose volume reaches over the nose is not "ahead".
constexpr Vec3 kTamanoVolumen{2.2f, 1.2f, 4.6f};
constexpr float kZPuntosFrontales = kTamanoVolumen.z / 2 - 0.1f;

GameObject* Hijo(GameObject& padre, const std::string& nombre, const Vec3& posicion = {},
                 float giro_y = 0.0f) {
    GameObject* o = padre.engine().CreateObject(nombre, &padre);
    o->transform().localPosition = posicion;
    o->transform().localRotation = engine::Quaternion::Euler(0.0f, giro_y, 0.0f);
    return o;
}

void Malla(GameObject& o, const std::string& malla, const std::string& material) {
    auto* r = o.AddComponent<engine::MeshRenderer>(malla);
    if (!material.empty()) r->UseSharedMaterial(material);
}

void RegistrarMallas() {
    using engine::MeshLibrary;
    using engine::MeshPrimitives;
    if (MeshLibrary::Has("CocheMonoplaza")) return;
    MeshLibrary::Register("CocheMonoplaza", [] {
        return MeshPrimitives::TaperedBox({1.6f, 0.55f, 4.4f}, 0.5f, 0.8f);
    });
    MeshLibrary::Register("CocheResistencia", [] {
        return MeshPrimitives::TaperedBox({1.9f, 0.7f, 4.5f}, 0.8f, 0.9f);
    });
    MeshLibrary::Register("CocheTecho", [] {
        return MeshPrimitives::TaperedBox({1.4f, 0.4f, 1.8f}, 0.7f, 0.6f);
    });
    MeshLibrary::Register("CocheAleron", [] { return MeshPrimitives::Box({1.9f, 0.08f, 0.5f}); });
    MeshLibrary::Register("CocheCasco", [] { return MeshPrimitives::Sphere(0.25f, 10, 6); });
    MeshLibrary::Register(
        "CocheRueda", [] { return MeshPrimitives::Cylinder(0.36f, 0.35f, 12, Color::FromRgb(25, 25, 25)); });
}

// The body group "Coche" with the parts whose material the grid's liveries replace.
GameObject* Carroceria(GameObject& raiz, int coche, bool ia) {
    GameObject* grupo = Hijo(raiz, "Coche");
    std::string material =
        ia ? "MaterialesIA/MaterialIA_0" : ColoresCarroceriaCoches::RutaMaterialPlayer(coche);
    std::string nombre = ia ? "CarroceriaIA" : "CarroceriaPlayer";
    if (coche == 1) {
        GameObject* carroceria = Hijo(*grupo, nombre);
        Malla(*Hijo(*carroceria, "Carroceria", {0, 0.45f, 0}), "CocheResistencia", material);
        Malla(*Hijo(*carroceria, "Techo", {0, 0.95f, -0.2f}), "CocheTecho", material);
    } else if (coche == 2) {
        GameObject* malla = Hijo(*grupo, "GrupoMesh");
        GameObject* f1 = Hijo(*Hijo(*malla, nombre), "F12022");
        Malla(*Hijo(*f1, "Chasis", {0, 0.35f, 0}), "CocheMonoplaza", material);
        Malla(*Hijo(*f1, "AleronDelantero", {0, 0.15f, 2.2f}), "CocheAleron", material);
        Malla(*Hijo(*f1, "AleronTrasero", {0, 0.8f, -2.1f}), "CocheAleron", material);
        Malla(*Hijo(*malla, "Casco", {0, 0.75f, -0.2f}), "CocheCasco", material);
    } else {
        GameObject* carroceria = Hijo(*grupo, nombre, {0, 0.35f, 0});
        Malla(*carroceria, "CocheMonoplaza", material);
        Malla(*Hijo(*carroceria, "Casco", {0, 0.4f, -0.2f}), "CocheCasco", material);
    }
    return grupo;
}

// Two wheel groups (front, rear) of four wheels, detailed or simple.
GameObject* Ruedas(GameObject& raiz, const std::string& nombre, GameObject** delanteras,
                   GameObject** traseras) {
    GameObject* grupo = Hijo(raiz, nombre);
    *delanteras = Hijo(*grupo, "Delanteras", {0, 0.36f, 1.5f});
    *traseras = Hijo(*grupo, "Traseras", {0, 0.36f, -1.5f});
    for (GameObject* eje : {*delanteras, *traseras})
        for (float x : {-0.85f, 0.85f}) {
            GameObject* rueda = Hijo(*eje, "Rueda", {x, 0, 0});
            rueda->transform().localRotation = engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
            Malla(*rueda, "CocheRueda", "");
        }
    return grupo;
}

GameObject* Humo(GameObject& raiz, const std::string& nombre, const Vec3& posicion, Color color) {
    GameObject* o = Hijo(raiz, nombre, posicion);
    auto* p = o->AddComponent<engine::ParticleEmitter>();
    p->startColor = color;
    p->endColor = {color.r, color.g, color.b, 0.0f};
    p->rate = 25.0f;
    o->SetActive(false);
    return o;
}

// Dust behind the car and spray off its side when it runs wide; they start hidden.
void EstelaTierra(GameObject& raiz, Coche& coche) {
    auto* estela = raiz.AddComponent<EfectoEstelaTierra>();
    estela->script_coche = &coche;
    const Color polvo = Color::FromRgb(176, 150, 112, 150);
    GameObject* tierra = Hijo(raiz, "ParticulasEstelaTierra", {0, 0.2f, -2.4f});
    auto* p = tierra->AddComponent<engine::ParticleEmitter>();
    p->startColor = polvo;
    p->endColor = {polvo.r, polvo.g, polvo.b, 0.0f};
    p->rate = 30.0f;
    p->velocity = {0, 0.8f, -3.0f};
    p->emitBox = {0.8f, 0.1f, 0.2f};
    GameObject* laterales = Hijo(raiz, "ParticulasLaterales", {1.2f, 0.2f, -1.0f});
    auto* q = laterales->AddComponent<engine::ParticleEmitter>();
    q->startColor = polvo;
    q->endColor = {polvo.r, polvo.g, polvo.b, 0.0f};
    q->rate = 20.0f;
    q->startSize = 0.2f;
    q->endSize = 0.9f;
    q->lifetime = 0.8f;
    q->velocity = {2.5f, 1.0f, -1.0f};
    estela->particulas_estela_tierra = tierra;
    estela->particulas_laterales = laterales;
}

void PuntosSonda(GameObject& raiz, Coche& coche) {
    float x = kTamanoVolumen.x / 2 + 0.1f, z = kTamanoVolumen.z / 2 + 0.2f;
    coche.array_puntos_raycast_frontales = {
        Hijo(raiz, "PuntoRaycastFrontal_0", {-0.8f, 0.5f, kZPuntosFrontales}),
        Hijo(raiz, "PuntoRaycastFrontal_1", {0.8f, 0.5f, kZPuntosFrontales})};
    coche.array_puntos_raycast_diagonal_delanteros = {
        Hijo(raiz, "PuntoRaycastDiagonalDelantero_0", {-x, 0.5f, z - 0.3f}, -45.0f),
        Hijo(raiz, "PuntoRaycastDiagonalDelantero_1", {x, 0.5f, z - 0.3f}, 45.0f)};
    coche.array_puntos_raycast_diagonal_traseros = {
        Hijo(raiz, "PuntoRaycastDiagonalTrasero_0", {-x, 0.5f, -z + 0.3f}, -135.0f),
        Hijo(raiz, "PuntoRaycastDiagonalTrasero_1", {x, 0.5f, -z + 0.3f}, 135.0f)};
}

void ConstruirCoche(GameObject& raiz, int coche, bool ia) {
    RegistrarMallas();
    raiz.tag = ia ? "PlayerIA" : "Player";
    raiz.layer = kCapaCoches;
    engine::Collider* volumen = engine::Collider::AddBox(raiz, kTamanoVolumen, {0, kTamanoVolumen.y / 2, 0});
    volumen->contacts = true;

    GameObject* cuerpo = Carroceria(raiz, coche, ia);
    GameObject *delanteras = nullptr, *traseras = nullptr, *simples_d = nullptr, *simples_t = nullptr;
    GameObject* alta = Ruedas(raiz, "RuedasAltaCalidad", &delanteras, &traseras);
    GameObject* baja = Ruedas(raiz, "RuedasBajaCalidad", &simples_d, &simples_t);
    GameObject* piloto = Hijo(raiz, "Piloto", {0, 0.7f, -0.2f});

    auto* c = raiz.AddComponent<Coche>();
    // The brake glow steps right after the car and before the particles it switches on and off, as
    // when the car did it itself: the looks of a race drawn in a window stay as they were.
    auto* brillo_frenada = raiz.AddComponent<EfectoFrenada>();
    c->velocidad_base_inicio_coche = PlantillasCoches::VelocidadBase(coche);
    c->velocidad_rotacion_actual = PlantillasCoches::VelocidadRotacion(coche);
    c->colider = volumen;
    c->particulas_fallo_motor = Humo(raiz, "HumoMotor", {0, 0.8f, -2.0f}, Color::FromRgb(60, 60, 60, 180));
    brillo_frenada->script_coche = c;
    brillo_frenada->particulas_frenada =
        Humo(raiz, "ParticulasFrenada", {0, 0.3f, 1.5f}, Color::FromRgb(255, 140, 40, 200));
    PuntosSonda(raiz, *c);

    auto* neumaticos = raiz.AddComponent<Neumaticos>();
    neumaticos->script_coche = c;
    c->script_neumaticos = neumaticos;
    c->script_piloto = raiz.AddComponent<Piloto>();
    if (ia) {
        c->script_estrategia_ia = raiz.AddComponent<EstrategiaIA>();
        c->script_estrategia_ia->script_neumaticos = neumaticos;
    } else {
        c->script_deposito_gasolina = raiz.AddComponent<DepositoGasolina>();
        c->script_deposito_gasolina->script_coche_player = c;
        c->script_ajustes_coche = raiz.AddComponent<AjustesCoche>();
    }
    raiz.AddComponent<GestionadorColisiones>()->script_coche = c;

    auto* enderezar = raiz.AddComponent<EnderezarCoche>();
    enderezar->mesh_coche = cuerpo;
    enderezar->smooth = 2.0f;
    enderezar->script_coche = c;
    auto* impacto = raiz.AddComponent<EfectoImpacto>();
    impacto->mesh_coche = cuerpo;
    impacto->humo = Humo(raiz, "Humo", {0, 0.5f, 0}, Color::FromRgb(220, 220, 220, 160));
    impacto->script_coche = c;
    impacto->script_enderezar_coche = enderezar;
    c->script_efecto_impacto = impacto;

    auto* ruedas = raiz.AddComponent<::Ruedas>();
    ruedas->script_coche = c;
    ruedas->ruedas_delanteras = delanteras;
    ruedas->ruedas_traseras = traseras;
    auto* sway = raiz.AddComponent<EfectosCoche>();
    sway->script_coche = c;
    sway->carroceria = cuerpo;
    sway->rango = 0.05f;
    auto* detalle = raiz.AddComponent<NivelDetalleCoche>();
    detalle->ruedas_alta_calidad = alta;
    detalle->ruedas_baja_calidad = baja;
    detalle->piloto = piloto;
    EstelaTierra(raiz, *c);
}

int Indice(int coche) {
    return (coche >= 0 && coche < 3) ? coche : 0;
}
}  // namespace

float PlantillasCoches::VelocidadBase(int coche) {
    return kVelocidadBase[static_cast<std::size_t>(Indice(coche))];
}

float PlantillasCoches::VelocidadRotacion(int coche) {
    return kVelocidadRotacion[static_cast<std::size_t>(Indice(coche))];
}

engine::Template PlantillasCoches::Player(int coche) {
    int c = Indice(coche);
    return {"Player", [c](GameObject& raiz) { ConstruirCoche(raiz, c, false); }};
}

engine::Template PlantillasCoches::IA(int coche) {
    int c = Indice(coche);
    return {"PlayerIA", [c](GameObject& raiz) { ConstruirCoche(raiz, c, true); }};
}
