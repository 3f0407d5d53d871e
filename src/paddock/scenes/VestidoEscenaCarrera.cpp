#include "scenes/VestidoEscenaCarrera.h"

#include <string>

#include "art/AspectoCoche.h"
#include "art/CintaCarretera.h"
#include "art/EstiloInterfazCarrera.h"
#include "art/IconosCarrera.h"
#include "art/ModelosCoches.h"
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
#include "scenes/EscenaJuego.h"
#include "track/CargadorCircuito.h"
#include "track/Circuito.h"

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

VestidoEscenaCarrera::Eleccion VestidoEscenaCarrera::Elegir(int n, engine::Random& azar) {
    auto en = [n](std::initializer_list<int> escenas) {
        for (int k : escenas)
            if (k == n) return true;
        return false;
    };
    // Dry skies are the clear or the hazy one; the cloudy sky belongs to the rain.
    Eleccion e{0, 0, azar.Int(0, 1)};
    auto sorteo = [&azar] { return Eleccion{azar.Int(3, TexturasCircuito::kBordes - 1), azar.Int(3, 4), 0}; };
    if (en({0, 4, 12, 16, 20})) return {0, 0, e.fondo};
    if (en({1, 5, 9, 13, 17, 21})) return {1, 1, e.fondo};
    if (en({2, 6, 14, 18, 22})) return {2, 0, e.fondo};
    if (en({3, 11, 15, 19, 23})) return {0, 2, e.fondo};
    if (en({7, 8, 10}) || (n >= 24 && n % 3 == 0)) {
        Eleccion s = sorteo();
        s.fondo = e.fondo;
        return s;
    }
    if (n >= 24 && n % 3 == 1) return {1, 2, e.fondo};
    return {2, 0, e.fondo};
}

void VestidoEscenaCarrera::Vestir(engine::Engine& engine, int escena) {
    RegistrarKit();
    Eleccion eleccion = Elegir(escena, engine.cosmeticRandom());
    Carretera(engine, escena, eleccion);
    Cielo(engine, eleccion);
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

void VestidoEscenaCarrera::Carretera(engine::Engine& engine, int escena, const Eleccion& eleccion) {
    GameObject* raiz_circuito = engine.FindAny(CargadorCircuito::kNombreRaiz);
    auto* circuito = raiz_circuito ? raiz_circuito->GetComponent<Circuito>() : nullptr;
    if (!circuito) return;
    std::string error;
    auto trazado = TrazadoCircuito::DesdeArchivo(circuito->archivo, error);
    if (!trazado) {
        engine::Log::Warning(error + "; the race runs on a bare road");
        return;
    }
    std::string nombre = EscenaJuego::NombreEscena(escena);
    CintaCarretera::Registrar(nombre, *trazado);
    std::string malla = "Circuito/" + nombre + "/";
    GameObject* raiz = engine.CreateObject("DecoradoCircuito");
    // The ground is drawn after the road and cars so that they hide it before it is shaded.
    Pieza(engine, raiz, malla, "Hierba", kTexturas + "Hierba")->renderQueue = 2500;
    Pieza(engine, raiz, malla, "Asfalto", kTexturas + "Asfalto_" + std::to_string(eleccion.asfalto));
    GameObject* asfalto = raiz->Find("Asfalto");
    auto* mojado = asfalto->AddComponent<AsfaltoMojado>();
    mojado->material = asfalto->GetComponent<MeshRenderer>()->material;
    if (GameObject* logica = engine.FindAny("GameLogic"))
        mojado->script_clima_carrera = logica->GetComponent<ClimaCarrera>();
    Pieza(engine, raiz, malla, "Pianos", kTexturas + "BordeCurva_" + std::to_string(eleccion.bordes));
    for (const char* parte : {"Lineas", "Pitlane", "Decorado"}) Pieza(engine, raiz, malla, parte, "");
}

// The weather keeps choosing between the dry and the rain sky; the dressing gives each its picture.
void VestidoEscenaCarrera::Cielo(engine::Engine& engine, const Eleccion& eleccion) {
    GameObject* logica = engine.FindAny("GameLogic");
    auto* clima = logica ? logica->GetComponent<ClimaCarrera>() : nullptr;
    if (!clima) return;
    clima->skybox_soleado.texture = kTexturas + "Fondo_" + std::to_string(eleccion.fondo);
    clima->skybox_lluvia.texture = kTexturas + "Fondo_2";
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
