/*
 * Raises the events of the race by hand and checks that the HUD, the message banner and the end
 * panel answer. The listeners are connected while the scene loads, so an event is emitted only
 * after Cargar. The first test runs through one scene, and its steps share state: the menu that a
 * stop opens has to be closed, and the lap banner has to run out, before the later steps hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CarreraGUIPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/ClimaCarrera.h"
#include "race/Coche.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "race_ui/FormatoNumero.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajesCarrera.h"
#include "texts/TextoJuego.h"

namespace {

// The race raises its moments without knowing its screen: the HUD and the banner must be listening
// to the right objects once the scene has started.
TEST(EnlaceHUDCarrera, TheHudAndTheBannerFollowTheMomentsOfTheRace) {
    CarreraGUIPrueba c;
    c.Cargar();
    GUICarrera& g = c.gui();
    GameLogic& logica = c.game_logic();
    ClimaCarrera& clima = *logica.GetComponent<ClimaCarrera>();
    EXPECT_EQ(c.Texto("HUD/TemperaturaPista"), FormatoNumero::General(clima.temperatura_pista) + "º C")
        << "the weather as it stood when the HUD started, raised before anyone listened";
    // The 17 is not written into `clima`, so the label can only have it from the event's argument.
    clima.temperatura_actualizada.Emitir(17.0f);
    EXPECT_EQ(c.Texto("HUD/TemperaturaPista"), "17º C");
    clima.clima = Clima::lluvioso;
    clima.lloviendo = true;
    clima.duracion_lluvia = 300.0f;
    // This event hands over the weather object itself, so the fields must be set before it is
    // raised. The 300 s of rain are shown as 300 / 12 = 25 minutes.
    clima.prevision_actualizada.Emitir(clima);
    EXPECT_EQ(g.hud_tiempo_actual->sprite, "Iconos/Tiempo_2");
    EXPECT_EQ(g.texto_tiempo_previsto->text, "In 25 min");

    // Car 3 sends the same values as car 0 does next, so the sender is the one thing that differs.
    c.coche(3).drs_actualizado.Emitir(true, true);
    EXPECT_FALSE(g.HUDDRS->activeSelf()) << "only the player's car drives the DRS indicator";
    c.coche(0).drs_actualizado.Emitir(true, true);
    EXPECT_TRUE(g.HUDDRS->activeSelf());
    EXPECT_EQ(g.guitext_informacion_drs->text, "DRS ON");
    c.coche(0).drs_actualizado.Emitir(false, false);
    EXPECT_FALSE(g.HUDDRS->activeSelf());

    c.coche(0).parada_boxes.parada_iniciada.Emitir();
    EXPECT_TRUE(g.menu_estrategia_neumaticos->activeInHierarchy()) << "the tyre choice opens";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    // The open tyre menu holds the clock at 0. It is closed here, before the wait further down
    // that needs time to pass.
    g.BotonCerrarMenus();
    // The end of the stop carries no tyre, so the new one must be mounted before the event for the
    // HUD to find it.
    c.neumaticos(0).neumaticos_montados = TipoNeumatico::duros;
    c.coche(0).parada_boxes.parada_finalizada.Emitir();
    EXPECT_EQ(g.guitexture_neumatico_hud_superior_player->sprite, "Iconos/Neumatico_3");

    // The stored record is set first because the label is drawn from it. 83.456 s is one minute
    // and 23.456 s, cut to hundredths: "01:23,45".
    DatosGenerales::mejor_tiempo_vuelta = 83.456f;
    logica.mejor_vuelta.Emitir(83.456f);
    EXPECT_EQ(c.Texto("HUD/MejorVuelta"), "01:23,45");

    c.Segundos(2.5f);  // the lap-1 banner has gone
    ASSERT_FALSE(c.mensajes().hud_mensaje->activeSelf());
    // The race says who and what; the banner words it.
    const struct {
        // The action waits until the loop calls it, while the expected text is put together as the
        // table is built, after Cargar has set the language.
        std::function<void()> momento;
        std::string texto;
        std::string icono;
    } banners[] = {
        {[&] { c.coche(7).parada_boxes.entrada_boxes.Emitir("B. Siete"); },
         "B. Siete" + TextoJuego::mensajes_carrera_0, "Iconos/Mensaje_0"},
        {[&] { c.coche(7).parada_boxes.salida_boxes.Emitir("B. Siete", TipoNeumatico::lluvia_intermedios); },
         "B. Siete" + TextoJuego::mensajes_carrera_1 + TextoJuego::titulo_neumaticos_lluvia_intermedios,
         "Iconos/Mensaje_0"},
        {[&] { c.coche(0).motor_roto.Emitir("A. Cero"); }, "A. Cero" + TextoJuego::mensajes_carrera_8,
         "Iconos/Mensaje_3"},
        {[&] { c.coche(0).accidente.Emitir("A. Cero"); }, "A. Cero" + TextoJuego::mensajes_carrera_7,
         "Iconos/Mensaje_3"},
    };
    for (const auto& b : banners) {
        // Both the banner object and its flag are reset, so each message starts as if no other
        // were on the screen.
        c.mensajes().hud_mensaje->SetActive(false);
        c.mensajes().mostrando_mensaje = false;
        b.momento();
        EXPECT_EQ(c.mensajes().guitext_texto_mensaje->text, b.texto);
        EXPECT_EQ(c.mensajes().guitexture_icono_mensaje->sprite, b.icono) << b.texto;
    }

    // The position counts from zero, so 2 is third place.
    logica.carrera_finalizada.Emitir(2);
    EXPECT_TRUE(c.Visible("Menus/GUIFinalCarrera"));
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), "Finish 3 rd");
}

TEST(EnlaceHUDCarrera, TheTrainingListAndEndPanelFollowTheLaps) {
    CarreraGUIPrueba c;
    c.Cargar(true);
    // Laps from earlier tests would otherwise stay in the static data. The event has no argument:
    // the list reads the stored lap, which must be there before the event is raised.
    DatosGenerales::LimpiarDatosEntrenamiento();
    DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 83.456f, 2, 1, 1, 1, 1);
    c.game_logic().vuelta_completada.Emitir();
    EXPECT_EQ(c.gui().array_texto_listado_lateral_tiempos_entrenamiento[0]->text, "01:23,45");
    // A training session has no finishing position; with -1 the panel shows the training text in
    // its place.
    c.game_logic().carrera_finalizada.Emitir(-1);
    EXPECT_EQ(c.Texto("Menus/GUIFinalCarrera/PosicionFinal"), TextoJuego::final_entrenamiento);
}

}  // namespace
