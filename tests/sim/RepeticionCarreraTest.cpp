#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "career/TemporaryDirectory.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "scenes/CarpetaRepeticiones.h"
#include "scenes/EscenaJuego.h"
#include "scenes/Repeticion.h"
#include "scenes/ReproductorRepeticion.h"
#include "sim/InformeCarrera.h"
#include "sim/OpcionesSimulacion.h"
#include "sim/SimuladorCarrera.h"

namespace {
namespace fs = std::filesystem;
const std::string kGolden = std::string(PADDOCK_SOURCE_DIR) + "/tests/race/golden/";

std::vector<std::string> Palabras(const std::string& linea) {
    std::istringstream in(linea);
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    return args;
}

// Runs a paddock-sim command line in-process: the exit status, the report and the message.
int Correr(const std::string& linea, InformeCarrera& informe, std::string& error) {
    auto opciones = OpcionesSimulacion::Analizar(Palabras(linea), error);
    if (!opciones) return -1;
    return SimuladorCarrera::Ejecutar(*opciones, informe, error);
}

void Escribir(const fs::path& archivo, const std::string& texto) {
    std::ofstream(archivo, std::ios::binary) << texto;
}

std::string Leer(const fs::path& archivo) {
    std::ifstream in(archivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every run opens a store of its own; the test's store is put back afterwards. The suite keeps one
// short training run (the automatic driver's orders) and its replay for the cases that need one.
class RepeticionPrueba : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        carpeta_ = new TemporaryDirectory();
        auto previa = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        std::string error;
        informe_ = new InformeCarrera();
        ASSERT_EQ(Correr("training --car 1 --circuit 4 --laps 2 --seed 5 --json --data-dir " +
                             carpeta_->path().string(),
                         *informe_, error),
                  0)
            << error;
        engine::PreferenceStore::SetCurrent(std::move(previa));
        auto archivos = CarpetaRepeticiones::Listar(carpeta_->path());
        ASSERT_EQ(archivos.size(), 1u);
        archivo_ = archivos[0];
    }
    static void TearDownTestSuite() {
        delete informe_;
        delete carpeta_;
    }
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }

    static inline TemporaryDirectory* carpeta_ = nullptr;
    static inline InformeCarrera* informe_ = nullptr;
    static inline fs::path archivo_;
    std::unique_ptr<engine::PreferenceStore> tienda_;
};
}  // namespace

// A race played by a script (lanes, a pit stop), sped up and skipped, and a training run of the
// automatic driver, ended by its lap count: each replayed from its file gives its report again.
TEST_F(RepeticionPrueba, UnaCarreraRepetidaDaElMismoInforme) {
    TemporaryDirectory datos;
    InformeCarrera original, repetida;
    std::string error;
    ASSERT_EQ(Correr("race --car 0 --race 7 --seed 2024 --speed 8 --skip-at 100 --json --script " + kGolden +
                         "guion_carrera.txt --data-dir " + datos.path().string(),
                     original, error),
              0)
        << error;
    auto archivos = CarpetaRepeticiones::Listar(datos.path());
    ASSERT_EQ(archivos.size(), 1u);
    auto r = Repeticion::Leer(archivos[0], error);
    ASSERT_TRUE(r) << error;
    int pulsaciones = 0;
    for (const auto& o : r->ordenes) pulsaciones += o.tipo == "press";
    EXPECT_GE(pulsaciones, 8);  // the script's five, the speed control's and the skip's
    EXPECT_EQ(Correr("replay " + archivos[0].string() + " --json", repetida, error), 0) << error;
    EXPECT_EQ(repetida.AJson(), original.AJson());
    EXPECT_EQ(original.AJson(), Leer(kGolden + "carrera_c0_r7_s2024.json"));

    ASSERT_EQ(Correr("replay " + archivo_.string(), repetida, error), 0) << error;
    EXPECT_EQ(repetida.AJson(), informe_->AJson());
}

// A file that is not a replay, one cut short, one altered by hand and one whose race no longer
// ends as recorded: exit status 2, a message that says which, and nothing written beside it.
TEST_F(RepeticionPrueba, UnaRepeticionInservibleSeRechazaConUnMensaje) {
    std::string texto = Leer(archivo_);
    std::string error;
    auto buena = Repeticion::DesdeTexto(texto, error);
    ASSERT_TRUE(buena) << error;
    Repeticion vieja = *buena;
    vieja.huella ^= 1;  // a build whose race ends otherwise
    std::string alterada = texto;
    alterada.replace(alterada.find("seed 5"), 6, "seed 6");
    const std::pair<std::string, std::string> casos[] = {
        {"PNG\x89 not a replay at all", "not a Paddock replay"},
        {"paddock-replay 99\nscene EscenaJuego_4\n", "another format"},
        {texto.substr(0, texto.size() / 2), "damaged or cut short"},
        {alterada, "damaged or cut short"},
        {vieja.ATexto(), "recorded by another version and no longer gives the same race"},
    };
    TemporaryDirectory carpeta;
    for (const auto& [contenido, mensaje] : casos) {
        fs::path archivo = carpeta.path() / "x.replay";
        Escribir(archivo, contenido);
        InformeCarrera informe;
        EXPECT_EQ(Correr("replay " + archivo.string(), informe, error), 2) << mensaje;
        EXPECT_NE(error.find(mensaje), std::string::npos) << error;
        EXPECT_NE(error.find(archivo.string()), std::string::npos) << error;
        EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.path()), fs::directory_iterator()), 1);
    }
}

// Watching a race again in the game runs it from the replay's own career values: the player's
// career, its file and the game's play stream are as they were before.
TEST_F(RepeticionPrueba, VerDeNuevoNoTocaLaCarrera) {
    TemporaryDirectory datos;
    std::string error;
    auto abierta = engine::PreferenceStore::Open(datos.path() / "career.db");
    ASSERT_TRUE(abierta.store) << abierta.error;
    abierta.store->SetInt("Money", 1234);
    abierta.store->SetInt("NumeroCarreraActual_Coche1", 9);
    engine::PreferenceStore* carrera = abierta.store.get();
    engine::PreferenceStore::SetCurrent(std::move(abierta.store));
    auto antes = carrera->Entries();
    auto r = Repeticion::Leer(archivo_, error);
    ASSERT_TRUE(r) << error;
    {
        engine::Engine engine(99);
        EscenaJuego::RegistrarEscenas(engine);
        auto azar = engine.random().state();
        ReproductorRepeticion::Preparar(engine, *r, ReproductorRepeticion::Vuelta::ninguna);
        EXPECT_NE(&engine::PreferenceStore::Current(), carrera);
        engine.LoadScene(r->escena);
        for (int i = 0; i < 60 * 60 * 20 && !ReproductorRepeticion::Reproduce(); ++i) engine.Step();
        EXPECT_EQ(ReproductorRepeticion::Reproduce(), std::optional<bool>(true));
        ReproductorRepeticion::Terminar(engine);
        EXPECT_EQ(engine.random().state(), azar);
    }
    EXPECT_EQ(&engine::PreferenceStore::Current(), carrera);
    EXPECT_EQ(carrera->Entries(), antes);
    EXPECT_FALSE(carrera->write_failed());
}

// While a replay plays, the race's controls are the recording's: the viewer's press is refused,
// the speed control is the viewer's own, and the pause button leaves the replay for the game.
TEST_F(RepeticionPrueba, ElEspectadorSoloEligeLaVelocidadOSale) {
    std::string error;
    auto r = Repeticion::Leer(archivo_, error);
    ASSERT_TRUE(r) << error;
    engine::PreferenceStore* juego = &engine::PreferenceStore::Current();
    engine::Engine engine(1);
    EscenaJuego::RegistrarEscenas(engine);
    ReproductorRepeticion::Preparar(engine, *r, ReproductorRepeticion::Vuelta::ninguna);
    engine.LoadScene(r->escena);
    for (int i = 0; i < 600; ++i) engine.Step();
    auto boton = [&engine](const std::string& ruta) {
        engine::GameObject* o = engine.Find("CanvasCarrera/" + ruta);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    };
    ASSERT_TRUE(boton("Controles/BotonBoxes") && boton("HUD/BotonVelocidadCarrera") &&
                boton("HUD/BotonPausa"));
    EXPECT_FALSE(boton("Controles/BotonBoxes")->Press());
    EXPECT_TRUE(boton("HUD/BotonVelocidadCarrera")->Press());
    EXPECT_FALSE(boton("HUD/BotonPausa")->Press());
    EXPECT_TRUE(ReproductorRepeticion::Activa());
    engine.Step();
    EXPECT_FALSE(ReproductorRepeticion::Activa());
    EXPECT_EQ(&engine::PreferenceStore::Current(), juego);
    EXPECT_TRUE(boton("Controles/BotonBoxes")->Press()) << "the game's own again";
}
