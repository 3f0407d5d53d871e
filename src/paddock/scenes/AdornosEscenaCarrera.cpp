#include "scenes/AdornosEscenaCarrera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ModulosCircuito.h"
#include "art/TrazadoCircuito.h"
#include "effects/ConfiguracionRenderSetting.h"
#include "effects/DesactivarPorTiempo.h"
#include "effects/GestionadorBase.h"
#include "effects/GiroPeriodico.h"
#include "effects/MantenerRotacion.h"
#include "effects/Rotor.h"
#include "effects/SiguePlayer.h"
#include "platform/Engine.h"
#include "platform/Mat4.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshPrimitives.h"
#include "platform/MeshRenderer.h"
#include "race/ClimaCarrera.h"
#include "track/GestionadorModificacionesEscena.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;

namespace {
// The haze of each kind of surroundings (the exterior modules' order): whether there is any, where
// it begins and ends and its colour on a clear day. Country air is clear (and a fog costs every
// pixel its share); the city and the desert have their haze.
struct Niebla {
    bool activa;
    float inicio, fin;
    Color color;
};
const Niebla kNieblas[] = {
    {false, 300, 1700, {0.75f, 0.82f, 0.9f, 1}},  // open fields
    {false, 250, 1400, {0.72f, 0.8f, 0.84f, 1}},  // forest
    {false, 300, 1600, {0.75f, 0.82f, 0.9f, 1}},  // grandstands
    {true, 180, 1200, {0.74f, 0.76f, 0.8f, 1}},   // city blocks
    {true, 150, 1100, {0.86f, 0.8f, 0.68f, 1}},   // desert
    {false, 300, 1800, {0.75f, 0.82f, 0.9f, 1}},  // hills
};

const Niebla& NieblaDeEscena(int escena) {
    int exterior = std::clamp(GestionadorModificacionesEscena::ExteriorEscena(escena), 0,
                              static_cast<int>(std::size(kNieblas)) - 1);
    return kNieblas[exterior];
}

// How long the marker over the player's car stays, in seconds of race time.
constexpr float kTiempoMarcador = 10.0f;
// The base reaches this far round the circuit's middle and tucks this far under the grass.
constexpr float kAlcanceBase = 4000.0f;
constexpr float kSolapeBase = 20.0f;
// The grass reaches this far past the circuit (as the road ribbon lays it).
constexpr float kMargenHierba = 600.0f;

GameObject* Pieza(engine::Engine& e, const std::string& nombre, GameObject* padre, const std::string& malla) {
    GameObject* o = e.CreateObject(nombre, padre);
    o->AddComponent<engine::MeshRenderer>(malla);
    return o;
}

void RegistrarMallas() {
    using engine::MeshLibrary;
    using engine::MeshPrimitives;
    if (MeshLibrary::Has("Adornos/Flecha")) return;
    MeshLibrary::Register("Adornos/Flecha", [] {
        // A yellow arrow pointing down at the car.
        engine::Mesh m;
        Color amarillo = Color::FromRgb(255, 214, 0);
        m.Append(MeshPrimitives::Box({0.3f, 0.7f, 0.3f}, amarillo), engine::Mat4::Translation({0, 0.75f, 0}));
        m.Append(MeshPrimitives::TaperedBox({1.0f, 0.7f, 1.0f}, 0.05f, 0.05f, amarillo),
                 engine::Mat4::TRS({0, 0.35f, 0}, engine::Quaternion::Euler(180, 0, 0), Vec3::One()));
        return m;
    });
}
}  // namespace

void AdornosEscenaCarrera::ConstruirRenderSetting(GameObject& luz) {
    luz.AddComponent<ConfiguracionRenderSetting>();
}

void AdornosEscenaCarrera::Adornar(engine::Engine& engine, int escena, const TrazadoCircuito* trazado,
                                   GameObject* decorado) {
    RegistrarMallas();
    AjustarRenderSetting(engine, escena);
    MarcadorPlayer(engine);
    if (!trazado || !decorado || trazado->puntos.empty()) return;
    Base(engine, escena, *trazado, decorado);
    Noria(engine, escena, *trazado, decorado);
    RotuloTorre(engine, *trazado, decorado);
}

// The render setting and the weather's clear day take their haze from the same row, so that the
// weather laid over the setting at scene start shows the same day.
void AdornosEscenaCarrera::AjustarRenderSetting(engine::Engine& engine, int escena) {
    GameObject* objeto = engine.FindAny("Luz");
    auto* ajuste = objeto ? objeto->GetComponent<ConfiguracionRenderSetting>() : nullptr;
    if (!ajuste) return;
    const Niebla& niebla = NieblaDeEscena(escena);
    ajuste->inicio_distancia_niebla = niebla.inicio;
    ajuste->fin_distancia_niebla = niebla.fin;
    ajuste->desactivar_niebla = !niebla.activa;
    ajuste->color_niebla_despejado = niebla.color;
    GameObject* logica = engine.FindAny("GameLogic");
    if (auto* clima = logica ? logica->GetComponent<ClimaCarrera>() : nullptr) {
        clima->color_niebla_despejado = niebla.color;
        ajuste->iluminacion_color_despejado = clima->iluminacion_color_despejado;
        ajuste->intensidad_luz_despejado = clima->intensidad_luz_despejado;
    }
}

namespace {
// A frame of four strips from under the grass's edge out to the horizon, so that the ground
// reaches the haze and nothing is drawn twice under the grass.
engine::Mesh MarcoBase(float lo_x, float hi_x, float lo_z, float hi_z) {
    engine::Mesh m;
    const Color campo = Color::FromRgb(84, 132, 60);
    float cx = (lo_x + hi_x) / 2, cz = (lo_z + hi_z) / 2;
    float ox0 = cx - kAlcanceBase, ox1 = cx + kAlcanceBase, oz0 = cz - kAlcanceBase, oz1 = cz + kAlcanceBase;
    auto tira = [&](float x0, float z0, float x1, float z1) {
        auto a = m.AddVertex({x0, 0, z0}, Vec3::Up(), 0, 0, campo),
             b = m.AddVertex({x1, 0, z0}, Vec3::Up(), 1, 0, campo),
             c = m.AddVertex({x1, 0, z1}, Vec3::Up(), 1, 1, campo),
             d = m.AddVertex({x0, 0, z1}, Vec3::Up(), 0, 1, campo);
        m.AddIndices(a, b, c, Vec3::Up());
        m.AddIndices(a, c, d, Vec3::Up());
    };
    tira(ox0, oz0, ox1, lo_z);  // the near and far strips run the full width
    tira(ox0, hi_z, ox1, oz1);
    tira(ox0, lo_z, lo_x, hi_z);
    tira(hi_x, lo_z, ox1, hi_z);
    return m;
}
}  // namespace

void AdornosEscenaCarrera::Base(engine::Engine& engine, int escena, const TrazadoCircuito& trazado,
                                GameObject* decorado) {
    float lo_x = trazado.puntos[0].centro.x, hi_x = lo_x, lo_z = trazado.puntos[0].centro.z, hi_z = lo_z;
    for (const auto& p : trazado.puntos) {
        lo_x = std::min(lo_x, p.centro.x), hi_x = std::max(hi_x, p.centro.x);
        lo_z = std::min(lo_z, p.centro.z), hi_z = std::max(hi_z, p.centro.z);
    }
    float borde = kMargenHierba - kSolapeBase;
    std::string malla = "Circuito/EscenaJuego_" + std::to_string(escena) + "/Base";
    engine::MeshLibrary::Register(
        malla, [=] { return MarcoBase(lo_x - borde, hi_x + borde, lo_z - borde, hi_z + borde); });
    GameObject* base = Pieza(engine, "Base", decorado, malla);
    engine::Material& material = *base->GetComponent<engine::MeshRenderer>()->material;
    material.renderQueue = 2600;  // after the grass
    // Without a haze to fade into, the far field needs no lighting of its own: it is given the
    // brightness a clear day's sun gives it.
    if (!NieblaDeEscena(escena).activa) {
        material.unlit = true;
        material.color = {1.4f, 1.4f, 1.35f, 1.0f};
    }
    base->AddComponent<GestionadorBase>();
}

// Where no grandstand stands by the start line, a big wheel does: it turns slowly and its cabins
// hang upright as it goes.
void AdornosEscenaCarrera::Noria(engine::Engine& engine, int escena, const TrazadoCircuito& trazado,
                                 GameObject* decorado) {
    Vec3 sitio;
    float giro = 0;
    if (GestionadorModificacionesEscena::ModuloCircuitoEscena(escena) != 0 ||
        !ModulosCircuito::SitioNoria(trazado, sitio, giro))
        return;
    GameObject* noria = Pieza(engine, "Noria", decorado, "Circuito/SoporteNoria");
    noria->transform().localPosition = sitio;
    noria->transform().localRotation = engine::Quaternion::Euler(0, giro, 0);
    GameObject* rueda = Pieza(engine, "Rueda", noria, "Circuito/RuedaNoria");
    rueda->transform().localPosition = {0, ModulosCircuito::kAlturaEjeNoria, 0};
    rueda->transform().localRotation = engine::Quaternion::Euler(90, 0, 0);  // its axle along the stand's z
    rueda->AddComponent<Rotor>()->velocidad_rotacion = 6.0f;
    for (int k = 0; k < ModulosCircuito::kCabinasNoria; ++k) {
        float a = static_cast<float>(k) * 360.0f / ModulosCircuito::kCabinasNoria * 0.0174533f;
        GameObject* cabina =
            Pieza(engine, "Cabina_" + std::to_string(k), rueda, "Circuito/CabinaNoria_" + std::to_string(k));
        cabina->transform().localPosition = {ModulosCircuito::kRadioNoria * std::cos(a), 0,
                                             ModulosCircuito::kRadioNoria * std::sin(a)};
        cabina->AddComponent<MantenerRotacion>();
    }
}

// The sign on top of the tower by the start line swings to and fro for the grandstand.
void AdornosEscenaCarrera::RotuloTorre(engine::Engine& engine, const TrazadoCircuito& trazado,
                                       GameObject* decorado) {
    GameObject* modulo = decorado->Find("ModuloCircuito/ModuloCircuito_0");
    Vec3 sitio;
    if (!modulo || !ModulosCircuito::SitioRotuloTorre(trazado, sitio)) return;
    GameObject* rotulo = Pieza(engine, "RotuloTorre", modulo, "Circuito/RotuloTorre");
    rotulo->transform().localPosition = sitio;
    auto* giro = rotulo->AddComponent<GiroPeriodico>();
    giro->velocidad_rotacion = 0.6f;
    giro->angulo_maximo = 50.0f;
}

// An arrow over the player's car shows which one is theirs while the grid gets away.
void AdornosEscenaCarrera::MarcadorPlayer(engine::Engine& engine) {
    GameObject* marcador = engine.CreateObject("MarcadorPlayer");
    marcador->AddComponent<SiguePlayer>();
    marcador->AddComponent<DesactivarPorTiempo>()->tiempo = kTiempoMarcador;
    GameObject* flecha = Pieza(engine, "Flecha", marcador, "Adornos/Flecha");
    // Its tip just over the front wheel the followed point sits above.
    flecha->transform().localScale = {0.7f, 0.7f, 0.7f};
    flecha->GetComponent<engine::MeshRenderer>()->material->unlit = true;
    flecha->AddComponent<Rotor>()->velocidad_rotacion = 120.0f;
}
