#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/sdl/WindowDriver.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/Utilidades.h"

using engine::Color;
using engine::Texture;

namespace {
constexpr int kAncho = 1280, kAlto = 720;

// One scene of the game's catalogue, drawn in an offscreen window on a career the test prepares.
struct Escena {
    std::unique_ptr<engine::PreferenceStore> anterior;
    engine::Engine e{2};
    engine::sdl::WindowDriver driver;

    explicit Escena(const std::function<void()>& carrera)
        : anterior(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
          driver(e, Opciones()) {
        carrera();
        Utilidades::cargando_escena = false;
    }
    ~Escena() { engine::PreferenceStore::SetCurrent(std::move(anterior)); }
    static engine::sdl::WindowOptions Opciones() {
        engine::sdl::WindowOptions o;
        o.width = kAncho;
        o.height = kAlto;
        o.vsync = false;
        o.audio = false;
        return o;
    }
    Texture Foto(const std::string& nombre) {
        std::string error;
        EXPECT_TRUE(driver.Open(error)) << error;
        CatalogoEscenas::Registrar(e);
        e.LoadScene(nombre);
        driver.Advance(20);
        return driver.Capture();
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

bool Saturado(const Color& c) {
    float alto = std::max({c.r, c.g, c.b}), bajo = std::min({c.r, c.g, c.b});
    return alto - bajo > 0.35f;
}
bool Dorado(const Color& c) {
    return c.r > 0.75f && c.g > 0.5f && c.b < 0.35f && c.r - c.b > 0.45f;
}
bool Blanco(const Color& c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}

// Below the top bar, where the scenes draw their own content.
constexpr int kArriba = 80;

TEST(EscenasLogrosTrofeosLook, UnlockedBadgesAreColouredAndLockedOnesGrey) {
    Texture cerrados = Escena([] {}).Foto("EscenaLogros");
    Texture abiertos = Escena([] {
                           for (int a = 0; a < 24; ++a) DatosEstadisticos::SetLogrosDesbloqueados(a, 0);
                       }).Foto("EscenaLogros");
    const int color_cerrados = Contar(cerrados, 0, kArriba, kAncho, kAlto, Saturado);
    const int color_abiertos = Contar(abiertos, 0, kArriba, kAncho, kAlto, Saturado);
    EXPECT_LT(color_cerrados, 2000);
    EXPECT_GT(color_abiertos, 60000);
}

TEST(EscenasLogrosTrofeosLook, TheCabinetShowsGoldOnlyForTitlesWon) {
    Texture vacia = Escena([] {}).Foto("EscenaTrofeos");
    Texture tres = Escena([] { DatosEstadisticos::SetCampeonatosGanados(3, 0); }).Foto("EscenaTrofeos");
    const int oro_vacia = Contar(vacia, 0, kArriba, kAncho, kAlto, Dorado);
    const int oro_tres = Contar(tres, 0, kArriba, kAncho, kAlto, Dorado);
    EXPECT_GT(oro_tres, oro_vacia + 2500) << oro_vacia << " " << oro_tres;
}

TEST(EscenasLogrosTrofeosLook, EveryCircuitButtonShowsItsOutline) {
    Texture foto =
        Escena([] { DatosCoches::SetCocheSeleccionado(2); }).Foto("EscenaSeleccionCircuitoEntrenamiento");
    // The six buttons of the first row, each with a light outline in its upper part.
    for (int k = 0; k < 6; ++k) {
        const int x0 = 30 + k * 207;
        EXPECT_GT(Contar(foto, x0 + 20, 90, x0 + 180, 190, Blanco), 200) << "button " << k;
    }
}

}  // namespace
