#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/sdl/WindowDriver.h"
#include "race/Coche.h"
#include "race/InstanciadorPlayers.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Utilidades.h"
#include "sim/PoliticaPiloto.h"
#include "sim/SimuladorCarrera.h"

namespace {
constexpr int kFrames = 2400;

// The state of the race's random stream and clock, and where every car stands and how far it has come.
using Huella = std::vector<float>;
constexpr std::size_t kPorMuestra = 2 + 4 * InstanciadorPlayers::kNumeroCoches;

void Anotar(engine::Engine& e, Huella& huella) {
    engine::GameObject* logica = e.Find("GameLogic");
    InstanciadorPlayers* registro = logica ? logica->GetComponent<InstanciadorPlayers>() : nullptr;
    ASSERT_NE(registro, nullptr);
    engine::Random copia = e.random();  // a copy: looking must not draw
    huella.push_back(static_cast<float>(copia.Int(0, 1 << 20)));
    huella.push_back(static_cast<float>(e.clock().time()));
    for (Coche* c : registro->array_scripts_coches) {
        ASSERT_NE(c, nullptr);
        engine::Vec3 p = c->transform().position();
        huella.insert(huella.end(), {p.x, p.z, c->velocidad, static_cast<float>(c->distancia_recorrida)});
    }
}

// One championship race on a fresh in-memory career, driven by the automatic policy; drawn in an
// offscreen window or run headless.
Huella Correr(bool en_ventana) {
    SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    auto anterior = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    DatosGenerales::modo = TipoModo::carrera;
    DatosGenerales::clima = Clima::soleado;
    DatosGenerales::lloviendo = false;
    DatosGenerales::porcentaje_pista_mojada = 0.0f;
    DatosCoches::SetCocheSeleccionado(0);
    Utilidades::cargando_escena = false;
    Huella huella;
    {
        engine::Engine e{11};
        engine::sdl::WindowOptions opciones;
        opciones.width = 320;
        opciones.height = 180;
        opciones.vsync = false;
        opciones.audio = false;
        engine::sdl::WindowDriver driver(e, opciones);
        if (en_ventana) {
            std::string error;
            EXPECT_TRUE(driver.Open(error)) << error;
        }
        EscenaJuego::RegistrarEscenas(e);
        e.LoadScene(EscenaJuego::NombreEscena(0));
        PoliticaPiloto politica(true);
        for (int f = 0; f < kFrames; ++f) {
            if (en_ventana)
                driver.Advance(1);
            else
                e.Step();
            politica.Aplicar(e);
            if (f % 30 == 0) Anotar(e, huella);
        }
    }
    engine::PreferenceStore::SetCurrent(std::move(anterior));
    return huella;
}
}  // namespace

TEST(CarreraEnVentana, ElMismoAzarDaLaMismaCarreraDibujadaOSinDibujar) {
    // What is only seen (wheels, sway, particles, the camera) runs only in the window; the race
    // itself must not notice.
    Huella sin_dibujar = Correr(false);
    Huella dibujada = Correr(true);
    ASSERT_FALSE(dibujada.empty());
    ASSERT_EQ(sin_dibujar.size(), dibujada.size());
    for (std::size_t i = 0; i < dibujada.size(); ++i)
        ASSERT_EQ(sin_dibujar[i], dibujada[i])
            << "first difference at sample " << i / kPorMuestra << ", field " << i % kPorMuestra;
    // The race moved on: the cars are well past the start by the end.
    EXPECT_GT(dibujada[dibujada.size() - 1], 50.0f);
}
