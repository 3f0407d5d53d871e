/*
 * Drives the result screen and the season tab at two window sizes and checks the captured picture
 * and the laid-out labels of their charts. A test opens a Ventana, fills the static career data,
 * loads a scene, steps the driver so that the interface is laid out, and then presses buttons. The
 * checks read the layout and the pixels as the last step left them. Stored career data has to go
 * in after the Ventana is built, because its constructor puts a fresh store in place, and before
 * the scene that shows it is loaded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "art/EscenaVisor.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosTemporada.h"
#include "career/HistorialCarrera.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeyBindings.h"
#include "platform/PngFile.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundLibrary.h"
#include "platform/Text.h"
#include "platform/sdl/WindowDriver.h"
#include "scenes/CatalogoEscenas.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::Texture;

namespace {
// A 78-lap race of 20 cars: places shuffle every lap, everyone stops once (car k on lap 10 + 2k),
// it rains from lap 30 to 40 and the player retires after lap 60.
void CarreraLarga() {
    HistorialCarrera& h = DatosGenerales::historial_carrera;
    h.Reiniciar(20);
    for (int vuelta = 1; vuelta <= 78; ++vuelta) {
        if (vuelta >= 30 && vuelta <= 40) h.MarcarLluvia();
        // Marked before lap 61 is passed on, so lap 60 is the last one before the retirement; the
        // loop goes on passing laps for car 0.
        if (vuelta == 61) h.RegistrarAbandono(0);
        // 7 and 20 share no factor, so k = 0 to 19 reaches every car once a lap, and k is the
        // place: on lap 1 car 3 leads and car 10 follows 0.8 s later.
        for (int k = 0; k < 20; ++k) {
            int coche = (k * 7 + vuelta * 3) % 20;
            // Car 0 counts its stop from lap 10 and car 19 from lap 48; the tyre passed below
            // changes with it.
            int paradas = vuelta >= 10 + 2 * coche ? 1 : 0;
            h.RegistrarVuelta(coche, 90.0f * static_cast<float>(vuelta) + static_cast<float>(k) * 0.8f,
                              paradas ? TipoNeumatico::duros : TipoNeumatico::blandos, paradas);
        }
    }
}

// An engine and its window on a fresh in-memory career. Members are built in the order of
// declaration, so the fresh store is current before the engine and the driver exist.
struct Ventana {
    std::unique_ptr<engine::PreferenceStore> anterior;
    engine::Engine e{7};
    engine::sdl::WindowDriver driver;
    bool abierta = false;

    Ventana(int ancho, int alto)
        : anterior(engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory())),
          driver(e, Opciones(ancho, alto)) {
        // Static state outlives a window, so it is set here rather than taken as the last test
        // left it.
        Utilidades::cargando_escena = false;
        TextoJuego::EstablecerIdioma(1);
        DatosGenerales::SetIdiomaEstablecido();
        DatosGenerales::SetConsejosMostrados(1);
        DatosGenerales::panel_modo_juego_mostrado_inicio = true;
        std::string error;
        // A constructor cannot use ASSERT, so the outcome is kept for the test to assert before it
        // goes on.
        abierta = driver.Open(error);
        EXPECT_TRUE(abierta) << error;
        engine::SoundLibrary::RegisterAll(e.audio());
        EscenaVisor::Registrar(e, {});
        CatalogoEscenas::Registrar(e);
    }
    // The body runs before the members are destroyed, so the former store is current again while
    // the engine and the driver still exist.
    ~Ventana() {
        DatosGenerales::panel_modo_juego_mostrado_inicio = false;
        DatosGenerales::historial_carrera.Reiniciar(0);
        TextoJuego::EstablecerIdioma(0);
        engine::KeyBindings::Clear();
        engine::PreferenceStore::SetCurrent(std::move(anterior));
    }
    static engine::sdl::WindowOptions Opciones(int ancho, int alto) {
        engine::sdl::WindowOptions o;
        o.width = ancho;
        o.height = alto;
        o.vsync = false;
        o.audio = false;
        return o;
    }
    // A failed ASSERT leaves only this method, not the test that called it. The three steps let
    // the screen follow the press before the next check.
    void Pulsar(const std::string& ruta) {
        engine::GameObject* o = e.Find(ruta);
        ASSERT_NE(o, nullptr) << ruta;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Press()) << ruta;
        driver.Advance(3);
    }
    // The picture, kept for a person to look at when PADDOCK_LOOK_DIR names a folder.
    Texture Foto(const std::string& nombre) {
        Texture t = driver.Capture();
        if (const char* carpeta = std::getenv("PADDOCK_LOOK_DIR")) {
            std::string error;
            engine::PngFile::Write(std::string(carpeta) + "/" + nombre + ".png", t, error);
        }
        return t;
    }
    // No two chart labels on screen overlap, and every one lies in the window.
    void EtiquetasSeparadas(const std::string& grafico, int ancho_ventana) {
        std::vector<const engine::sdl::UiLayout::Element*> etiquetas;
        for (const auto& el : driver.layout().elements()) {
            const engine::GameObject* p = el.object->parent();
            if (!el.text || !p || p->name != "Labels") continue;
            // Climbs to the chart's own object, so that two charts on one screen, such as
            // GraficoPuntos and GraficoDinero, are checked apart.
            for (const engine::GameObject* q = p; q; q = q->parent())
                if (q->name == grafico) {
                    etiquetas.push_back(&el);
                    break;
                }
        }
        // Without a minimum, a chart that drew no labels would pass.
        ASSERT_GT(etiquetas.size(), 4u) << grafico;
        for (std::size_t i = 0; i < etiquetas.size(); ++i) {
            const auto& a = etiquetas[i]->rect;
            EXPECT_GE(a.x, 0);
            EXPECT_LE(a.x + a.width, static_cast<float>(ancho_ventana) + 1);
            for (std::size_t j = i + 1; j < etiquetas.size(); ++j) {
                // Boxes at the same height may share up to 8 units of width: with a from 100 to
                // 150, b starting at 144 passes (148 < 146 is false), while b starting at 140
                // counts as an overlap.
                const auto& b = etiquetas[j]->rect;
                // The boxes are a few units wider than their texts; the texts must not touch.
                bool solapan = a.x + 4 < b.x + b.width - 4 && b.x + 4 < a.x + a.width - 4 &&
                               a.y < b.y + b.height && b.y < a.y + a.height;
                EXPECT_FALSE(solapan) << etiquetas[i]->object->name << " and " << etiquetas[j]->object->name;
            }
        }
    }
};

// Looks at every second pixel both ways, a quarter of the picture, so a count of 200 stands for
// about 800 yellow pixels.
int Amarillos(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height; y += 2)
        for (int x = 0; x < t.width; x += 2) {
            Color c = t.Get(x, y);
            n += c.r > 0.9f && c.g > 0.7f && c.b < 0.35f;
        }
    return n;
}
}  // namespace

TEST(GraficosLook, TheRaceChartOfA78LapRaceAtBothSizes) {
    for (auto [ancho, alto] : {std::pair{1280, 720}, std::pair{2560, 1440}}) {
        SCOPED_TRACE(std::to_string(ancho));
        CarreraLarga();
        Ventana v(ancho, alto);
        ASSERT_TRUE(v.abierta);
        DatosGenerales::modo = TipoModo::carrera;
        CarreraLarga();
        v.e.LoadScene("EscenaResultadoPartida");
        v.driver.Advance(10);
        v.Pulsar("BotonGraficoCarrera");
        Texture posiciones = v.Foto("grafico_carrera_" + std::to_string(ancho));
        v.EtiquetasSeparadas("PanelGraficoCarrera", ancho);
        EXPECT_GT(Amarillos(posiciones), 200) << "the player's bold line";
        v.Pulsar("BotonPuntoSiguiente");
        v.Pulsar("BotonGraficoDiferencias");
        v.Pulsar("BotonPuntoSiguiente");
        v.driver.Advance(2);
        v.Foto("grafico_diferencias_" + std::to_string(ancho));
        v.EtiquetasSeparadas("PanelGraficoCarrera", ancho);
        engine::GameObject* globo = v.e.Find("Tooltip");
        ASSERT_NE(globo, nullptr);
        EXPECT_TRUE(globo->activeInHierarchy()) << "the keyboard cursor shows the player's first lap";
    }
}

TEST(GraficosLook, TheSeasonTabAndAnEmptyRaceChart) {
    for (auto [ancho, alto] : {std::pair{1280, 720}, std::pair{2560, 1440}}) {
        SCOPED_TRACE(std::to_string(ancho));
        Ventana v(ancho, alto);
        ASSERT_TRUE(v.abierta);
        DatosCoches::SetCocheSeleccionado(0);
        // Races 0 to 8 are done, so the career stands at race 9. 5 and 26 share no factor, so the
        // 20 slots all score differently within a race, from 0 to 25: slot 4 in race 2 gets 26 %
        // 26 = 0.
        for (int j = 0; j < 9; ++j) {
            for (int slot = 0; slot < 20; ++slot)
                DatosGenerales::SetPuntuacionCircuito(slot, j, 0, (slot * 5 + j * 3) % 26);
            DatosTemporada::GuardarFinanzas(j, 0, 50000 + 4000 * j, 9000 + 500 * j, 4000 + 300 * j);
        }
        DatosGenerales::SetCarreraActual(9, 0);
        v.e.LoadScene("EscenaMenuPrincipal");
        v.driver.Advance(30);
        engine::GameObject* clasificacion = v.e.FindAny("MenuClasificacion");
        ASSERT_NE(clasificacion, nullptr);
        clasificacion->SetActive(true);
        v.driver.Advance(2);
        v.Pulsar("BotonPestanaTemporada");
        v.Pulsar("BotonPuntoSiguiente");
        Texture temporada = v.Foto("temporada_" + std::to_string(ancho));
        v.EtiquetasSeparadas("GraficoPuntos", ancho);
        v.EtiquetasSeparadas("GraficoDinero", ancho);
        EXPECT_GT(Amarillos(temporada), 100);

        // Twenty cars and no lap: the next-point button must still take a press with nothing to
        // step to.
        DatosGenerales::historial_carrera.Reiniciar(20);
        v.e.LoadScene("EscenaResultadoPartida");
        v.driver.Advance(10);
        v.Pulsar("BotonGraficoCarrera");
        v.Pulsar("BotonPuntoSiguiente");
        v.Foto("grafico_vacio_" + std::to_string(ancho));
        ASSERT_NE(v.e.Find("Empty"), nullptr) << "an empty race says so";
    }
}

TEST(GraficosLook, TrainingLapTimesByCompoundWithTheSetupChanges) {
    for (auto [ancho, alto] : {std::pair{1280, 720}, std::pair{2560, 1440}}) {
        SCOPED_TRACE(std::to_string(ancho));
        Ventana v(ancho, alto);
        ASSERT_TRUE(v.abierta);
        DatosGenerales::modo = TipoModo::entrenamiento;
        DatosGenerales::LimpiarDatosEntrenamiento();
        const float tiempos[] = {82.4f, 79.9f, 79.1f, 80.6f, 78.7f, 78.2f, 84.0f, 77.9f};
        // One argument changes from k = 4 and another from k = 5, so the two changes fall on
        // neighbouring laps; the 84.0 at k = 6 is one slow lap among faster ones.
        for (int k = 0; k < 8; ++k)
            DatosGenerales::GuardarDatosVueltaEntrenamiento(k, tiempos[k], k < 4 ? 2 : 0, 1, k < 5 ? 1 : 2, 1,
                                                            1);
        v.e.LoadScene("EscenaResultadoPartida");
        v.driver.Advance(10);
        v.Pulsar("BotonGraficoCarrera");
        v.Pulsar("BotonPuntoSiguiente");
        Texture foto = v.Foto("entrenamiento_" + std::to_string(ancho));
        v.EtiquetasSeparadas("PanelGraficoCarrera", ancho);
        EXPECT_GT(Amarillos(foto), 100) << "the medium compound's stretch";
        // The destructor of Ventana undoes neither of these, and the season test sets no mode of
        // its own.
        DatosGenerales::LimpiarDatosEntrenamiento();
        DatosGenerales::modo = TipoModo::carrera;
    }
}
