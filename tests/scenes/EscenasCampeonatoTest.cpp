#include <gtest/gtest.h>

#include "CatalogoLimpioPrueba.h"
#include "achievements/GestionLogrosDesbloqueados.h"
#include "art/IconosCampeonato.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/ResultadoPendiente.h"
#include "career/TemporaryDirectory.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "race/Cronometro.h"
#include "scenes/AvisoCircuitoNoCargado.h"
#include "scenes/LiquidacionCarrera.h"
#include "track/RutasCircuitos.h"

namespace {
const std::string kGui = "CanvasMenu/GUIEscena/";
const std::string kMapa = kGui + "MenuPrincipal/Calendario/PanelCampeonato_0/IconoMapa_";

class EscenasCampeonato : public CatalogoLimpioPrueba {
protected:
    engine::Image* Icono(int k) {
        engine::GameObject* o = prueba_.motor().FindAny(kMapa + std::to_string(k));
        return o ? o->GetComponent<engine::Image>() : nullptr;
    }
    bool Resaltado(int k) {
        return Icono(k)->gameObject().GetComponent<IluminacionPeriodicaGUITexture>()->enabled();
    }
    bool Visible(const std::string& ruta) { return prueba_.motor().Find(kGui + ruta) != nullptr; }
};
}  // namespace

// The championship starts again on entering the pre-race scene at counter 24, and only then: at 23
// the last race is still to run, with every earlier race shown done.
TEST_F(EscenasCampeonato, LaPreviaReiniciaElCampeonatoEn24YNoEn23) {
    for (int contador : {23, 24}) {
        DatosGenerales::SetCarreraActual(contador, 0);
        DatosGenerales::SetPuntuacionCircuito(4, 22, 0, 18);
        prueba_.Cargar("EscenaPreviaPartida");
        bool reinicio = contador == 24;
        EXPECT_EQ(DatosGenerales::GetCarreraActual(0), reinicio ? 0 : 23);
        EXPECT_EQ(DatosGenerales::GetPuntuacionCircuito(4, 22, 0), reinicio ? 0 : 18);
        int actual = reinicio ? 0 : 23;
        for (int k = 0; k < 24; ++k) {
            EXPECT_EQ(Icono(k)->sprite,
                      k < actual ? IconosCampeonato::kCarreraCompletada : IconosCampeonato::kCarreraPendiente)
                << contador << " icon " << k;
            EXPECT_EQ(Resaltado(k), k == actual) << contador << " icon " << k;
        }
        EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Calendario/NumeroVueltas"),
                  reinicio ? "[ 10 Vueltas ]" : "[ 6 Vueltas ]");
    }
}

// Continue, difficulty, next, start: the panels follow one another, the chosen difficulty is
// stored, and the start loads the race of the counter as the race in play.
TEST_F(EscenasCampeonato, LaPreviaLlevaPorSusPanelesHastaLaCarrera) {
    DatosGenerales::SetCarreraActual(5, 0);
    prueba_.Cargar("EscenaPreviaPartida");
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Calendario/NumeroVueltas"),
              "[ 9 Vueltas ]");
    EXPECT_TRUE(Visible("MenuPrincipal"));
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_FALSE(Visible("MenuPrincipal"));
    EXPECT_TRUE(Visible("MenuDificultad"));
    EXPECT_FALSE(prueba_.Pulsar(kGui + "BarraInferior/BotonIniciarCarrera"));
    ASSERT_TRUE(prueba_.Pulsar(kGui + "MenuDificultad/Panel/BotonSeleccionDificultad_2"));
    EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonMenuDificultad"));
    EXPECT_TRUE(Visible("MenuTutorial"));
    ASSERT_TRUE(prueba_.PulsarYEsperar(kGui + "BarraInferior/BotonIniciarCarrera"));
    EXPECT_EQ(prueba_.escena(), "EscenaJuego_5");
    ASSERT_TRUE(LiquidacionCarrera::carrera_en_juego);
    EXPECT_EQ(LiquidacionCarrera::carrera_en_juego->carrera, 5);
}

// Result of the last race: Continue shows the end of the championship, then the new
// achievements, whose close returns to the result; the next Continue leaves, to car development
// when a component is worn to 7 or less.
TEST_F(EscenasCampeonato, ElResultadoDeLaUltimaCarreraRecorreSusPanelesYLlevaAlTaller) {
    DatosGenerales::SetCarreraActual(23, 0);
    DatosCoches::SetEstadoMantenimiento(3, 6, 0);
    DatosGenerales::posicion_player_ultima_carrera = 0;
    ResultadoPendiente::Guardar(0, 23);
    prueba_.Cargar("EscenaResultadoPartida");
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 24);
    // Booked with the settlement: a player who quits on this screen keeps them.
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(1, 0));  // the championship completed
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(14, 0));
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorCabeceraEtapaMundial"),
              "Argentina(24)");
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorPosicionGrande"), "1º");
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorExperiencia"), "EXP: +3");
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_TRUE(Visible("MenuFinalCampeonato"));
    EXPECT_TRUE(Visible("MenuFinalCampeonato/Panel/TrofeoCampeonatoGanado"));
    EXPECT_FALSE(Visible("MenuFinalCampeonato/Panel/Cabecera/IconoCampeonatoNoGanado"));
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_TRUE(Visible("PanelLogroConseguido"));
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0));   // a race completed
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(1, 0));   // the championship completed
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(7, 0));   // a race won
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(14, 0));  // and the title
    // One message at a time, in index order; the close shows only once the last has started.
    const std::string titulo = kGui + "PanelLogroConseguido/Panel/TituloLogro";
    std::vector<std::string> mostrados;
    for (int frame = 0; frame < 600; ++frame) {
        std::string texto = prueba_.automatizacion().TextAt(titulo);
        if (mostrados.empty() || mostrados.back() != texto) mostrados.push_back(texto);
        if (Visible("PanelLogroConseguido/Panel/CerrarPaneles")) break;
        prueba_.Frames(1);
    }
    EXPECT_EQ(mostrados,
              (std::vector<std::string>{
                  GestionLogrosDesbloqueados::TituloLogro(0), GestionLogrosDesbloqueados::TituloLogro(1),
                  GestionLogrosDesbloqueados::TituloLogro(7), GestionLogrosDesbloqueados::TituloLogro(14)}));
    ASSERT_TRUE(prueba_.Pulsar(kGui + "PanelLogroConseguido/Panel/CerrarPaneles"));
    EXPECT_TRUE(Visible("MenuPrincipal"));
    ASSERT_TRUE(prueba_.PulsarYEsperar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_EQ(prueba_.escena(), "EscenaDesarrolloCoche");
}

// A title lost shows the grey cup and no trophy, even on a flag left from a title won before.
TEST_F(EscenasCampeonato, UnTituloPerdidoNoMuestraElTrofeo) {
    DatosGenerales::SetCarreraActual(23, 0);
    DatosGenerales::SetPuntuacionCircuito(3, 0, 0, 200);
    DatosGenerales::posicion_player_ultima_carrera = 5;
    DatosGenerales::campeonato_ganado = true;
    ResultadoPendiente::Guardar(0, 23);
    prueba_.Cargar("EscenaResultadoPartida");
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_TRUE(Visible("MenuFinalCampeonato/Panel/Cabecera/IconoCampeonatoNoGanado"));
    EXPECT_FALSE(Visible("MenuFinalCampeonato/Panel/TrofeoCampeonatoGanado"));
    EXPECT_EQ(prueba_.automatizacion().TextAt(
                  kGui + "MenuFinalCampeonato/Panel/Recompensas/ValorRecompensaCampeonatoGanado"),
              "0");
}

// Opening the result again (or with no race run) settles nothing.
TEST_F(EscenasCampeonato, ReabrirElResultadoNoLiquidaOtraVez) {
    DatosGenerales::SetCarreraActual(2, 0);
    ResultadoPendiente::Guardar(0, 2);
    prueba_.Cargar("EscenaResultadoPartida");
    int dinero = DatosGenerales::GetDinero();
    EXPECT_NE(dinero, 50000);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 3);
    // The settlement books the achievement of a race finished with the rest of the race.
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0));
    prueba_.Cargar("EscenaResultadoPartida");
    EXPECT_EQ(DatosGenerales::GetDinero(), dinero);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 3);
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorCabeceraEtapaMundial"),
              "Brasil(3)");
    // Nor does it show achievements again: Continue leaves at once.
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_FALSE(Visible("PanelLogroConseguido"));
}

// Values typed into the store by hand still open both scenes, and nothing indexes past a table.
TEST_F(EscenasCampeonato, ValoresRarosGuardadosAbrenLasEscenas) {
    struct Caso {
        int contador, coche, dificultad, mantenimiento, dinero;
    };
    const Caso casos[] = {{-5, 0, -3, -2, -2147483647 - 1}, {99, 7, 9, 1000, 2147483647}, {23, -1, 2, 0, 0}};
    for (const Caso& c : casos) {
        DatosCoches::SetCocheSeleccionado(c.coche);
        int coche = DatosCoches::GetCocheSeleccionado();  // a car outside 0-2 reads as a valid one
        DatosGenerales::SetCarreraActual(c.contador, coche);
        DatosGenerales::SetDificultad(c.dificultad);
        DatosCoches::SetEstadoMantenimiento(0, c.mantenimiento, coche);
        DatosGenerales::SetDinero(c.dinero);
        prueba_.Cargar("EscenaPreviaPartida");
        EXPECT_EQ(prueba_.escena(), "EscenaPreviaPartida");
        ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
        int contador = DatosGenerales::GetCarreraActual(coche);
        // Above 23 the championship starts again; below 0 the counter reads as the first race.
        EXPECT_EQ(contador, c.contador > 23 || c.contador < 0 ? 0 : c.contador);
        ResultadoPendiente::Guardar(coche, contador);
        prueba_.Cargar("EscenaResultadoPartida");
        EXPECT_EQ(prueba_.escena(), "EscenaResultadoPartida");
        EXPECT_EQ(DatosGenerales::GetCarreraActual(coche), contador + 1);
        EXPECT_FALSE(prueba_.automatizacion()
                         .TextAt(kGui + "MenuPrincipal/Carrera/ValorCabeceraEtapaMundial")
                         .empty());
    }
}

// Training: only the chosen circuit's mark, highlighted, no laps; Continue goes straight to the
// controls reminder and the start.
TEST_F(EscenasCampeonato, LaPreviaDeEntrenamientoMuestraSoloSuCircuito) {
    DatosGenerales::modo = TipoModo::entrenamiento;
    DatosGenerales::indice_circuito_entrenamiento = 7;
    prueba_.Cargar("EscenaPreviaPartida");
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(Icono(k)->gameObject().activeSelf(), k == 7) << k;
        EXPECT_EQ(Resaltado(k), k == 7) << k;
    }
    EXPECT_FALSE(Visible("MenuPrincipal/Calendario/NumeroVueltas"));
    ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
    EXPECT_TRUE(Visible("MenuTutorial"));
    EXPECT_FALSE(Visible("MenuDificultad"));
    ASSERT_TRUE(prueba_.PulsarYEsperar(kGui + "BarraInferior/BotonIniciarCarrera"));
    EXPECT_EQ(prueba_.escena(), "EscenaJuego_7");
    DatosGenerales::modo = TipoModo::carrera;
}

// The tyre choice of each visit: full wets when the race starts in the rain, mediums otherwise,
// whatever was chosen before.
TEST_F(EscenasCampeonato, LosNeumaticosDeSalidaSiguenALaPrevision) {
    bool lluvia = false, seco = false;
    for (std::uint64_t semilla = 1; semilla <= 40 && !(lluvia && seco); ++semilla) {
        DatosCoches::neumaticos_seleccionados = TipoNeumatico::duros;
        prueba_.motor().Seed(semilla);
        prueba_.Cargar("EscenaPreviaPartida");
        bool en_salida = DatosGenerales::clima == Clima::lluvioso && DatosGenerales::lloviendo;
        EXPECT_EQ(DatosCoches::neumaticos_seleccionados,
                  en_salida ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
        EXPECT_EQ(prueba_.motor()
                      .FindAny(kGui + "MenuPrincipal/Configuracion/IconoNeumatico")
                      ->GetComponent<engine::Image>()
                      ->sprite,
                  en_salida ? "Iconos/Neumatico_5" : "Iconos/Neumatico_2");
        (en_salida ? lluvia : seco) = true;
    }
    EXPECT_TRUE(lluvia && seco);
}

// The pre-race reel: the button plays the sponsor's reel over the scene; at its end the thanks
// replace the offer. Nothing is paid or stored by it.
TEST_F(EscenasCampeonato, ElVideoDeLaPreviaMuestraSuAgradecimientoSinCambiarNada) {
    DatosGenerales::SetDinero(1234);
    prueba_.Cargar("EscenaPreviaPartida");
    const std::string fila = "MenuPrincipal/";
    EXPECT_TRUE(Visible(fila + "InformacionRecompensa"));
    EXPECT_FALSE(Visible(fila + "RecompensaEfectuada"));
    ASSERT_TRUE(prueba_.Pulsar(kGui + fila + "BotonVerVideo"));
    EXPECT_NE(prueba_.motor().Find("AdVideo/Carrete"), nullptr) << "the reel plays";
    prueba_.Segundos(5.0f);
    EXPECT_FALSE(Visible(fila + "RecompensaEfectuada")) << "the thanks wait for the reel's end";
    prueba_.Segundos(1.0f);
    EXPECT_EQ(prueba_.motor().Find("AdVideo/Carrete"), nullptr);
    EXPECT_TRUE(Visible(fila + "RecompensaEfectuada"));
    EXPECT_FALSE(Visible(fila + "InformacionRecompensa"));
    EXPECT_EQ(DatosGenerales::GetDinero(), 1234);
    EXPECT_EQ(prueba_.escena(), "EscenaPreviaPartida");
}

// A settlement the disk refuses books nothing and leaves the result awaiting settlement: the
// notice takes the place of Continue; Retry with room again books the race once.
TEST_F(EscenasCampeonato, UnaLiquidacionQueElDiscoRechazaSeReintenta) {
    DatosGenerales::SetCarreraActual(4, 0);
    ResultadoPendiente::Guardar(0, 4);
    engine::PreferenceStore& tienda = engine::PreferenceStore::Current();
    const auto antes = tienda.Entries();
    tienda.FailFileOperationsAfter(0);
    prueba_.Cargar("EscenaResultadoPartida");
    EXPECT_EQ(tienda.Entries(), antes);
    const std::string aviso = "CanvasMenu/PanelGuardadoFallido/Panel/";
    EXPECT_EQ(prueba_.automatizacion().TextAt(aviso + "Titulo"), "No se ha podido guardar la partida");
    EXPECT_EQ(prueba_.automatizacion().TextAt(aviso + "Motivo"), "El disco está lleno.");
    EXPECT_FALSE(Visible("BarraInferior/BotonContinuar"));
    ASSERT_TRUE(prueba_.Pulsar(aviso + "BotonReintentarGuardado"));
    EXPECT_EQ(tienda.Entries(), antes) << "the disk is still full";
    tienda.FailFileOperationsAfter(-1);
    ASSERT_TRUE(prueba_.Pulsar(aviso + "BotonReintentarGuardado"));
    EXPECT_EQ(prueba_.motor().Find("CanvasMenu/PanelGuardadoFallido"), nullptr);
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 5);
    EXPECT_FALSE(ResultadoPendiente::Leer(0).has_value());
    EXPECT_NE(DatosGenerales::GetDinero(), 50000);
    EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0));
    EXPECT_TRUE(Visible("BarraInferior/BotonContinuar"));
    EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorCabeceraEtapaMundial"),
              "Corea(5)");
}

// A race whose result was stored but not settled (the game was closed in between) is settled at the
// next start, through its result and from what the race stored, and never run again: the title
// takes the game there, and so does the pre-race start.
TEST_F(EscenasCampeonato, UnResultadoPendienteSeLiquidaAlVolverYNoSeCorreOtraVez) {
    DatosGenerales::SetIdiomaEstablecido();
    for (bool desde_previa : {false, true}) {
        SCOPED_TRACE(desde_previa);
        DatosGenerales::SetCarreraActual(6, 0);
        DatosGenerales::posicion_player_ultima_carrera = 2;
        DatosGenerales::mejor_tiempo_vuelta = 83.5f;
        ResultadoPendiente::Guardar(0, 6);
        // What the run that raced knew is gone with it.
        DatosGenerales::posicion_player_ultima_carrera = 11;
        DatosGenerales::mejor_tiempo_vuelta = 300.0f;
        LiquidacionCarrera::ultima_liquidacion.reset();
        if (desde_previa) {
            prueba_.Cargar("EscenaPreviaPartida");
            ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonContinuar"));
            ASSERT_TRUE(prueba_.Pulsar(kGui + "BarraInferior/BotonMenuDificultad"));
            ASSERT_TRUE(prueba_.PulsarYEsperar(kGui + "BarraInferior/BotonIniciarCarrera"));
        } else {
            prueba_.Cargar("EscenaPresentacion");
            prueba_.Segundos(3.0f);
        }
        ASSERT_EQ(prueba_.escena(), "EscenaResultadoPartida");
        EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 7);
        EXPECT_FALSE(ResultadoPendiente::Leer(0).has_value());
        EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorPosicionGrande"), "3º");
        EXPECT_EQ(prueba_.automatizacion().TextAt(kGui + "MenuPrincipal/Carrera/ValorTiempoEtapaMundial"),
                  Cronometro::FormatearTiempo(83.5f));
    }
}

// A race scene whose circuit file cannot be loaded says so instead of showing an empty race, and
// Continue goes back to the main menu; the career is as it was.
TEST_F(EscenasCampeonato, UnCircuitoQueNoCargaLoDiceYVuelveAlMenu) {
    TemporaryDirectory vacio;
    const std::string directorio = RutasCircuitos::DirectorioCircuitos();
    RutasCircuitos::SetDirectorioCircuitos(vacio.path().string());
    const int fallos = AvisoCircuitoNoCargado::circuitos_no_cargados;
    const auto antes = engine::PreferenceStore::Current().Entries();
    prueba_.Cargar("EscenaJuego_3");
    RutasCircuitos::SetDirectorioCircuitos(directorio);
    EXPECT_EQ(AvisoCircuitoNoCargado::circuitos_no_cargados, fallos + 1);
    const std::string panel = std::string(AvisoCircuitoNoCargado::kLienzo) + "/Panel/";
    EXPECT_EQ(prueba_.automatizacion().TextAt(panel + "Titulo"), "No se ha podido cargar el circuito");
    EXPECT_NE(prueba_.automatizacion().TextAt(panel + "Motivo").find("circuit_03.txt"), std::string::npos);
    EXPECT_EQ(engine::PreferenceStore::Current().Entries(), antes);
    ASSERT_TRUE(prueba_.PulsarYEsperar(panel + "BotonContinuar"));
    EXPECT_EQ(prueba_.escena(), "EscenaMenuPrincipal");
}
