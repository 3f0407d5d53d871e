/*
 * Checks what the race HUD writes and draws, by changing cars, tyres or stored data and then
 * making the HUD refresh. Its periodic work hangs on two due times: tiempo_0 for the lap label,
 * the position messages and the side list, tiempo_1 for the bars and the speed. Setting one to
 * zero and running a frame makes that refresh due at once, so a test changes the data first, then
 * the due time, then runs the frame. Other tests call the HUD's methods directly with tables of
 * cases. Language, records and clock scale are static and reach beyond a single scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CarreraGUIPrueba.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/Neumaticos.h"
#include "race_ui/EfectoMensajesCarrera.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajesCarrera.h"
#include "texts/TextoJuego.h"

namespace {

class GUICarreraTest : public ::testing::Test {
protected:
    // Loads a championship race and lets the lap-1 banner pass, still before the start lights.
    void CargarSinMensaje(int idioma = 1) {
        c.Cargar(false, 3, idioma);
        // The wait is long enough for the lap-1 banner to close and short enough for the start to
        // be still locked; the two assertions below hold it to both. A failed one leaves this
        // helper, not the test that called it.
        c.Segundos(2.5f);
        ASSERT_FALSE(c.mensajes().hud_mensaje->activeSelf());
        ASSERT_FALSE(c.salida().salida_permitida);
    }
    // Swaps places so that no position is held twice. If car 0 is at 5 and car 7 at 2,
    // Intercambiar(0, 2) first gives car 7 the 5 and then car 0 the 2. The holder has to be moved
    // first, while the car's old place can still be read. A car already in the wanted place keeps
    // it.
    void Intercambiar(int coche, int posicion) {
        for (int i = 0; i < 20; ++i)
            if (c.coche(i).posicion == posicion) c.coche(i).posicion = c.coche(coche).posicion;
        c.coche(coche).posicion = posicion;
    }
    std::string TextoBanner() const { return c.mensajes().guitext_texto_mensaje->text; }
    // Puts the player on position p (and the car `detras` right behind) and runs the 1 s refresh.
    // Positions stay a permutation: the cars that held those places take the old ones.
    void PosicionPlayer(int p, int detras) {
        // The player moves first. The second swap then touches only the holder of p + 1 and cannot
        // push the player off p. p may be at most 18, as the places run from 0 to 19.
        Intercambiar(0, p);
        Intercambiar(detras, p + 1);
        c.gui().tiempo_0 = 0.0f;
        c.Frames(1);
    }

    CarreraGUIPrueba c;
};

TEST_F(GUICarreraTest, TextTablesCoverWhatTheHudShows) {
    c.Cargar();
    const GUICarrera& g = c.gui();
    ASSERT_EQ(g.array_enteros_string.size(), 300u);
    EXPECT_EQ(g.array_enteros_string[0], "0");
    EXPECT_EQ(g.array_enteros_string[299], "299");
    ASSERT_EQ(g.array_porcentaje_neumaticos_string.size(), 101u);
    EXPECT_EQ(g.array_porcentaje_neumaticos_string[0], "0%");
    EXPECT_EQ(g.array_porcentaje_neumaticos_string[100], "100%");
    // The index is the gap in tenths of a second, so 0.0 to 60.0 takes 601 entries: 9 is "+0.9"
    // and 599 is "+59.9".
    ASSERT_EQ(g.array_tiempos_listado_string.size(), 601u);
    EXPECT_EQ(g.array_tiempos_listado_string[0], "+0.0");
    EXPECT_EQ(g.array_tiempos_listado_string[9], "+0.9");
    EXPECT_EQ(g.array_tiempos_listado_string[10], "+1.0");
    EXPECT_EQ(g.array_tiempos_listado_string[599], "+59.9");
    EXPECT_EQ(g.array_tiempos_listado_string[600], "+60.0");
}

TEST_F(GUICarreraTest, GapsAreTruncatedToTenthsAndCappedAtSixtySeconds) {
    c.Cargar();
    const struct {
        float segundos;
        const char* texto;
    } casos[] = {{7.46f, "+7.4"},   {0.05f, "+0.0"},  {0.0f, "+0.0"},    {0.99f, "+0.9"}, {10.0f, "+10.0"},
                 {59.99f, "+59.9"}, {60.0f, "+60.0"}, {250.0f, "+60.0"}, {-3.0f, "+0.0"}};
    for (const auto& caso : casos)
        EXPECT_EQ(c.gui().ConversorTiempoAString(caso.segundos), caso.texto) << caso.segundos;
}

TEST_F(GUICarreraTest, OrdinalSuffixesInBothLanguages) {
    c.Cargar(false, 3, 1);
    // The argument is a position counted from zero, so 0 is first and 18 is nineteenth.
    EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(0), "st");
    EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(1), "nd");
    EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(2), "rd");
    EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(3), "th");
    EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(18), "th");
    // The suffix follows the language in force at the moment of the call, so the scene need not be
    // loaded again.
    TextoJuego::EstablecerIdioma(0);
    for (int n : {0, 1, 2, 3, 10}) EXPECT_EQ(c.gui().ObtenerTerminacionOrdinalNumero(n), "ª");
}

TEST_F(GUICarreraTest, TheStartAnnouncesLapOneAndNoPositionChange) {
    c.Cargar();
    // The first refresh ran in the first frame, with the laps of the calendar.
    int vueltas = DatosGenerales::VueltasCircuito(0, DatosGenerales::GetCarreraActual(0));
    EXPECT_EQ(c.Texto("HUD/Lap"), "Lap: 1 | " + std::to_string(vueltas));
    EXPECT_EQ(TextoBanner(), "1st lap starts");
    EXPECT_EQ(c.mensajes().guitexture_icono_mensaje->sprite, "Iconos/Mensaje_0");
    // The background tells the kinds of message apart: 1 for a lap, 0 for places gained and 2 for
    // places lost, as the tests below check.
    EXPECT_EQ(c.mensajes().script_efecto_mensaje->color_fondo_normal,
              c.mensajes().script_efecto_mensaje->array_colores_fondo[1]);
    c.Segundos(5.0f);
    EXPECT_EQ(TextoBanner(), "1st lap starts") << "nothing else was announced before the start";
    // The remembered position keeps up with the car even while nothing is announced, so no old
    // difference is left to be reported later.
    EXPECT_EQ(c.gui().array_posicion_actual[0], c.coche(0).posicion);
}

TEST_F(GUICarreraTest, TheLapLabelAndBannerStopAtTheLastLap) {
    CargarSinMensaje();
    int vueltas = DatosGenerales::numero_vueltas_circuito;
    ASSERT_GT(vueltas, 1);
    // The last lap is announced; the flag (one lap past it) changes neither the label nor the banner.
    const struct {
        int lap;
        std::string etiqueta;
        std::string banner;
    } casos[] = {
        {vueltas, "Lap: " + std::to_string(vueltas) + " | " + std::to_string(vueltas),
         std::to_string(vueltas) + c.gui().ObtenerTerminacionOrdinalNumero(vueltas - 1) + " lap starts"},
        {vueltas + 1, "Lap: " + std::to_string(vueltas) + " | " + std::to_string(vueltas), ""},
        {vueltas + 2, "Lap: " + std::to_string(vueltas) + " | " + std::to_string(vueltas), ""}};
    for (const auto& caso : casos) {
        // The previous banner has closed (still before the start lights: no position messages).
        c.mensajes().hud_mensaje->SetActive(false);
        c.mensajes().mostrando_mensaje = false;
        // Emptying the text is what gives the empty expectations their meaning: after the refresh
        // an empty banner shows that no message was written, where the old words would have looked
        // like a new one.
        c.mensajes().guitext_texto_mensaje->text.clear();
        c.game_logic().lap = caso.lap;
        // With three laps, lap 3 asks for the suffix of index 2 and reads "3rd lap starts". Laps 4
        // and 5 still show "Lap: 3 | 3".
        c.gui().tiempo_0 = 0.0f;
        c.Frames(1);
        EXPECT_EQ(c.Texto("HUD/Lap"), caso.etiqueta) << "lap " << caso.lap;
        EXPECT_EQ(TextoBanner(), caso.banner) << "lap " << caso.lap;
    }
}

TEST_F(GUICarreraTest, TheLapLabelOfTrainingHasNoTotal) {
    c.Cargar(true);
    c.Frames(2);
    EXPECT_EQ(c.Texto("HUD/Lap"), "Lap: 1");
    EXPECT_FALSE(c.Visible("ListadoLateral"));
    EXPECT_TRUE(c.Visible("ListadoLateralTiemposEntrenamiento"));
}

TEST_F(GUICarreraTest, SpanishLapBanner) {
    c.Cargar(false, 3, 0);
    // The space at the end belongs to the text and is compared too.
    EXPECT_EQ(TextoBanner(), "1ª vuelta ");
}

TEST_F(GUICarreraTest, GainingPlacesNamesTheCarNowBehind) {
    CargarSinMensaje();
    // The HUD compares the place it remembers with the one the car holds now. Remembering 3 and
    // finding 2 is a gain, and index 2 is announced as 3rd place.
    c.gui().array_posicion_actual[0] = 3;
    // The message takes the names from the labels of the side list, which are indexed by car, not
    // by position.
    c.gui().array_guitext_pilotos[0]->text = "Ana";
    c.gui().array_guitext_pilotos[7]->text = "Ben";
    PosicionPlayer(2, 7);
    EXPECT_EQ(TextoBanner(), "Ana has overtaken Ben for 3rd place ");
    EXPECT_EQ(c.mensajes().guitexture_icono_mensaje->sprite, "Iconos/Mensaje_1");
    EXPECT_EQ(c.mensajes().script_efecto_mensaje->color_fondo_normal,
              c.mensajes().script_efecto_mensaje->array_colores_fondo[0]);
    EXPECT_EQ(c.gui().array_posicion_actual[0], 2);
    // The field keeps the name of the car just passed, which by now is the one behind the player.
    EXPECT_EQ(c.gui().nombre_piloto_delante_player, "Ben");
}

TEST_F(GUICarreraTest, LosingPlacesInEnglish) {
    CargarSinMensaje(1);
    c.gui().array_posicion_actual[0] = 2;
    c.gui().array_guitext_pilotos[0]->text = "Ana";
    // From 2 to 4 is a loss, announced as 5th place. The message names nobody else, so car 9 needs
    // no label text.
    PosicionPlayer(4, 9);
    EXPECT_EQ(TextoBanner(), "Ana goes down to 5th place ");
    EXPECT_EQ(c.mensajes().guitexture_icono_mensaje->sprite, "Iconos/Mensaje_2");
    EXPECT_EQ(c.mensajes().script_efecto_mensaje->color_fondo_normal,
              c.mensajes().script_efecto_mensaje->array_colores_fondo[2]);
}

TEST_F(GUICarreraTest, LosingPlacesInSpanish) {
    CargarSinMensaje(0);
    c.gui().array_posicion_actual[0] = 2;
    c.gui().array_guitext_pilotos[0]->text = "Ana";
    PosicionPlayer(4, 9);
    EXPECT_EQ(TextoBanner(), "Ana cae a la 5ª plaza ");
}

TEST_F(GUICarreraTest, SeveralPassesInOneRefreshAreOneMessage) {
    CargarSinMensaje(0);
    c.gui().array_posicion_actual[0] = 6;
    c.gui().array_guitext_pilotos[0]->text = "Ana";
    c.gui().array_guitext_pilotos[12]->text = "Caro";
    // The gain from 6 to 3 passes three cars, yet only the one directly behind the player
    // afterwards is named.
    PosicionPlayer(3, 12);
    EXPECT_EQ(TextoBanner(), "Ana adelanta a Caro por la 4ª plaza ");
    c.Segundos(0.5f);
    c.coche(0).posicion = 3;  // unchanged on the next refresh: nothing new
    c.gui().tiempo_0 = 0.0f;
    c.Frames(1);
    EXPECT_EQ(c.gui().array_posicion_actual[0], 3);
}

TEST_F(GUICarreraTest, SideRowsMoveToTheSlotOfTheirPositionAndShowGapsAndTyres) {
    CargarSinMensaje();
    GUICarrera& g = c.gui();
    c.coche(5).posicion = 0;
    c.coche(0).posicion = 5;
    c.neumaticos(5).estado_neumaticos = 73.9f;
    c.neumaticos(5).neumaticos_montados = TipoNeumatico::lluvia_extrema;
    c.coche(9).en_parada = true;
    g.tiempo_0 = 0.0f;
    c.Frames(1);
    // Rows are indexed by car and slots by position: car 5 leads, so its row goes to slot 0, and
    // the row of car 0 goes to slot 5.
    EXPECT_EQ(g.array_guitextures_filas_listado[5]->anchoredPosition,
              g.array_posiciones_originales_listado[0]);
    EXPECT_EQ(g.array_guitextures_filas_listado[0]->anchoredPosition,
              g.array_posiciones_originales_listado[5]);
    // The leader has no car ahead to measure against and shows dashes. The gap of car 0 is asked
    // for by the place it holds, 5, not by its own index.
    EXPECT_EQ(g.array_guitext_diferencia_tiempos[5]->text, "--.--");
    EXPECT_EQ(g.array_guitext_diferencia_tiempos[0]->text,
              g.ConversorTiempoAString(c.game_logic().GetDiferenciaTiempoCoche(5)));
    // The tyre state is cut to a whole percent, so 73.9 reads 73 and not 74.
    EXPECT_EQ(g.array_guitext_desgaste_neumaticos[5]->text, "73%");
    EXPECT_EQ(g.array_guitextures_neumaticos[5]->sprite, "Iconos/Neumatico_5");
    EXPECT_TRUE(g.array_indicadores_pit[9]->activeSelf());
    EXPECT_FALSE(g.array_indicadores_pit[8]->activeSelf());
}

TEST_F(GUICarreraTest, FuelAndEngineBarsShrinkTowardsTheirCommonLeftEdge) {
    c.Cargar();
    GUICarrera& g = c.gui();
    auto* deposito = c.coche(0).gameObject().GetComponent<DepositoGasolina>();
    float factor = g.factor_disminucion_barra_deposito_gasolina;
    ASSERT_GT(factor, 0.0f);
    deposito->estado_deposito_gasolina = 0.0f;
    c.coche(0).estado_motor = 0.0f;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    // The bar is `factor` wide per percent. The tank's bar stops at one percent, while the
    // engine's bar is allowed to vanish.
    EXPECT_FLOAT_EQ(g.barra_estado_deposito_gasolina->sizeDelta.x, factor)
        << "an empty tank still shows one percent";
    EXPECT_FLOAT_EQ(g.barra_estado_motor->sizeDelta.x, 0.0f);
    deposito->estado_deposito_gasolina = 40.0f;
    c.coche(0).estado_motor = 75.0f;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    EXPECT_FLOAT_EQ(g.barra_estado_deposito_gasolina->sizeDelta.x, 40.0f * factor);
    EXPECT_FLOAT_EQ(g.barra_estado_motor->sizeDelta.x, 75.0f * factor);
    // The position is that of the bar's centre, so it moves by half the width: a bar 40 * factor
    // wide has its centre 20 * factor past the origin, and its left edge stays on the origin.
    EXPECT_FLOAT_EQ(g.barra_estado_deposito_gasolina->anchoredPosition.x,
                    g.posicion_x_origen_barras + 20.0f * factor);
    EXPECT_FLOAT_EQ(g.barra_estado_motor->anchoredPosition.x, g.posicion_x_origen_barras + 37.5f * factor);
}

TEST_F(GUICarreraTest, DisplayedSpeedAndTheSpeedRecord) {
    c.Cargar();
    GUICarrera& g = c.gui();
    // The record starts low enough for the coming speed to beat it; a higher one left over from
    // earlier would hide the update.
    DatosEstadisticos::velocidad_record_player = 50.0f;
    c.coche(0).velocidad = 30.0f;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    // 30 * 2.23694 is 67.11, times 1.55 is 104.02, cut to 104. The record stores this displayed
    // number and not the car's own 30.
    int esperada = static_cast<int>(std::floor(1.55f * (2.23694f * 30.0f)));
    EXPECT_EQ(g.velocidad_actual_player, esperada);
    EXPECT_EQ(c.Texto("HUD/Velocidad"), std::to_string(esperada));
    EXPECT_FLOAT_EQ(DatosEstadisticos::velocidad_record_player, static_cast<float>(esperada));
    // A speed of 10 displays as 34, well under the 104 on record.
    c.coche(0).velocidad = 10.0f;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    EXPECT_FLOAT_EQ(DatosEstadisticos::velocidad_record_player, static_cast<float>(esperada))
        << "a record only rises";
    // 500 would display as 1733, but the label table ends at 299.
    c.coche(0).velocidad = 500.0f;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    EXPECT_EQ(c.Texto("HUD/Velocidad"), "299") << "beyond the table the label holds its last entry";
}

// Through the stop the car keeps the pit-lane speed it will leave the box with, standing still.
TEST_F(GUICarreraTest, TheSpeedReadsZeroWhileTheCarStandsInItsBox) {
    c.Cargar();
    GUICarrera& g = c.gui();
    c.coche(0).velocidad = 40.0f;
    c.coche(0).en_parada = true;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    EXPECT_EQ(c.Texto("HUD/Velocidad"), "0");
    // A stop that begins with the race paused (the tyre menu) shows 0 before any refresh is due.
    c.coche(0).en_parada = false;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    ASSERT_NE(c.Texto("HUD/Velocidad"), "0");
    // With the clock stopped, the refresh that has just run does not fall due again, so the 0
    // below has to come from a check made outside the timed refresh.
    engine::Time::SetTimeScale(0.0f);
    c.coche(0).en_parada = true;
    c.Frames(1);
    EXPECT_EQ(c.Texto("HUD/Velocidad"), "0");
    // The scale goes back before the due time is cleared, so the label returns to the speed on a
    // running clock.
    engine::Time::SetTimeScale(1.0f);
    c.coche(0).en_parada = false;
    g.tiempo_1 = 0.0f;
    c.Frames(1);
    EXPECT_EQ(c.Texto("HUD/Velocidad"), std::to_string(g.velocidad_actual_player));
    // The car still holds the 40 it was given, which displays as 138.
    EXPECT_GT(g.velocidad_actual_player, 100) << "pulling out of the box";
}

TEST_F(GUICarreraTest, RefreshesFollowTheScaledClock) {
    c.Cargar();
    c.SinRecordatorioInicio();
    // The race has to be under way first: before the start the lap time would stand still anyway,
    // and the frozen clock would prove nothing.
    c.HastaSalida();
    c.Segundos(3.0f);
    engine::Time::SetTimeScale(0.0f);
    // One frame passes at scale 0 before the values are noted, so a refresh already due cannot be
    // taken for a change. The 300 frames that follow are five seconds at normal speed.
    c.Frames(1);
    std::string crono = c.Texto("HUD/CronoActual");
    float siguiente = c.gui().tiempo_0;
    c.Frames(300);
    EXPECT_EQ(c.Texto("HUD/CronoActual"), crono);
    EXPECT_EQ(c.gui().tiempo_0, siguiente);
    // The scale is static, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(GUICarreraTest, EndPanelLines) {
    c.Cargar();
    const struct {
        int pos;
        const char* texto;
    } casos[] = {{0, "Finish 1 st"},
                 {1, "Finish 2 nd"},
                 {2, "Finish 3 rd"},
                 {10, "Finish 11 th"},
                 {19, "Finish 20 th"}};
    for (const auto& caso : casos) {
        c.gui().ActivarHUDFinalCarrera(caso.pos);
        EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), caso.texto);
    }
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/TiempoFinal"), "--:--,--") << "no lap completed yet";
    EXPECT_TRUE(c.Visible("Menus/GUIFinalCarrera"));
    TextoJuego::EstablecerIdioma(0);
    // Here the language changes the first word and not the suffix, which stays "th", unlike the
    // ordinals of the banner. Index 3 is again fourth place.
    c.gui().ActivarHUDFinalCarrera(3);
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), "Final 4 th");
    c.gui().ActivarHUDFinalEntrenamiento();
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), TextoJuego::final_entrenamiento);
}

TEST_F(GUICarreraTest, BestLapLabel) {
    c.Cargar();
    // A best time of 300 stands for no lap yet and is shown as dashes.
    DatosGenerales::mejor_tiempo_vuelta = 300.0f;
    c.gui().ActualizarHUDMejorTiempoVuelta(0.0f);
    EXPECT_EQ(c.Texto("HUD/MejorVuelta"), "--:--,--");
    DatosGenerales::mejor_tiempo_vuelta = 83.456f;
    c.gui().ActualizarHUDMejorTiempoVuelta(1.0f);
    EXPECT_EQ(c.Texto("HUD/MejorVuelta"), "01:23,45") << "the argument is not used";
    EXPECT_EQ(c.gui().texto_mejor_tiempo_vuelta, "01:23,45");
}

TEST_F(GUICarreraTest, TrainingListShowsRecordedLapsOnly) {
    c.Cargar(true);
    DatosGenerales::LimpiarDatosEntrenamiento();
    DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 83.456f, 2, 1, 1, 1, 1);
    c.gui().EstablecerTiemposEntrenamientoHudLateral();
    // Row 0 is the lap just stored. The rows for laps without a time keep their dashes, up to the
    // last one.
    EXPECT_EQ(c.gui().array_texto_listado_lateral_tiempos_entrenamiento[0]->text, "01:23,45");
    EXPECT_EQ(c.gui().array_texto_listado_lateral_tiempos_entrenamiento[1]->text, "--:--,--");
    EXPECT_EQ(c.gui().array_texto_listado_lateral_tiempos_entrenamiento[19]->text, "--:--,--");
}

TEST_F(GUICarreraTest, DrsIndicator) {
    c.Cargar();
    GUICarrera& g = c.gui();
    g.ActivarHUDDRS(true, true);
    EXPECT_TRUE(g.HUDDRS->activeSelf());
    EXPECT_EQ(g.guitext_informacion_drs->text, "DRS ON");
    EXPECT_EQ(g.panel_drs->color, g.color_drs_activado);
    g.ActivarHUDDRS(true, false);
    EXPECT_EQ(g.guitext_informacion_drs->text, "DRS ZONE");
    EXPECT_EQ(g.panel_drs->color, g.color_drs_zona);
    // A false first argument hides the indicator whatever the second says, and it returns before
    // repainting: the panel keeps the zone colour of the call above.
    g.ActivarHUDDRS(false, true);
    EXPECT_FALSE(g.HUDDRS->activeSelf());
    EXPECT_EQ(g.panel_drs->color, g.color_drs_zona);
}

TEST_F(GUICarreraTest, WeatherForecastTable) {
    c.Cargar();
    GUICarrera& g = c.gui();
    const struct {
        Clima clima;
        bool lloviendo, finalizada;
        int actual, previsto;
        const char* texto;
    } casos[] = {
        {Clima::lluvioso, false, false, 1, 2, "In 12 min"},  // rain due in 150 s
        {Clima::lluvioso, true, false, 2, 1, "In 25 min"},   // 300 s of rain left
        {Clima::lluvioso, false, true, 1, 1, "In 3 min"},    // 40 s of dry spell
        {Clima::soleado, false, false, 0, 0, "In 3 min"},
    };
    for (const auto& caso : casos) {
        // The same three durations go into each case, so the text shows which one was picked: 150
        // s until the rain, 300 s of rain left, or 40 s in the other two cases. They are divided
        // by 12 and cut: 12.5 gives 12, 300 gives 25 and 3.33 gives 3.
        g.ActualizarHUDPrevisionTiempoCarrera(caso.clima, caso.lloviendo, caso.finalizada, 150.0f, 300.0f,
                                              40.0f, 0.0f);
        EXPECT_EQ(g.hud_tiempo_actual->sprite, "Iconos/Tiempo_" + std::to_string(caso.actual));
        EXPECT_EQ(g.hud_tiempo_previsto->sprite, "Iconos/Tiempo_" + std::to_string(caso.previsto));
        EXPECT_EQ(g.texto_tiempo_previsto->text, caso.texto);
    }
    // The cases above passed a wetness of 0, so the wet-track effect is off. The next call passes
    // 37.8, which turns it on and reads as 37%.
    EXPECT_FALSE(g.script_icono_pista_mojada->enabled());
    EXPECT_EQ(g.guitext_porcentaje_pista_mojada->text, "0%");
    g.ActualizarHUDPrevisionTiempoCarrera(Clima::lluvioso, true, false, 0.0f, 100.0f, 0.0f, 37.8f);
    EXPECT_TRUE(g.script_icono_pista_mojada->enabled());
    EXPECT_EQ(g.guitext_porcentaje_pista_mojada->text, "37%");
    TextoJuego::EstablecerIdioma(0);
    g.ActualizarHUDPrevisionTiempoCarrera(Clima::lluvioso, false, false, 150.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(g.texto_tiempo_previsto->text, "En 12 min");
}

TEST_F(GUICarreraTest, TrackTemperatureInTheDefaultNumberForm) {
    c.Cargar();
    // A whole number is written without decimals, so 24.0 becomes "24" while 24.5 keeps its half.
    c.gui().ActualizarHUDTemperaturaPista(24.0f);
    EXPECT_EQ(c.Texto("HUD/TemperaturaPista"), "24º C");
    c.gui().ActualizarHUDTemperaturaPista(24.5f);
    EXPECT_EQ(c.Texto("HUD/TemperaturaPista"), "24.5º C");
}

TEST_F(GUICarreraTest, PicturesOfTheChosenCarStyleAndTyres) {
    // Chosen before the scene loads, because the HUD is expected to show the picture from the
    // start.
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    c.Cargar();
    EXPECT_EQ(c.gui().guitexture_conduccion->sprite, "Iconos/Conduccion_2");
    EXPECT_EQ(c.gui().guitexture_neumatico_hud_superior_player->sprite,
              "Iconos/Neumatico_" + std::to_string(static_cast<int>(c.neumaticos(0).neumaticos_montados)));
    for (engine::Image* icono : c.gui().array_iconos_coche_control_usuario)
        EXPECT_EQ(icono->sprite, "Iconos/CocheControles_0");
    c.neumaticos(0).neumaticos_montados = TipoNeumatico::duros;
    c.gui().EstablecerHUDNeumaticosMontados();
    EXPECT_EQ(c.gui().guitexture_neumatico_hud_superior_player->sprite, "Iconos/Neumatico_3");
}

}  // namespace

namespace {

TEST(TextosCarreraTest, FixedLabelsFollowTheLanguage) {
    // A new scene per language checks the labels as they are given on loading, not as they are
    // turned over during a race.
    for (int idioma : {0, 1}) {
        CarreraGUIPrueba c;
        c.Cargar(false, 3, idioma);
        EXPECT_EQ(c.Texto("HUD/TituloCronoActual"), TextoJuego::tiempo_actual_crono + ":");
        // The literal words show that the language really changed; a comparison with TextoJuego
        // alone would also hold if both rounds had the same texts.
        EXPECT_EQ(c.Texto("Menus/MenuPausa/BotonContinuar/Texto"), idioma == 0 ? "Continuar" : "Continue");
        EXPECT_EQ(c.Texto("Menus/PanelInformacion_2/Texto"), TextoJuego::info_panel_informacion_carrera_2);
        EXPECT_EQ(c.Texto("Menus/MenuEstrategiaNeumaticos/BotonNeumatico_5/Nombre"),
                  TextoJuego::titulo_neumaticos_lluvia_extrema);
        EXPECT_EQ(c.Texto("Menus/MenuEstadoCoche/TituloAjuste_0"), TextoJuego::boton_ajustes_motor + ":");
    }
}

}  // namespace
