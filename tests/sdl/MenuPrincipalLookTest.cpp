#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/EscenaVisor.h"
#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "platform/sdl/WindowDriver.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::Texture;

namespace {
constexpr int kAncho = 1280, kAlto = 720;

// The main menu of a career past its first visit, in an offscreen window at 1280x720.
struct MenuEnVentana {
    std::unique_ptr<engine::PreferenceStore> anterior;
    engine::Engine e{7};
    engine::sdl::WindowDriver driver;
    bool abierta = false;

    MenuEnVentana()
        : anterior(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
          driver(e, Opciones()) {
        Utilidades::cargando_escena = false;
        TextoJuego::EstablecerIdioma(0);
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        std::string error;
        abierta = driver.Open(error);
        EXPECT_TRUE(abierta) << error;
        engine::SoundLibrary::RegisterAll(e.audio());
        EscenaVisor::Registrar(e, {});
        CatalogoEscenas::Registrar(e);
        e.LoadScene("EscenaMenuPrincipal");
    }
    ~MenuEnVentana() {
        DatosGenerales::panel_modo_juego_mostrado_inicio = false;
        engine::KeyBindings::Clear();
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
    // The button's rectangle in the picture (rows from the top), from the last layout.
    const engine::sdl::UiLayout::Element* Elemento(const std::string& nombre) const {
        for (const auto& el : driver.layout().elements())
            if (el.object->name == nombre && el.button) return &el;
        return nullptr;
    }
};

template <class F>
int Contar(const Texture& t, const engine::RectTransform::Rect& r, F predicado) {
    int n = 0;
    for (int y = static_cast<int>(kAlto - r.y - r.height); y < static_cast<int>(kAlto - r.y); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (predicado(t.Get(x, y))) ++n;
    return n;
}

bool Amarillo(const Color& c) {
    return c.r > 0.85f && c.g > 0.65f && c.b < 0.35f;
}
bool Oscuro(const Color& c) {
    return c.r < 0.25f && c.g < 0.25f && c.b < 0.3f;
}
bool Rojo(const Color& c) {
    return c.r > 0.45f && c.g < 0.25f && c.b < 0.25f;
}
}  // namespace

TEST(MenuPrincipalLook, TheHubShowsItsButtonsOverTheShowroomCarAndTakesAClick) {
    MenuEnVentana m;
    ASSERT_TRUE(m.abierta);
    m.driver.Advance(30);
    Texture foto = m.driver.Capture();
    ASSERT_EQ(foto.width, kAncho);

    const auto* campeonato = m.Elemento("BotonEscenaCampeonato");
    ASSERT_NE(campeonato, nullptr);
    const auto& r = campeonato->rect;
    int area = static_cast<int>(r.width * r.height);
    EXPECT_GT(Contar(foto, r, Amarillo), area / 2) << "the championship button is drawn in the kit's yellow";
    EXPECT_GT(Contar(foto, r, Oscuro), area / 40) << "with its dark label on it";

    // Between the two columns the showroom car is drawn in 3D in the player's red livery.
    engine::RectTransform::Rect centro{500, 200, 280, 280};
    EXPECT_GT(Contar(foto, centro, Rojo), 2000);

    // Every hub button lies inside the window at this size.
    for (const char* nombre :
         {"BotonEscenaCoche", "BotonEscenaTrofeos", "BotonMenuOpcionesIdioma", "BotonFacebook"}) {
        const auto* el = m.Elemento(nombre);
        ASSERT_NE(el, nullptr) << nombre;
        EXPECT_GE(el->rect.x, 0) << nombre;
        EXPECT_LE(el->rect.x + el->rect.width, kAncho) << nombre;
        EXPECT_GE(el->rect.y, 0) << nombre;
        EXPECT_LE(el->rect.y + el->rect.height, kAlto) << nombre;
    }

    float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    m.driver.input().PointerDown(cx, cy);
    m.driver.input().PointerUp(cx, cy);
    m.driver.Advance(40);
    EXPECT_EQ(m.e.activeSceneName(), "EscenaPreviaPartida");
}

// At the smallest and the largest interface scale every button of the menu lies inside the window
// and none covers another (the hub's panels and the bottom bar shrink to fit the larger scale).
TEST(MenuPrincipalLook, AtEveryInterfaceScaleTheButtonsFitAndDoNotOverlap) {
    for (float escala : {0.75f, 1.5f}) {
        engine::Display::SetInterfaceScale(escala);
        MenuEnVentana m;
        ASSERT_TRUE(m.abierta);
        m.driver.Advance(30);
        std::vector<const engine::sdl::UiLayout::Element*> botones;
        for (const auto& el : m.driver.layout().elements())
            if (el.button && el.button->canPress()) botones.push_back(&el);
        ASSERT_GT(botones.size(), 15u) << escala;
        for (std::size_t i = 0; i < botones.size(); ++i) {
            const auto& a = botones[i]->rect;
            const std::string nombre = botones[i]->object->name;
            EXPECT_GE(a.x, 0) << nombre << " at " << escala;
            EXPECT_LE(a.x + a.width, kAncho + 0.5f) << nombre << " at " << escala;
            EXPECT_GE(a.y, 0) << nombre << " at " << escala;
            EXPECT_LE(a.y + a.height, kAlto + 0.5f) << nombre << " at " << escala;
            for (std::size_t j = i + 1; j < botones.size(); ++j) {
                const auto& b = botones[j]->rect;
                const bool solapan = a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width &&
                                     a.y + 0.5f < b.y + b.height && b.y + 0.5f < a.y + a.height;
                EXPECT_FALSE(solapan) << nombre << " and " << botones[j]->object->name << " at " << escala;
            }
        }
    }
    engine::Display::SetInterfaceScale(1.0f);
}
