#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MaterialLibrary.h"
#include "platform/MeshRenderer.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/TextureLibrary.h"
#include "platform/Time.h"
#include "platform/sdl/WindowDriver.h"
#include "race/GestionadorSalida.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajesCarrera.h"
#include "race_ui/MenuAjustesCoche.h"
#include "race_ui/MenuEstadoCoche.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Utilidades.h"

using engine::Color;
using engine::GameObject;
using engine::Texture;

namespace {
constexpr int kAncho = 1280, kAlto = 720;

// A race scene of the real catalogue on a fresh in-memory career, in an offscreen window.
struct Carrera {
    std::unique_ptr<engine::PreferenceStore> anterior;
    engine::Engine e{5};
    engine::sdl::WindowDriver driver;
    bool abierta = false;

    explicit Carrera(int coche = 0, bool lluvia = false)
        : anterior(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
          driver(e, Opciones()) {
        DatosGenerales::modo = TipoModo::carrera;
        DatosGenerales::clima = lluvia ? Clima::lluvioso : Clima::soleado;
        DatosGenerales::lloviendo = lluvia;
        DatosGenerales::porcentaje_pista_mojada = lluvia ? 75.0f : 0.0f;
        DatosCoches::SetCocheSeleccionado(coche);
        Utilidades::cargando_escena = false;
        std::string error;
        abierta = driver.Open(error);
        EXPECT_TRUE(abierta) << error;
        EscenaJuego::RegistrarEscenas(e);
        e.LoadScene(EscenaJuego::NombreEscena(0));
    }
    ~Carrera() {
        engine::Time::SetTimeScale(1.0f);
        DatosGenerales::clima = Clima::soleado;
        DatosGenerales::lloviendo = false;
        engine::PreferenceStore::SetCurrent(std::move(anterior));
    }
    static engine::sdl::WindowOptions Opciones() {
        engine::sdl::WindowOptions o;
        o.width = kAncho;
        o.height = kAlto;
        o.vsync = false;
        o.audio = false;
        return o;
    }
    // Two seconds in: the grid is lined up and the start panel has not opened yet.
    Texture Foto(int pasos = 120) {
        driver.Advance(pasos);
        return driver.Capture();
    }
    template <class T>
    T* Componente(const char* objeto) {
        GameObject* o = e.FindAny(objeto);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

template <class F>
int Contar(const Texture& t, int x0, int y0, int x1, int y1, F predicado) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (predicado(t.Get(x, y))) ++n;
    return n;
}

bool Cielo(const Color& c) {
    return c.b > c.r + 0.08f && c.b > 0.55f;
}
bool Asfalto(const Color& c) {
    return std::fabs(c.r - c.g) < 0.06f && std::fabs(c.g - c.b) < 0.08f && c.g > 0.12f && c.g < 0.6f;
}
bool Rojo(const Color& c) {
    return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f;
}
bool Blanco(const Color& c) {
    return c.r > 0.96f && c.g > 0.96f && c.b > 0.96f;
}

float Brillo(const Texture& t, int x0, int y0, int x1, int y1) {
    float suma = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) suma += t.Get(x, y).r + t.Get(x, y).g + t.Get(x, y).b;
    return suma / static_cast<float>((x1 - x0) * (y1 - y0));
}

// Every picture path the race names: those on its images and those its components swap in later.
std::vector<std::string> RutasInterfaz(Carrera& c) {
    std::vector<std::string> rutas;
    auto anadir = [&rutas](const auto& lista) { rutas.insert(rutas.end(), lista.begin(), lista.end()); };
    for (GameObject* o : c.e.AllObjects())
        for (engine::Image* imagen : o->GetComponents<engine::Image>()) rutas.push_back(imagen->sprite);
    if (auto* gui = c.Componente<GUICarrera>("GameLogic")) {
        anadir(gui->array_texturas_neumaticos);
        anadir(gui->array_textures_conduccion);
        anadir(gui->array_texturas_tiempo_meteorologico);
        anadir(gui->array_texturas_icono_coche_controles);
        anadir(gui->array_texturas_desgaste_neumaticos);
    }
    if (auto* mensajes = c.Componente<MensajesCarrera>("GameLogic")) anadir(mensajes->array_iconos_mensajes);
    if (auto* salida = c.Componente<GestionadorSalida>("GameLogic")) rutas.push_back(salida->textura_verde);
    if (auto* estado = c.Componente<MenuEstadoCoche>("CanvasCarrera")) {
        anadir(estado->array_texturas_icono_coche);
        anadir(estado->array_texturas_icono_conduccion);
        anadir(estado->array_texturas_icono_neumatico);
    }
    if (auto* ajustes = c.Componente<MenuAjustesCoche>("CanvasCarrera"))
        anadir(ajustes->texturas_icono_coche);
    return rutas;
}
}  // namespace

TEST(RaceSceneLook, TheChaseViewShowsRoadAndThePlayersCarBelowTheSky) {
    Carrera c;
    ASSERT_TRUE(c.abierta);
    Texture foto = c.Foto();
    ASSERT_EQ(foto.width, kAncho);
    // Between the side list and the bottom panel, below the horizon: road and cars, never sky.
    const int x0 = 260, y0 = 380, x1 = 1060, y1 = 530, area = (x1 - x0) * (y1 - y0);
    EXPECT_LT(Contar(foto, x0, y0, x1, y1, Cielo), area / 50);
    EXPECT_GT(Contar(foto, x0, y0, x1, y1, Asfalto), area / 4);
    // The player's car in its red livery right ahead of the camera.
    EXPECT_GT(Contar(foto, 540, 380, 740, 530, Rojo), 1500);
    // And the sky above the horizon, between the top panels.
    EXPECT_GT(Contar(foto, 520, 120, 700, 150, Cielo), (180 * 30) / 2);
}

TEST(RaceSceneLook, EveryPictureTheInterfaceNamesIsInTheArtKitAndNoneDrawsAsAWhiteSquare) {
    Carrera c;
    ASSERT_TRUE(c.abierta);
    Texture foto = c.Foto();
    std::vector<std::string> rutas = RutasInterfaz(c);
    EXPECT_GT(rutas.size(), 150u);
    for (const std::string& ruta : rutas)
        if (!ruta.empty()) {
            EXPECT_NE(engine::TextureLibrary::Load(ruta), nullptr) << ruta;
        }
    // On screen, each shown icon has colour in it (a missing picture would be a plain white box).
    const float escala = static_cast<float>(kAncho) / 1920.0f;
    int vistos = 0;
    for (GameObject* o : c.e.AllObjects()) {
        auto* imagen = o->GetComponent<engine::Image>();
        auto* rt = o->GetComponent<engine::RectTransform>();
        if (!imagen || !rt || !o->activeInHierarchy() || imagen->sprite.empty() ||
            imagen->sprite.starts_with("UI/"))
            continue;
        auto r = rt->WorldRect();
        int x0 = static_cast<int>(r.x * escala), x1 = static_cast<int>((r.x + r.width) * escala);
        int y0 = kAlto - static_cast<int>((r.y + r.height) * escala),
            y1 = kAlto - static_cast<int>(r.y * escala);
        if (x0 < 0 || y0 < 0 || x1 > kAncho || y1 > kAlto || (x1 - x0) * (y1 - y0) < 200) continue;
        int blancos = Contar(foto, x0, y0, x1, y1, Blanco);
        EXPECT_LT(blancos, (x1 - x0) * (y1 - y0) * 8 / 10) << o->path() << " shows " << imagen->sprite;
        ++vistos;
    }
    EXPECT_GT(vistos, 20);
}

TEST(RaceSceneLook, EveryCarWearsTheKitBodyOfTheChampionshipCarInItsLivery) {
    for (int coche = 0; coche < 3; ++coche) {
        SCOPED_TRACE("car " + std::to_string(coche));
        Carrera c(coche);
        ASSERT_TRUE(c.abierta);
        c.Foto(2);
        auto* registro = c.Componente<InstanciadorPlayers>("GameLogic");
        ASSERT_NE(registro, nullptr);
        for (int i = 0; i < InstanciadorPlayers::kNumeroCoches; ++i) {
            GameObject* o = registro->array_coches_carrera[static_cast<std::size_t>(i)];
            ASSERT_NE(o, nullptr);
            GameObject* kit = o->Find("Coche/CarroceriaKit");
            ASSERT_NE(kit, nullptr) << o->name;
            auto* cuerpo = kit->GetComponent<engine::MeshRenderer>();
            EXPECT_EQ(cuerpo->mesh, "Coches/Carroceria_" + std::to_string(coche));
            // The body shares the livery material the grid gave the car.
            auto librea =
                i == 0 ? engine::MaterialLibrary::Get(ColoresCarroceriaCoches::RutaMaterialPlayer(coche))
                       : engine::MaterialLibrary::Get(
                             registro->array_materiales_ia[static_cast<std::size_t>(i)]);
            EXPECT_EQ(cuerpo->material, librea) << o->name;
            EXPECT_FALSE(librea->mainTexture.empty()) << o->name;
            int visibles = 0;
            for (auto* r : o->Find("Coche")->GetComponentsInChildren<engine::MeshRenderer>(true))
                if (r->visible) ++visibles;
            EXPECT_EQ(visibles, 2) << o->name;  // the kit body and its fixed-colour parts only
            for (auto* r : o->Find("RuedasAltaCalidad")->GetComponentsInChildren<engine::MeshRenderer>(true))
                EXPECT_EQ(r->mesh, "Coches/Rueda");
        }
    }
}

TEST(RaceSceneLook, TheTyreChoiceDimsTheRaceOnlyWhileItIsOpen) {
    Carrera c;
    ASSERT_TRUE(c.abierta);
    engine::Automation automata(c.e);
    // The cars stand on the grid, so the view only changes with the menu. A strip of track right of
    // the menu panel and left of the buttons.
    auto brillo = [&](int pasos) { return Brillo(c.Foto(pasos), 1045, 430, 1190, 480); };
    float antes = brillo(120);
    ASSERT_TRUE(automata.Press("CanvasCarrera/HUD/BotonMenuNeumaticos"));
    float abierto = brillo(2);
    ASSERT_TRUE(automata.Press("CanvasCarrera/Menus/MenuEstrategiaNeumaticos/BotonCerrar"));
    float despues = brillo(2);
    EXPECT_LT(abierto, antes * 0.8f);
    EXPECT_NEAR(despues, antes, antes * 0.03f);
}
