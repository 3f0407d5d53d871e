#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "scenes/CatalogoEscenas.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"
#include "texts/TextoJuego.h"

namespace {

OpcionesSimulacion Opciones(const std::vector<std::string>& args) {
    std::string error;
    auto o = OpcionesSimulacion::Analizar(args, error);
    EXPECT_TRUE(o) << error;
    return o.value_or(OpcionesSimulacion{});
}

bool Ingles() {
    return TextoJuego::mensajes_carrera_7 == " has crashed";
}

// A store of the test's own, put back afterwards; the per-run fields start as a fresh game has them.
class PreparacionPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        SimuladorCarrera::ReiniciarEstadoDeEjecucion();
    }
    void TearDown() override {
        SimuladorCarrera::ReiniciarEstadoDeEjecucion();
        engine::PreferenceStore::SetCurrent(std::move(tienda_));
    }

    engine::Engine motor_{1};
    std::unique_ptr<engine::PreferenceStore> tienda_;
};

}  // namespace

TEST_F(PreparacionPrueba, CadaCaminoALaCarreraPreparaElNombreYElIdiomaGuardados) {
    // The crash banner reads the name the main menu puts in place; a race reached any other way
    // must find it (and the saved language) the same.
    const std::pair<const char*, std::function<void()>> caminos[] = {
        {"--scene", [] { CatalogoEscenas::PrepararEscenaDirecta(); }},
        {"paddock-sim race",
         [] {
             SimuladorCarrera::PrepararCarrera(Opciones({"race", "--car", "0"}));
         }},
        {"paddock-sim training",
         [] {
             SimuladorCarrera::PrepararCarrera(
                 Opciones({"training", "--car", "1", "--circuit", "2", "--laps", "1"}));
         }},
    };
    DatosPilotos::SetNombrePilotoPlayer("A. Prueba");
    DatosGenerales::SetIdiomaSeleccionadoGuardado(1);
    DatosGenerales::SetIdiomaEstablecido();
    for (const auto& [camino, preparar] : caminos) {
        DatosPilotos::nombre_player_actual.clear();
        TextoJuego::EstablecerIdioma(0);
        preparar();
        EXPECT_EQ(DatosPilotos::nombre_player_actual, "A. Prueba") << camino;
        EXPECT_TRUE(Ingles()) << camino;
    }
}

TEST_F(PreparacionPrueba, ElIdiomaDelSimuladorEsElGuardadoSalvoQueSePidaOtro) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): six cases, read in this order.
    const struct {
        bool establecido;
        int guardado;
        const char* opcion;  // --language, or none
        bool ingles;
    } casos[] = {
        {false, 1, nullptr, false},  // never established: the game starts in Spanish
        {true, 1, nullptr, true},   {true, 0, nullptr, false},
        {true, 7, nullptr, false},  // damaged: Spanish stays
        {true, 1, "es", false},     {false, 0, "en", true},
    };
    for (const auto& caso : casos) {
        engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        SimuladorCarrera::ReiniciarEstadoDeEjecucion();
        if (caso.establecido) DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetIdiomaSeleccionadoGuardado(caso.guardado);
        std::vector<std::string> args = {"race", "--car", "0"};
        if (caso.opcion) args.insert(args.end(), {"--language", caso.opcion});
        SimuladorCarrera::PrepararCarrera(Opciones(args));
        EXPECT_EQ(Ingles(), caso.ingles)
            << caso.establecido << " " << caso.guardado << " " << (caso.opcion ? caso.opcion : "-");
    }
}

TEST_F(PreparacionPrueba, SinOpcionesLosNeumaticosYElEstiloSonLosDelJuego) {
    // Medium tyres, or full wets when it rains at the start, as the pre-race panel preselects; the
    // career's driving style (apretar in a fresh game). Over seeds until both kinds of start appear.
    bool seco = false, lluvia = false;
    for (std::uint64_t semilla = 1; semilla < 200 && !(seco && lluvia); ++semilla) {
        motor_.Seed(semilla);
        DatosCoches::neumaticos_seleccionados = TipoNeumatico::super_blandos;
        SimuladorCarrera::PrepararCarrera(Opciones({"race", "--car", "0"}));
        bool llueve = DatosGenerales::clima == Clima::lluvioso && DatosGenerales::lloviendo;
        (llueve ? lluvia : seco) = true;
        EXPECT_EQ(DatosCoches::neumaticos_seleccionados,
                  llueve ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios)
            << "seed " << semilla;
        EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::apretar) << "seed " << semilla;
    }
    EXPECT_TRUE(seco && lluvia);

    DatosGenerales::conduccion_seleccionada = TipoConduccion::conservador;  // chosen earlier in this run
    SimuladorCarrera::PrepararCarrera(Opciones({"race", "--car", "0", "--tyres", "blandos"}));
    EXPECT_EQ(DatosCoches::neumaticos_seleccionados, TipoNeumatico::blandos);
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::conservador)
        << "the career's style stays";
    SimuladorCarrera::PrepararCarrera(Opciones({"race", "--car", "0", "--style", "equilibrado"}));
    EXPECT_EQ(DatosGenerales::conduccion_seleccionada, TipoConduccion::equilibrado);
}
