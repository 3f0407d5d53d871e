#include "scenes/VestidoEscenaCarrera.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/AspectoCoche.h"
#include "art/CintaCarretera.h"
#include "art/EstiloInterfazCarrera.h"
#include "art/IconosCarrera.h"
#include "art/ModelosCoches.h"
#include "art/ModulosCircuito.h"
#include "art/TexturasCircuito.h"
#include "art/TexturasJuego.h"
#include "art/TrazadoCircuito.h"
#include "effects/AsfaltoMojado.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "platform/Log.h"
#include "platform/MaterialLibrary.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"
#include "race/ClimaCarrera.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/IndicadoresMinimapa.h"
#include "scenes/AdornosEscenaCarrera.h"
#include "scenes/EscenaJuego.h"
#include "track/CargadorCircuito.h"
#include "track/Circuito.h"
#include "track/GestionadorElementosModuloCircuito.h"
#include "track/GestionadorElementosModuloExterior.h"
#include "track/GestionadorElementosPitlane.h"
#include "track/GestionadorModificacionesEscena.h"

using engine::GameObject;
using engine::MeshRenderer;

namespace {
const std::string kTexturas = "Circuito/Texturas/";

engine::Material* Pieza(engine::Engine& e, GameObject* padre, const std::string& malla,
                        const std::string& parte, const std::string& textura) {
    auto* r = e.CreateObject(parte, padre)->AddComponent<MeshRenderer>(malla + parte);
    r->material->mainTexture = textura;
    return r->material.get();
}

// Wraps a car template so that every car built from it wears the art kit's body.
void VestirPlantilla(engine::Template& plantilla, int coche) {
    auto original = plantilla.build;
    plantilla.build = [original, coche](GameObject& raiz) {
        if (original) original(raiz);
        raiz.AddComponent<AspectoCoche>()->coche = coche;
    };
}
}  // namespace

void VestidoEscenaCarrera::Vestir(engine::Engine& engine, int escena) {
    RegistrarKit();
    Carretera(engine, escena);
    Lluvia(engine);
    Coches(engine);
    Interfaz(engine);
}

void VestidoEscenaCarrera::RegistrarKit() {
    static bool registrado = false;
    if (registrado) return;
    registrado = true;
    ModelosCoches::Registrar();
    TexturasJuego::Registrar();
    TexturasCircuito::Registrar();
    IconosCarrera::Registrar();
}

void VestidoEscenaCarrera::Carretera(engine::Engine& engine, int escena) {
    GameObject* raiz_circuito = engine.FindAny(CargadorCircuito::kNombreRaiz);
    auto* circuito = raiz_circuito ? raiz_circuito->GetComponent<Circuito>() : nullptr;
    if (!circuito) return;
    std::string error;
    auto trazado = TrazadoCircuito::DesdeArchivo(circuito->archivo, error);
    if (!trazado) {
        engine::Log::Warning(error + "; the race runs on a bare road");
        AdornosEscenaCarrera::Adornar(engine, escena, nullptr, nullptr);
        return;
    }
    std::string nombre = EscenaJuego::NombreEscena(escena);
    CintaCarretera::Registrar(nombre, *trazado);
    ModulosCircuito::Registrar(nombre, *trazado);
    std::string malla = "Circuito/" + nombre + "/";
    GameObject* raiz = engine.CreateObject("DecoradoCircuito");
    // The ground is drawn after the road and cars so that they hide it before it is shaded.
    Pieza(engine, raiz, malla, "Hierba", kTexturas + "Hierba")->renderQueue = 2500;
    auto* modificaciones = raiz->AddComponent<GestionadorModificacionesEscena>();
    modificaciones->material_carretera = Pieza(engine, raiz, malla, "Asfalto", kTexturas + "Asfalto_0");
    GameObject* asfalto = raiz->Find("Asfalto");
    auto* mojado = asfalto->AddComponent<AsfaltoMojado>();
    mojado->material = asfalto->GetComponent<MeshRenderer>()->material;
    if (GameObject* logica = engine.FindAny("GameLogic"))
        mojado->script_clima_carrera = logica->GetComponent<ClimaCarrera>();
    modificaciones->material_borde_carretera_rectas = Pieza(engine, raiz, malla, "PianosRectas", "");
    modificaciones->material_borde_carretera_curvas = Pieza(engine, raiz, malla, "PianosCurvas", "");
    modificaciones->material_borde_carretera_curvas_cerradas =
        Pieza(engine, raiz, malla, "PianosCurvasCerradas", "");
    modificaciones->material_arboles = Pieza(engine, raiz, malla, "Decorado", "");
    modificaciones->material_publicidad = Pieza(engine, raiz, malla, "Publicidad", "");
    for (const char* parte : {"Lineas", "Pitlane"}) Pieza(engine, raiz, malla, parte, "");
    ListasTexturas(*modificaciones);
    Cielo(engine, *modificaciones);
    Modulos(engine, raiz, malla);
    AdornosEscenaCarrera::Adornar(engine, escena, &*trazado, raiz);
}

void VestidoEscenaCarrera::ListasTexturas(GestionadorModificacionesEscena& m) {
    auto lista = [](const std::string& base, int numero) {
        std::vector<std::string> l;
        l.reserve(static_cast<std::size_t>(std::max(numero, 0)));
        for (int i = 0; i < numero; ++i) l.push_back(kTexturas + base + std::to_string(i));
        return l;
    };
    m.array_texturas_carretera = lista("Asfalto_", TexturasCircuito::kAsfaltos);
    m.array_texturas_carretera_rectas = lista("BordeRecta_", TexturasCircuito::kBordes);
    m.array_texturas_carretera_curvas = lista("BordeCurva_", TexturasCircuito::kBordes);
    m.array_texturas_carretera_curvas_cerradas = lista("BordeCurvaCerrada_", TexturasCircuito::kBordes);
    m.array_texturas_arboles = lista("Arboles_", TexturasCircuito::kBordes);
    m.array_texturas_publicidad = lista("Publicidad_", TexturasCircuito::kPublicidad);
    // Clear, hazy and dusk for a dry race; the cloudy sky last, never drawn: it is the rain's.
    m.array_texturas_fondos = {kTexturas + "Fondo_0", kTexturas + "Fondo_1", kTexturas + "Fondo_3",
                               kTexturas + "Fondo_2"};
}

// The weather keeps choosing between the dry and the rain sky; the dressing gives each its picture.
void VestidoEscenaCarrera::Cielo(engine::Engine& engine, GestionadorModificacionesEscena& m) {
    GameObject* logica = engine.FindAny("GameLogic");
    auto* clima = logica ? logica->GetComponent<ClimaCarrera>() : nullptr;
    if (!clima) return;
    m.fondo = &clima->skybox_soleado;
    clima->skybox_lluvia.texture = kTexturas + "Fondo_2";
}

// Every variant is an object of its own; the module components show the scene's and hide the rest.
void VestidoEscenaCarrera::Modulos(engine::Engine& engine, GameObject* raiz, const std::string& malla) {
    auto variante = [&](GameObject* padre, const std::string& parte) {
        GameObject* o = engine.CreateObject(parte, padre);
        o->AddComponent<MeshRenderer>(malla + parte);
        return o;
    };
    for (int z = 0; z < ModulosCircuito::kZonas; ++z) {
        GameObject* modulo = engine.CreateObject("ModuloExterior_" + std::to_string(z), raiz);
        auto* exterior = modulo->AddComponent<GestionadorElementosModuloExterior>();
        for (int v = 0; v < ModulosCircuito::kExteriores; ++v)
            exterior->array_elementos.push_back(variante(modulo, ModulosCircuito::NombreExterior(z, v)));
    }
    GameObject* modulo = engine.CreateObject("ModuloCircuito", raiz);
    auto* extra = modulo->AddComponent<GestionadorElementosModuloCircuito>();
    for (int v = 0; v < ModulosCircuito::kCircuito; ++v)
        extra->array_elementos.push_back(variante(modulo, "ModuloCircuito_" + std::to_string(v)));
    GameObject* boxes = engine.CreateObject("ModuloPitlane", raiz);
    auto* pitlane = boxes->AddComponent<GestionadorElementosPitlane>();
    for (int v = 0; v < ModulosCircuito::kDecoraciones; ++v)
        pitlane->array_elementos_decoracion.push_back(
            variante(boxes, "DecoracionPitlane_" + std::to_string(v)));
    for (int v = 0; v < ModulosCircuito::kEstructuras; ++v)
        pitlane->array_estructuras.push_back(variante(boxes, "EstructuraPitlane_" + std::to_string(v)));
}

// Rain is only ever seen round the camera, so it rides along with it wherever the car goes.
void VestidoEscenaCarrera::Lluvia(engine::Engine& engine) {
    GameObject* lluvia = engine.FindAny("ParticulasLluvia");
    GameObject* camara = engine.FindAny("CamaraExterior");
    if (!lluvia || !camara) return;
    lluvia->SetParent(camara);
    lluvia->transform().localPosition = {0.0f, 10.0f, 14.0f};
    if (auto* gotas = lluvia->GetComponent<engine::ParticleEmitter>()) {
        gotas->MakeRain();
        gotas->emitBox = {24.0f, 0.5f, 24.0f};
        gotas->worldSpace = false;
    }
}

void VestidoEscenaCarrera::Coches(engine::Engine& engine) {
    GameObject* logica = engine.FindAny("GameLogic");
    auto* registro = logica ? logica->GetComponent<InstanciadorPlayers>() : nullptr;
    if (registro) {
        VestirPlantilla(registro->plantilla_player_coche_0, 0);
        VestirPlantilla(registro->plantilla_ia_coche_0, 0);
        VestirPlantilla(registro->plantilla_player_coche_1, 1);
        VestirPlantilla(registro->plantilla_ia_coche_1, 1);
        VestirPlantilla(registro->plantilla_player_coche_2, 2);
        VestirPlantilla(registro->plantilla_ia_coche_2, 2);
    }
    // The computer liveries are plain colours; the kit's base picture adds its centre stripe.
    for (const char* carpeta :
         {"MaterialesIA/MaterialIA_", "MaterialesIA_Lemans/MaterialIA_", "MaterialesIA_F1_2022/MaterialIA_"})
        for (int k = 0; k < ColoresCarroceriaCoches::kNumeroLibreas; ++k)
            engine::MaterialLibrary::Get(carpeta + std::to_string(k))->mainTexture = "TexturasCoches/Base";
}

void VestidoEscenaCarrera::Interfaz(engine::Engine& engine) {
    if (GameObject* lienzo = engine.FindAny("CanvasCarrera"))
        EstiloInterfazCarrera::Aplicar(*lienzo, lienzo->Find("HUD"));
    // The minimap shows a circuit two kilometres across in a fifth of the screen: a road and markers
    // this wide read at a glance.
    GameObject* camara = engine.FindAny("CamaraMinimapa");
    if (auto* minimapa = camara ? camara->GetComponent<IndicadoresMinimapa>() : nullptr) {
        minimapa->ancho_tramo = 30.0f;
        minimapa->tamano_indicador = 70.0f;
    }
}
