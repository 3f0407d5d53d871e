#include "art/EscenaVisor.h"

#include <charconv>
#include <memory>

#include "art/CintaCarretera.h"
#include "art/CocheVisor.h"
#include "art/HudVisor.h"
#include "art/IconosJuego.h"
#include "art/MinimapaVisor.h"
#include "art/ModelosCoches.h"
#include "art/PlantillaCoche.h"
#include "art/SonidoVisor.h"
#include "art/TexturasCircuito.h"
#include "art/TexturasJuego.h"
#include "platform/Camera.h"
#include "platform/ChaseCamera.h"
#include "platform/Engine.h"
#include "platform/LaunchOptions.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"
#include "platform/RenderSettings.h"
#include "track/LectorCircuito.h"
#include "track/RutasCircuitos.h"

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::RenderSettings;
using engine::Vec3;

namespace {
const char* kNombreCircuito = "Visor";

void Ambiente(engine::Engine& e, int clima) {
    RenderSettings::Reset();
    GameObject* luz = e.CreateObject("Luz");
    auto* l = luz->AddComponent<engine::Light>();
    luz->transform().SetEulerAngles({48, -35, 0});
    l->intensity = clima == 0 ? 1.05f : clima == 1 ? 0.75f : 0.55f;
    RenderSettings::ambientLight = clima == 0 ? Color::FromRgb(116, 126, 140) : Color::FromRgb(120, 126, 134);
    RenderSettings::skybox = clima == 0 ? engine::SkyMaterial::Clear() : engine::SkyMaterial::Overcast();
    RenderSettings::skybox.texture = "Circuito/Texturas/Fondo_" + std::to_string(clima == 0   ? 0
                                                                                 : clima == 1 ? 1
                                                                                              : 2);
    RenderSettings::fog = true;
    RenderSettings::fogMode =
        clima == 2 ? RenderSettings::FogMode::ExponentialSquared : RenderSettings::FogMode::Linear;
    RenderSettings::fogColor = clima == 0 ? Color::FromRgb(196, 222, 240) : Color::FromRgb(168, 174, 180);
    RenderSettings::fogStartDistance = 250;
    RenderSettings::fogEndDistance = 1400;
    RenderSettings::fogDensity = 0.003f;
}

void Pieza(engine::Engine& e, GameObject* padre, const std::string& parte, const std::string& textura,
           float tiling, int capa = 0) {
    GameObject* o = e.CreateObject(parte, padre);
    o->layer = capa;
    auto* r = o->AddComponent<MeshRenderer>("Circuito/" + std::string(kNombreCircuito) + "/" + parte);
    r->material->mainTexture = textura;
    r->material->tilingU = r->material->tilingV = tiling;
}

void Circuito(engine::Engine& e) {
    GameObject* c = e.CreateObject("Circuito");
    c->tag = "Carretera";
    Pieza(e, c, "Hierba", "Circuito/Texturas/Hierba", 1);
    c->Find("Hierba")->GetComponent<MeshRenderer>()->material->renderQueue = 2500;
    Pieza(e, c, "Asfalto", "Circuito/Texturas/Asfalto", 1);
    Pieza(e, c, "Pianos", "Circuito/Texturas/BordeCurva_0", 1);
    Pieza(e, c, "Lineas", "", 1);
    Pieza(e, c, "Pitlane", "", 1);
    Pieza(e, c, "Decorado", "", 1);
    GameObject* mapa = e.CreateObject("Minimapa", c);
    mapa->layer = PlantillaCoche::kCapaMinimapa;
    auto* r = mapa->AddComponent<MeshRenderer>("Circuito/" + std::string(kNombreCircuito) + "/Minimapa");
    r->material->unlit = true;
    r->material->color = Color::FromRgb(236, 240, 246);
}

CocheVisor* Coches(engine::Engine& e, const std::shared_ptr<const TrazadoCircuito>& t, int modelo) {
    CocheVisor* jugador = nullptr;
    float salida = 0;
    for (int i = 0; i < t->indice_salida; ++i)
        salida += Vec3::Distance(t->puntos[static_cast<std::size_t>(i)].centro,
                                 t->puntos[static_cast<std::size_t>(i) + 1].centro);
    for (int k = 0; k < 20; ++k) {
        bool es_jugador = k == 0;
        std::string nombre = es_jugador ? "Player" : "PlayerIA_" + std::to_string(k - 1);
        GameObject* coche = PlantillaCoche::Crear(e, nombre, modelo, es_jugador ? 2 : k % 8, es_jugador);
        auto* v = coche->AddComponent<CocheVisor>();
        v->trazado = t;
        v->carril = k % 3;
        // A loose grid: two metres apart a row, the field spread over the first half-lap.
        v->distancia = salida - 10.0f - 9.0f * static_cast<float>(k);
        v->velocidad_base = 56.0f + static_cast<float>((k * 7) % 5);
        v->luz_freno = coche->Find("LuzFreno")->GetComponent<engine::ParticleEmitter>();
        v->Colocar();
        if (es_jugador) jugador = v;
    }
    return jugador;
}

void CamaraPersecucion(engine::Engine& e, GameObject* jugador, int clima) {
    GameObject* cam = e.CreateObject("CamaraExterior");
    cam->tag = "MainCamera";
    auto* c = cam->AddComponent<engine::Camera>();
    c->fieldOfView = 58;
    c->nearClipPlane = 0.5f;
    c->farClipPlane = 2000;
    c->cullingMask &= ~engine::Camera::LayerBit(PlantillaCoche::kCapaMinimapa);
    auto* chase = cam->AddComponent<engine::ChaseCamera>();
    chase->targets = {jugador->Find("ObjetivoCamara"), jugador->Find("ObjetivoCamaraTrasera")};
    chase->targetIndex = 1;
    chase->distance = 2.5f * 3.2f;
    chase->height = 3.2f;
    if (clima == 2) {
        GameObject* lluvia = e.CreateObject("ParticulasLluvia", cam);
        lluvia->transform().localPosition = {0, 14, 12};
        lluvia->AddComponent<engine::ParticleEmitter>()->MakeRain();
    }
}

void CamaraMinimapa(engine::Engine& e, const TrazadoCircuito& t) {
    Vec3 lo = t.puntos[0].centro, hi = lo;
    for (const auto& p : t.puntos) {
        lo = {std::min(lo.x, p.centro.x), std::min(lo.y, p.centro.y), std::min(lo.z, p.centro.z)};
        hi = {std::max(hi.x, p.centro.x), std::max(hi.y, p.centro.y), std::max(hi.z, p.centro.z)};
    }
    float extension = std::max(hi.x - lo.x, hi.z - lo.z) / 2;
    GameObject* cam = e.CreateObject("CamaraMinimapa");
    cam->transform().SetPosition({(lo.x + hi.x) / 2, hi.y + 300, (lo.z + hi.z) / 2});
    cam->transform().SetEulerAngles({90, 0, 0});
    auto* c = cam->AddComponent<engine::Camera>();
    c->orthographic = true;
    c->orthographicSize = extension * 1.12f;
    c->nearClipPlane = 0.2f;
    c->farClipPlane = 500;
    c->depth = 1;
    c->cullingMask = engine::Camera::LayerBit(PlantillaCoche::kCapaMinimapa);
    c->clearFlags = engine::Camera::Clear::SolidColor;
    c->backgroundColor = Color::FromRgb(22, 34, 46);
    cam->AddComponent<MinimapaVisor>();
    // Markers a few percent of the map across, whatever the circuit's size.
    for (const char* tag : {"Player", "PlayerIA"})
        for (GameObject* coche : e.FindAllWithTag(tag))
            if (GameObject* m = coche->Find("IndicadorMinimap")) {
                float d = extension * (coche->tag == "Player" ? 0.075f : 0.05f);
                m->transform().localScale = {d, 1, d};
            }
}
}  // namespace

std::shared_ptr<const TrazadoCircuito> EscenaVisor::Trazado(int circuito) {
    if (circuito >= 0) {
        std::string error;
        auto archivo = LectorCircuito::LeerArchivo(RutasCircuitos::RutaCircuito(circuito), error);
        if (archivo) {
            auto t = TrazadoCircuito::DesdeArchivo(*archivo, error);
            if (t) return std::make_shared<const TrazadoCircuito>(std::move(*t));
        }
        engine::Log::Warning(error + "; the viewer shows the oval instead");
    }
    return std::make_shared<const TrazadoCircuito>(TrazadoCircuito::Ovalo());
}

void EscenaVisor::Construir(engine::Engine& e, const Opciones& o) {
    auto trazado = Trazado(o.circuito);
    CintaCarretera::Registrar(kNombreCircuito, *trazado);
    Ambiente(e, o.clima);
    Circuito(e);
    CocheVisor* jugador = Coches(e, trazado, o.coche);
    CamaraPersecucion(e, &jugador->gameObject(), o.clima);
    CamaraMinimapa(e, *trazado);
    HudVisor::Construir(e, *jugador, o.clima);
    SonidoVisor::Construir(e, *jugador);
}

namespace {
bool Entero(const engine::LaunchOptions& l, const std::string& clave, int lo, int hi, int& out,
            std::string& error) {
    auto it = l.extra.find(clave);
    if (it == l.extra.end()) return true;
    const std::string& v = it->second;
    int n = 0;
    auto [fin, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc{} || fin != v.data() + v.size() || n < lo || n > hi) {
        error = "--" + clave + " needs a whole number " + std::to_string(lo) + ".." + std::to_string(hi) +
                ", not '" + v + "'";
        return false;
    }
    out = n;
    return true;
}
}  // namespace

bool EscenaVisor::Registrar(engine::Engine& e, const engine::LaunchOptions& l, std::string& error) {
    Opciones o;
    if (!Entero(l, "circuit", 0, 47, o.circuito, error) || !Entero(l, "clima", 0, 2, o.clima, error) ||
        !Entero(l, "coche", 0, 2, o.coche, error))
        return false;
    Registrar(e, o);
    return true;
}

void EscenaVisor::Registrar(engine::Engine& e, const Opciones& o) {
    ModelosCoches::Registrar();
    TexturasJuego::Registrar();
    TexturasCircuito::Registrar();
    IconosJuego::Registrar();
    e.RegisterScene("Visor", [o](engine::Engine& engine) { Construir(engine, o); });
}
