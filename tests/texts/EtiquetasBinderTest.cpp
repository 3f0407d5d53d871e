/*
 * Checks that the binders of the game's screens write the right text into their labels, in English
 * and for some screens in Spanish. A test adds a binder to the canvas, stores labels in its fields
 * and steps the engine one frame, in which the binder fills them from the language tables. The
 * fields must therefore be set before that step; a later language change is shown by calling
 * EstablecerTexto. Most tests wire labels with Conectar and finish with ComprobarEnIngles, which
 * share one list of expected texts. The tables are global, and the base fixture returns them to
 * Spanish after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EscenaTextos.h"
#include "texts/TextoBarraSuperior.h"
#include "texts/TextoEscenaDesarrolloCoche.h"
#include "texts/TextoEscenaLogros.h"
#include "texts/TextoEscenaMenuPrincipal.h"
#include "texts/TextoEscenaPatrocinadores.h"
#include "texts/TextoEscenaPilotos.h"
#include "texts/TextoEscenaResultadoPartida.h"
#include "texts/TextoEscenasJugables.h"
#include "texts/TextoMenuAjustes.h"
#include "texts/TextoMenuDificultad.h"
#include "texts/TextoMenuEstadoCoche.h"
#include "texts/TextoMenuEstrategiaConduccion.h"
#include "texts/TextoMenuEstrategiaNeumaticos.h"
#include "texts/TextoMenuMantenimiento.h"
#include "texts/TextoMenuMejoras.h"
#include "texts/TextoMenuTutorial.h"
#include "texts/TextoMenuTutorialControles.h"

namespace {

// Wires labels into a binder's fields and remembers what each must read in English.
class EtiquetasBinder : public EscenaTextos {
protected:
    // The field is taken as a reference to a pointer, so the new label lands in the binder itself
    // and not in a copy. The expected text is stored beside the label for ComprobarEnIngles to
    // compare later.
    void Conectar(engine::Text*& campo, std::string ingles) {
        // The list size before the insertion gives the label its number: the first is Etiqueta0
        // and the third Etiqueta2. A failure prints that name, which leads back to the Conectar
        // call at that place in the test.
        campo = Etiqueta("Etiqueta" + std::to_string(esperadas_.size()));
        esperadas_.emplace_back(campo, std::move(ingles));
    }
    // Call it once, last, when all labels are wired. The language is switched before the frame
    // because the binders read the tables during it; one step starts all the binders the test has
    // added.
    void ComprobarEnIngles() {
        Ingles();
        Arrancar();
        // EXPECT lets the loop go on after a mismatch, so one run reports all the wrong labels of
        // a screen.
        for (const auto& [etiqueta, ingles] : esperadas_)
            EXPECT_EQ(etiqueta->text, ingles) << etiqueta->gameObject().name;
    }

private:
    // Kept in wiring order, which is also the numbering of the labels. GoogleTest builds a new
    // fixture for each test, so the list starts empty and the numbers start again at 0.
    std::vector<std::pair<engine::Text*, std::string>> esperadas_;
};

}  // namespace

// Labels are wired by hand here because the same ones are checked in both languages, while
// Conectar remembers a single text per label.
TEST_F(EtiquetasBinder, MainMenuChangesLanguageAtOnce) {
    auto* menu = Binder<TextoEscenaMenuPrincipal>();
    menu->guitext_boton_continuar_mundial = Etiqueta("Campeonato");
    menu->guitext_gastos_equipo = Etiqueta("Gastos");
    menu->guitext_informacion_version_lemans = Etiqueta("Lemans");
    menu->guitext_boton_espanol = Etiqueta("Espanol");
    menu->guitext_boton_ingles = Etiqueta("Ingles");
    // The first fill happens in Spanish, the language the tables are in when a test begins.
    Arrancar();
    EXPECT_EQ(menu->guitext_boton_continuar_mundial->text, "Campeonato");
    // The comparison is exact, so the space that ends the text counts too.
    EXPECT_EQ(menu->guitext_gastos_equipo->text, "Gastos del equipo: ");

    // What the language menu does when English is picked.
    Ingles();
    // No frame is stepped after this call: the visible labels must change within the call itself.
    menu->EstablecerTexto();
    EXPECT_EQ(menu->guitext_boton_continuar_mundial->text, "Championship");
    EXPECT_EQ(menu->guitext_gastos_equipo->text, "Equipement cost: ");
    EXPECT_EQ(menu->guitext_informacion_version_lemans->text,
              "Greater number of laps per race.\nGreater possibility of suffering engine failures.");
    // The two language buttons read the same in both languages. English comes first and Spanish
    // second, so the check also covers the way back.
    for (int idioma : {1, 0}) {
        TextoJuego::EstablecerIdioma(idioma);
        menu->EstablecerTexto();
        EXPECT_EQ(menu->guitext_boton_espanol->text, "Spanish");
        EXPECT_EQ(menu->guitext_boton_ingles->text, "English");
    }
}

// The opposite order to the main menu test: the language is already English when the binders
// start, so their first fill must use it without a further call.
TEST_F(EtiquetasBinder, AScreenOpenedAfterASwitchStartsInTheNewLanguageAndSkipsLabelsItLacks) {
    Ingles();
    auto* barra = Binder<TextoBarraSuperior>();
    barra->guitext_boton_atras = Etiqueta("Atras");
    // Nothing is wired to this binder. The check is that the start step gets past its null fields
    // without writing through them.
    Binder<TextoEscenaMenuPrincipal>();  // a screen variant with none of the labels
    Arrancar();
    EXPECT_EQ(barra->guitext_boton_atras->text, "BACK");
    // A label the screen lacks stays null after the fill; the binder does not create one for it.
    EXPECT_EQ(barra->guitext_boton_menu_principal, nullptr);
}

TEST_F(EtiquetasBinder, RaceScene) {
    auto* b = Binder<TextoEscenasJugables>();
    Conectar(b->guitext_info_condiciones_climaticas_actuales, "Current\nconditions");
    Conectar(b->guitext_info_agua_en_pista, "Water on track");
    Conectar(b->guitext_boton_entrenamiento, "Training");
    Conectar(b->guitext_tabla_de_posiciones, "Standings");
    Conectar(b->guitext_boton_continuar, "Continue");
    Conectar(b->guitext_boton_abandonar, "Retire");
    Conectar(b->guitext_tiempo_actual_crono, "Current time:");
    // Two fields expect this same text, this one and the final one below. They are separate
    // labels, so filling one does not cover the other.
    Conectar(b->guitext_texto_mejor_tiempo_vuelta, "Best lap time:");
    Conectar(b->guitext_texto_mejor_tiempo_vuelta_final, "Best lap time:");
    Conectar(b->guitext_descripcion_mapa_motor_conservador,
             "Less degradation of tires\nLess engine power\nAvoid engine failures");
    Conectar(b->guitext_descripcion_mapa_motor_equilibrado,
             "Balanced tire wear\nBalanced power\nAvoid engine failures");
    Conectar(b->guitext_descripcion_mapa_motor_agresivo,
             "Greater tire wear\nMaximum engine power\nIncrease possible engine failures");
    // The index is part of what is checked: 0 warns about the engine, 1 about worn tyres, 2 asks
    // for dry tyres and 3 for rain tyres. Two messages in swapped places would fail even though
    // both texts are present.
    Conectar(b->array_guitext_info_panel_informacion_carrera[0],
             "You are forcing the engine.\nShift to less aggressive driving.");
    Conectar(b->array_guitext_info_panel_informacion_carrera[1],
             "Tires are in bad condition.\nLow Grip.\nGet into pitlane and change the tires.");
    Conectar(b->array_guitext_info_panel_informacion_carrera[2],
             "There is loss of grip on the tires.\nYou should change a dry tire.");
    Conectar(b->array_guitext_info_panel_informacion_carrera[3],
             "There is loss of grip on the tires.\nYou should change a rain tire.");
    ComprobarEnIngles();
}

// Four binders share one canvas and are started by the same frame, so this also shows that they
// fill their own labels without disturbing each other's.
TEST_F(EtiquetasBinder, InRaceMenus) {
    auto* estado = Binder<TextoMenuEstadoCoche>();
    Conectar(estado->guitext_boton_ajustes_motor, "ENGINE:");
    Conectar(estado->guitext_boton_ajustes_transmision, "TRANSMISSION:");
    Conectar(estado->guitext_boton_ajustes_suspension, "SUSPENSION:");
    Conectar(estado->guitext_boton_ajustes_aerodinamica, "AERODINAMIC:");
    Conectar(estado->guitext_titulo_configuracion_seleccionada, "SELECTED SETTING");
    Conectar(estado->guitext_titulo_rendimiento, "PERFORMANCE");
    Conectar(estado->guitext_titulo_rendimiento_global, "GLOBAL PERFORMANCE");
    Conectar(estado->guitext_boton_mantenimiento, "Maintenance");
    Conectar(estado->guitext_titulo_rendimiento_total, "Performance");
    Conectar(estado->guitext_titulo_rendimiento_neto, "Total performance");
    Conectar(estado->guitext_prestaciones_velocidad_maxima, "Top Speed:");
    Conectar(estado->guitext_prestaciones_aceleracion, "Acceleration:");
    Conectar(estado->guitext_prestaciones_agarre, "Grip:");
    Conectar(estado->guitext_prestaciones_frenada, "Brakes:");
    Conectar(estado->guitext_prestaciones_desgaste_neumaticos, "Tire wear:");

    // Several fields have the same names as in the state panel, but the texts differ: "ENGINE"
    // here, "ENGINE:" there. The state panel used Etiqueta0 to Etiqueta14, so this panel's first
    // label is Etiqueta15 in a failure message.
    auto* ajustes = Binder<TextoMenuAjustes>();
    Conectar(ajustes->guitext_boton_ajustes_motor, "ENGINE");
    Conectar(ajustes->guitext_boton_ajustes_transmision, "TRANSMISSION");
    Conectar(ajustes->guitext_boton_ajustes_suspension, "SUSPENSION");
    Conectar(ajustes->guitext_boton_ajustes_aerodinamica, "AERODINAMIC");
    Conectar(ajustes->guitext_prestaciones_velocidad_maxima, "Top Speed");
    Conectar(ajustes->guitext_prestaciones_aceleracion, "Acceleration");
    Conectar(ajustes->guitext_prestaciones_agarre, "Grip");
    Conectar(ajustes->guitext_prestaciones_desgaste_neumaticos, "Tire wear");
    Conectar(ajustes->guitext_prestaciones_frenada, "Brakes");

    auto* conduccion = Binder<TextoMenuEstrategiaConduccion>();
    Conectar(conduccion->guitext_titulo_mapa_motor_conservador, "Conservative");
    Conectar(conduccion->guitext_titulo_mapa_motor_equilibrado, "Balanced");
    Conectar(conduccion->guitext_titulo_mapa_motor_agresivo, "Aggressive");
    // RaceScene expects this same description from another binder, so a change of wording has to
    // be made in both tests.
    Conectar(conduccion->guitext_descripcion_mapa_motor_agresivo,
             "Greater tire wear\nMaximum engine power\nIncrease possible engine failures");
    Conectar(conduccion->guitext_prestaciones_rendimiento, "Performance");
    Conectar(conduccion->guitext_prestaciones_desgaste_neumaticos, "Tire wear");

    auto* neumaticos = Binder<TextoMenuEstrategiaNeumaticos>();
    // The array order is the order of the tyre numbers: index 2 is "Medium", just as --tyres 2 is
    // reported as "medios" by the simulator. A compound inserted in the middle would move the ones
    // after it.
    const char* compuestos[] = {"Super Soft", "Soft", "Medium", "Hard", "Intermediate", "Wet"};
    for (std::size_t i = 0; i < 6; ++i) Conectar(neumaticos->array_guitext_neumaticos[i], compuestos[i]);
    Conectar(neumaticos->guitext_prestaciones_velocidad_maxima, "Top Speed");
    Conectar(neumaticos->guitext_prestaciones_desgaste_neumaticos, "Tire wear");
    Conectar(neumaticos->guitext_prestaciones_agarre, "Grip");
    ComprobarEnIngles();
}

TEST_F(EtiquetasBinder, PreRacePanels) {
    // The line breaks inside these descriptions are part of the expected text, so rewrapping one
    // in the table makes the test fail.
    auto* dificultad = Binder<TextoMenuDificultad>();
    Conectar(dificultad->guitext_titulo_dificultad_amateur, "AMATEUR");
    Conectar(dificultad->guitext_titulo_dificultad_avanzado, "AVANCED");
    Conectar(dificultad->guitext_titulo_dificultad_profesional, "PROFESSIONAL");
    Conectar(dificultad->guitext_info_dificultad_amateur, "The IA is not very competitive\nLess rewards.");
    Conectar(dificultad->guitext_info_dificultad_avanzado, "Competitive IA.\nGood rewards.");
    Conectar(dificultad->guitext_info_dificultad_profesional,
             "The IA is very competitive.\nMaximun rewards.\n+EXP Driver");

    auto* controles = Binder<TextoMenuTutorialControles>();
    Conectar(controles->guitext_titulo_tutorial, "LANE CHANGUE CONTROL\nAND PITLANE ENTRANCE");
    Conectar(controles->guitext_titulo_carril_externo, "Outer lane");
    Conectar(controles->guitext_titulo_carril_central, "Center lane");
    Conectar(controles->guitext_titulo_carril_interno, "Inner lane");
    Conectar(controles->guitext_informacion_boxes, "If the icon is active the car pitstop.");

    // The tyre button of this panel follows the tutorial table, not the game table. It reads
    // English here because Ingles() switches both; switching the game table alone would not be
    // enough.
    auto* tutorial = Binder<TextoMenuTutorial>();
    Conectar(tutorial->guitext_boton_neumaticos_menu_tutorial, "TIRES");
    Conectar(tutorial->guitext_boton_ajustes_menu_tutorial, "SETTINGS");
    Conectar(tutorial->guitext_boton_pilotos_menu_tutorial, "DRIVERS");
    Conectar(tutorial->guitext_boton_mejoras_menu_tutorial, "UPGRADE");
    Conectar(tutorial->guitext_boton_mantenimiento_menu_tutorial, "MAINTENANCE");
    // The adjacent literals join into one string, and the space before each closing quote keeps
    // the words apart. The empty line between the two paragraphs must match as well.
    Conectar(
        tutorial->guitext_tutorial_piloto,
        "The drivers improve the car's performance thanks to their skills.\n\nIt is important to improve "
        "these skills with the experience gained in racing.");
    ComprobarEnIngles();
}

TEST_F(EtiquetasBinder, CareerScreens) {
    auto* coche = Binder<TextoEscenaDesarrolloCoche>();
    Conectar(coche->guitext_prestaciones_velocidad_maxima, "Top Speed");
    Conectar(coche->guitext_prestaciones_aceleracion, "Acceleration");
    Conectar(coche->guitext_prestaciones_agarre, "Grip");
    Conectar(coche->guitext_prestaciones_frenada, "Brakes");
    Conectar(coche->guitext_boton_mejoras, "Upgrade");
    Conectar(coche->guitext_boton_ajustes, "Setting");
    Conectar(coche->guitext_boton_mantenimiento, "Maintenance");

    auto* mantenimiento = Binder<TextoMenuMantenimiento>();
    Conectar(mantenimiento->guitext_info_detallada_mantenimiento_del_vehiculo,
             "Maintenance directly affects\nthe general performance of the car");
    Conectar(mantenimiento->guitext_prestaciones_rendimiento, "Performance");

    auto* mejoras = Binder<TextoMenuMejoras>();
    // Listed by index, from 0 "Aerodinamic" to 7 "Energy". The loop wires entry i to text i, so a
    // category in the wrong place fails under its own label number.
    const char* categorias[] = {"Aerodinamic",  "Engine", "Tires", "Suspension",
                                "Transmission", "Brakes", "Fuel",  "Energy"};
    for (std::size_t i = 0; i < 8; ++i) Conectar(mejoras->array_guitext_categorias[i], categorias[i]);

    auto* patrocinadores = Binder<TextoEscenaPatrocinadores>();
    Conectar(patrocinadores->guitext_patrocinadores_por_carrera, "Per race sponsor");
    Conectar(patrocinadores->guitext_patrocinadores_por_objetivo, "Bonus sponsor");

    auto* logros = Binder<TextoEscenaLogros>();
    // Three titles are sampled, at indexes 0, 11 and 23. The other entries are left unwired, so
    // the binder must also pass over the gaps in its array. AchievementTitlesInOrder wires the
    // whole array.
    Conectar(logros->array_guitext_titulos_logros[0], "COMPLETE ONE RACE");
    Conectar(logros->array_guitext_titulos_logros[11], "WIN 4 RACES\nIN THE CHAMPIONSHIP");
    Conectar(logros->array_guitext_titulos_logros[23], "GO FASTER THAN 250 MPH");
    ComprobarEnIngles();
}

TEST_F(EtiquetasBinder, AchievementTitlesInOrder) {
    auto* logros = Binder<TextoEscenaLogros>();
    // The loop variable is a reference to the pointer, so each new label is stored in the binder's
    // array. All the labels share one name because failures below print the index instead.
    for (auto*& etiqueta : logros->array_guitext_titulos_logros) etiqueta = Etiqueta("Logro");
    Arrancar();
    const auto& t = logros->array_guitext_titulos_logros;
    // The Spanish side of the title that CareerScreens checks in English at the same index, which
    // ties both languages to one order.
    EXPECT_EQ(t[11]->text, "GANA 4 CARRERAS\nEN 1 CAMPEONATO");
    EXPECT_EQ(t[17]->text, "MEJORAS AL 100%");
    // Covers the titles not spelled out above. An empty text means an entry was missed, and two
    // equal neighbours suggest one was written twice; equal titles further apart would not be
    // noticed.
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_FALSE(t[i]->text.empty()) << i;
        // Title 0 has no predecessor to be compared with.
        if (i > 0) {
            EXPECT_NE(t[i]->text, t[i - 1]->text) << i;
        }
    }
}

TEST_F(EtiquetasBinder, DriversScreenFillsEveryPanel) {
    auto* pilotos = Binder<TextoEscenaPilotos>();
    // Taken by reference: wiring a copy of the panel would leave the binder's own fields null. The
    // number of panels comes from the binder, so an added panel is covered without a change here.
    // Nine labels are wired per panel, so the first panel has Etiqueta0 to Etiqueta8 and the next
    // starts at Etiqueta9.
    for (EtiquetasParametrosPiloto& panel : pilotos->array_paneles_parametros) {
        Conectar(panel.guitext_rendimiento_del_motor, "Performance engine");
        Conectar(panel.guitext_toma_curvas, "Curve taking");
        Conectar(panel.guitext_desgaste_neumaticos, "Tire wear");
        Conectar(panel.guitext_integridad_vehiculo, "Vehicle integrity");
        Conectar(panel.guitext_carisma, "Charisma");
        Conectar(panel.guitext_agresividad, "Aggressiveness");
        Conectar(panel.guitext_experiencia, "Experience");
        Conectar(panel.guitext_motivacion, "Motivation");
        Conectar(panel.guitext_adelantamiento, "Overtaking");
    }
    // The expected text is the same for the whole array, whatever its length.
    for (auto*& etiqueta : pilotos->array_guitext_nivel_maximo_alcanzado) Conectar(etiqueta, "Max level");
    Conectar(pilotos->guitext_boton_reemplazar, "Replace");
    Conectar(pilotos->guitext_sueldo, "Cost per race:");
    Conectar(pilotos->guitext_titulo_piloto_actual, "Current driver");
    Conectar(pilotos->guitext_boton_aceptar, "Accept");
    Conectar(pilotos->guitext_boton_cancelar, "Cancel");
    ComprobarEnIngles();
}

TEST_F(EtiquetasBinder, RaceResult) {
    auto* r = Binder<TextoEscenaResultadoPartida>();
    Conectar(r->guitext_boton_continuar, "Continue");
    // The amount labels end in a colon and a space, and both are compared. Trimming the table's
    // texts would break these expectations.
    Conectar(r->guitext_dinero_etapa_completada, "Bonus completed stage: ");
    Conectar(r->guitext_dinero_objetivo_patrocinador, "Bonus target position: ");
    Conectar(r->guitext_dinero_etapa_por_posicion, "Bonus position: ");
    Conectar(r->guitext_dinero_campeonato_ganado, "Bonus Championship winner: ");
    Conectar(r->guitext_dinero_conseguido_etapa, "Total money: ");
    Conectar(r->guitext_posicion, "Position: ");
    Conectar(r->guitext_tiempo, "Time: ");
    Conectar(r->guitext_etapa, "Race of the championship: ");
    Conectar(r->guitext_puntuacion, "Points: ");
    Conectar(r->guitext_gastos_equipo, "Equipement cost: ");
    Conectar(r->guitext_gastos_piloto, "Driver cost: ");
    Conectar(r->guitext_titulo_recompensa_finalizacion_campeonato, "Championship finish:");
    Conectar(r->guitext_titulo_recompensa_ganador_campeonato, "Championship won:");
    // This label and the next expect "Lap" and "Time" without a colon, while guitext_tiempo above
    // expects "Time: ". Using one table entry for both times would fail one of them.
    Conectar(r->guitext_vuelta, "Lap");
    Conectar(r->guitext_tiempo_vuelta, "Time");
    Conectar(r->guitext_boton_activar_panel_neumaticos, "Tires");
    Conectar(r->guitext_boton_activar_panel_motor, "Engine");
    Conectar(r->guitext_boton_activar_panel_transmision, "Transmission");
    Conectar(r->guitext_boton_activar_panel_suspension, "Suspension");
    Conectar(r->guitext_boton_activar_panel_aerodinamica, "Aerodinamic");
    ComprobarEnIngles();
}

TEST_F(EtiquetasBinder, TutorialPanelFollowsTheTutorialTable) {
    auto* tutorial = Binder<TextoMenuTutorial>();
    // Wired by hand, since the first check is in Spanish and Conectar's texts are compared in
    // English.
    tutorial->guitext_tutorial_mantenimiento = Etiqueta("Pagina");
    tutorial->guitext_boton_neumaticos_menu_tutorial = Etiqueta("Boton");
    Arrancar();
    EXPECT_EQ(tutorial->guitext_boton_neumaticos_menu_tutorial->text, "NEUMATICOS");
    // Compared with the table entry itself and not with a literal: what matters is which table the
    // page comes from, and its wording can change freely.
    EXPECT_EQ(tutorial->guitext_tutorial_mantenimiento->text, TextoTutoriales::tutorial_mantenimiento);
    // The tutorial table switches on its own call, independently of the game table.
    TextoTutoriales::EstablecerIdioma(1);
    // The switch above changes the table; this call copies the new text into the labels without
    // another frame.
    tutorial->EstablecerTexto();
    EXPECT_EQ(tutorial->guitext_boton_neumaticos_menu_tutorial->text, "TIRES");
    // The game table must still be in Spanish. For the same reason the test does not use Ingles(),
    // which would switch both tables and hide a link between them.
    EXPECT_EQ(TextoJuego::boton_continuar, "Continuar");
}
