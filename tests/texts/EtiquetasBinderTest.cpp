/*
 * Checks that the text binders put the right row of the text tables into each label, in the
 * language in force. In the table-driven tests, Binder adds a component to the canvas, Conectar
 * plugs a new label into one of its fields and records the expected row, and ComprobarEnIngles
 * switches language, runs one frame and compares. The other tests fill the fields by hand to look
 * at language switches, unwired labels and title order. The tables are static strings shared by
 * the whole process, so the base fixture sets them back to Spanish after each test.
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
#include "texts/TextoJuego.h"
#include "texts/TextoMenuAjustes.h"
#include "texts/TextoMenuDificultad.h"
#include "texts/TextoMenuEstadoCoche.h"
#include "texts/TextoMenuEstrategiaConduccion.h"
#include "texts/TextoMenuEstrategiaNeumaticos.h"
#include "texts/TextoMenuMantenimiento.h"
#include "texts/TextoMenuMejoras.h"
#include "texts/TextoMenuTutorial.h"
#include "texts/TextoMenuTutorialControles.h"
#include "texts/TextoTutoriales.h"

namespace {

// Wires labels into a binder's fields and remembers which text of the tables each must read, with
// the suffix the screen adds. The expectation is read once English is in force, so a label left
// in Spanish, or bound to another row, fails.
class EtiquetasBinder : public EscenaTextos {
protected:
    // Takes the field by reference, so the assignment lands in the binder itself. The address of
    // texto is kept until the final check, so it must be a table string that outlives the call; a
    // temporary would leave a dangling pointer.
    void Conectar(engine::Text*& campo, const std::string& texto, std::string sufijo = {}) {
        // The running count makes the name unique, and the failure message prints it: "Etiqueta2"
        // is the third label connected in that test.
        campo = Etiqueta("Etiqueta" + std::to_string(esperadas_.size()));
        esperadas_.push_back({campo, &texto, std::move(sufijo)});
    }
    // Call it once, after the last Conectar. The language has to change before Arrancar, because
    // the binders fill their labels in that first frame and nothing here calls EstablecerTexto
    // afterwards.
    void ComprobarEnIngles() {
        Ingles();
        Arrancar();
        // The table string is read through the pointer only now, when it already holds the English
        // text.
        for (const Esperada& e : esperadas_)
            EXPECT_EQ(e.etiqueta->text, *e.texto + e.sufijo) << e.etiqueta->gameObject().name;
    }

private:
    // One expected label. Neither pointer is owned by the struct; the suffix is its own copy.
    struct Esperada {
        engine::Text* etiqueta;
        // A pointer and not a copy: a copy made in Conectar would freeze the Spanish text and the
        // English comparison would fail.
        const std::string* texto;
        std::string sufijo;
    };
    // Grows by one per Conectar call, and its size also numbers the labels.
    std::vector<Esperada> esperadas_;
};

}  // namespace

// Follows one menu through a language change while it is open: filled in Spanish at scene start,
// then rewritten in English without another frame.
TEST_F(EtiquetasBinder, MainMenuChangesLanguageAtOnce) {
    auto* menu = Binder<TextoEscenaMenuPrincipal>();
    menu->guitext_boton_continuar_mundial = Etiqueta("Campeonato");
    menu->guitext_gastos_equipo = Etiqueta("Gastos");
    menu->guitext_informacion_version_lemans = Etiqueta("Lemans");
    menu->guitext_boton_espanol = Etiqueta("Espanol");
    menu->guitext_boton_ingles = Etiqueta("Ingles");
    // No language has been chosen yet, so this frame fills the labels from the Spanish tables.
    Arrancar();
    EXPECT_EQ(menu->guitext_boton_continuar_mundial->text, "Campeonato");
    // The colon and space are expected along with the table text in both languages.
    EXPECT_EQ(menu->guitext_gastos_equipo->text, "Gastos del equipo: ");

    // What the language menu does when English is picked.
    Ingles();
    // Switching the tables does not touch labels that are already filled. This call copies the new
    // strings into them, which is why no Arrancar is needed before the checks.
    menu->EstablecerTexto();
    EXPECT_EQ(menu->guitext_boton_continuar_mundial->text, "Championship");
    EXPECT_EQ(menu->guitext_gastos_equipo->text, "Equipement cost: ");
    EXPECT_EQ(menu->guitext_informacion_version_lemans->text,
              "Greater number of laps per race.\nGreater possibility of suffering engine failures.");
    // The two language names read in English whichever language is set, so both settings are
    // tried. Only the game table is switched here.
    for (int idioma : {1, 0}) {
        TextoJuego::EstablecerIdioma(idioma);
        menu->EstablecerTexto();
        EXPECT_EQ(menu->guitext_boton_espanol->text, "Spanish");
        EXPECT_EQ(menu->guitext_boton_ingles->text, "English");
    }
}

TEST_F(EtiquetasBinder, AScreenOpenedAfterASwitchStartsInTheNewLanguageAndSkipsLabelsItLacks) {
    // The switch comes before the binders exist, so their first fill must already use English.
    Ingles();
    auto* barra = Binder<TextoBarraSuperior>();
    barra->guitext_boton_atras = Etiqueta("Atras");
    // All its label fields stay null, so the next frame fails if the binder writes to a label
    // without checking for it.
    Binder<TextoEscenaMenuPrincipal>();  // a screen variant with none of the labels
    Arrancar();
    EXPECT_EQ(barra->guitext_boton_atras->text, "BACK");
    // A field nobody wired stays null: the binder neither creates the missing label nor looks for
    // one.
    EXPECT_EQ(barra->guitext_boton_menu_principal, nullptr);
}

// Covers the labels of the race scene, including two fields that share one row and an array whose
// indexes are one behind the row names.
TEST_F(EtiquetasBinder, RaceScene) {
    auto* b = Binder<TextoEscenasJugables>();
    Conectar(b->guitext_info_condiciones_climaticas_actuales,
             TextoJuego::info_condiciones_climaticas_actuales);
    Conectar(b->guitext_info_agua_en_pista, TextoJuego::info_agua_en_pista);
    Conectar(b->guitext_boton_entrenamiento, TextoJuego::boton_entrenamiento);
    Conectar(b->guitext_tabla_de_posiciones, TextoJuego::tabla_de_posiciones);
    Conectar(b->guitext_boton_continuar, TextoJuego::boton_continuar);
    Conectar(b->guitext_boton_abandonar, TextoJuego::boton_abandonar);
    // The colon is added by the binder and is not part of the table row, so it is passed
    // separately as the suffix.
    Conectar(b->guitext_tiempo_actual_crono, TextoJuego::tiempo_actual_crono, ":");
    Conectar(b->guitext_texto_mejor_tiempo_vuelta, TextoJuego::texto_mejor_tiempo_vuelta, ":");
    // Reads the same row as the label before it. Both fields need wiring, since filling one says
    // nothing about the other.
    Conectar(b->guitext_texto_mejor_tiempo_vuelta_final, TextoJuego::texto_mejor_tiempo_vuelta, ":");
    Conectar(b->guitext_descripcion_mapa_motor_conservador, TextoJuego::descripcion_mapa_motor_conservador);
    Conectar(b->guitext_descripcion_mapa_motor_equilibrado, TextoJuego::descripcion_mapa_motor_equilibrado);
    Conectar(b->guitext_descripcion_mapa_motor_agresivo, TextoJuego::descripcion_mapa_motor_agresivo);
    // Array indexes start at 0 and the row names at 1, so element 0 shows row 1 and element 3
    // shows row 4.
    Conectar(b->array_guitext_info_panel_informacion_carrera[0],
             TextoJuego::info_panel_informacion_carrera_1);
    Conectar(b->array_guitext_info_panel_informacion_carrera[1],
             TextoJuego::info_panel_informacion_carrera_2);
    Conectar(b->array_guitext_info_panel_informacion_carrera[2],
             TextoJuego::info_panel_informacion_carrera_3);
    Conectar(b->array_guitext_info_panel_informacion_carrera[3],
             TextoJuego::info_panel_informacion_carrera_4);
    ComprobarEnIngles();
}

// Four binders share one canvas and are filled by the same frame, with a single check at the end.
// This also shows that they do not disturb each other's labels.
TEST_F(EtiquetasBinder, InRaceMenus) {
    auto* estado = Binder<TextoMenuEstadoCoche>();
    // This panel puts a colon after the setting names. The settings menu below shows the same rows
    // bare, so the suffix belongs to the screen and not to the text.
    Conectar(estado->guitext_boton_ajustes_motor, TextoJuego::boton_ajustes_motor, ":");
    Conectar(estado->guitext_boton_ajustes_transmision, TextoJuego::boton_ajustes_transmision, ":");
    Conectar(estado->guitext_boton_ajustes_suspension, TextoJuego::boton_ajustes_suspension, ":");
    Conectar(estado->guitext_boton_ajustes_aerodinamica, TextoJuego::boton_ajustes_aerodinamica, ":");
    // The headings from here to the net performance one carry no colon, unlike the setting names
    // above and the performance figures below.
    Conectar(estado->guitext_titulo_configuracion_seleccionada,
             TextoJuego::titulo_configuracion_seleccionada);
    Conectar(estado->guitext_titulo_rendimiento, TextoJuego::titulo_rendimiento);
    Conectar(estado->guitext_titulo_rendimiento_global, TextoJuego::titulo_rendimiento_global);
    Conectar(estado->guitext_boton_mantenimiento, TextoJuego::boton_mantenimiento);
    Conectar(estado->guitext_titulo_rendimiento_total, TextoJuego::titulo_rendimiento_total);
    Conectar(estado->guitext_titulo_rendimiento_neto, TextoJuego::titulo_rendimiento_neto);
    Conectar(estado->guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima, ":");
    Conectar(estado->guitext_prestaciones_aceleracion, TextoJuego::prestaciones_aceleracion, ":");
    Conectar(estado->guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre, ":");
    Conectar(estado->guitext_prestaciones_frenada, TextoJuego::prestaciones_frenada, ":");
    Conectar(estado->guitext_prestaciones_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos,
             ":");

    // Same rows as the car status panel, but no suffix: a colon added here would fail the check.
    auto* ajustes = Binder<TextoMenuAjustes>();
    Conectar(ajustes->guitext_boton_ajustes_motor, TextoJuego::boton_ajustes_motor);
    Conectar(ajustes->guitext_boton_ajustes_transmision, TextoJuego::boton_ajustes_transmision);
    Conectar(ajustes->guitext_boton_ajustes_suspension, TextoJuego::boton_ajustes_suspension);
    Conectar(ajustes->guitext_boton_ajustes_aerodinamica, TextoJuego::boton_ajustes_aerodinamica);
    Conectar(ajustes->guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Conectar(ajustes->guitext_prestaciones_aceleracion, TextoJuego::prestaciones_aceleracion);
    Conectar(ajustes->guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
    Conectar(ajustes->guitext_prestaciones_desgaste_neumaticos, TextoJuego::prestaciones_desgaste_neumaticos);
    Conectar(ajustes->guitext_prestaciones_frenada, TextoJuego::prestaciones_frenada);

    auto* conduccion = Binder<TextoMenuEstrategiaConduccion>();
    Conectar(conduccion->guitext_titulo_mapa_motor_conservador, TextoJuego::titulo_mapa_motor_conservador);
    Conectar(conduccion->guitext_titulo_mapa_motor_equilibrado, TextoJuego::titulo_mapa_motor_equilibrado);
    Conectar(conduccion->guitext_titulo_mapa_motor_agresivo, TextoJuego::titulo_mapa_motor_agresivo);
    Conectar(conduccion->guitext_descripcion_mapa_motor_agresivo,
             TextoJuego::descripcion_mapa_motor_agresivo);
    Conectar(conduccion->guitext_prestaciones_rendimiento, TextoJuego::prestaciones_rendimiento);
    Conectar(conduccion->guitext_prestaciones_desgaste_neumaticos,
             TextoJuego::prestaciones_desgaste_neumaticos);

    auto* neumaticos = Binder<TextoMenuEstrategiaNeumaticos>();
    // The array order is the compound order, from super soft at 0 to extreme wet at 5. Pointers
    // are used because Conectar records the address it receives, and that must be the table string
    // itself.
    const std::string* compuestos[] = {&TextoJuego::titulo_neumaticos_super_blandos,
                                       &TextoJuego::titulo_neumaticos_blandos,
                                       &TextoJuego::titulo_neumaticos_medios,
                                       &TextoJuego::titulo_neumaticos_duros,
                                       &TextoJuego::titulo_neumaticos_lluvia_intermedios,
                                       &TextoJuego::titulo_neumaticos_lluvia_extrema};
    // Binds by position, so swapping two entries above would make two labels expect each other's
    // text.
    for (std::size_t i = 0; i < 6; ++i) Conectar(neumaticos->array_guitext_neumaticos[i], *compuestos[i]);
    Conectar(neumaticos->guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Conectar(neumaticos->guitext_prestaciones_desgaste_neumaticos,
             TextoJuego::prestaciones_desgaste_neumaticos);
    Conectar(neumaticos->guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
    ComprobarEnIngles();
}

// Mixes binders that read from the game table with one that reads from the tutorial table. One
// check serves both because Ingles switches the two tables together.
TEST_F(EtiquetasBinder, PreRacePanels) {
    auto* dificultad = Binder<TextoMenuDificultad>();
    Conectar(dificultad->guitext_titulo_dificultad_amateur, TextoJuego::titulo_dificultad_amateur);
    Conectar(dificultad->guitext_titulo_dificultad_avanzado, TextoJuego::titulo_dificultad_avanzado);
    Conectar(dificultad->guitext_titulo_dificultad_profesional, TextoJuego::titulo_dificultad_profesional);
    Conectar(dificultad->guitext_info_dificultad_amateur, TextoJuego::info_dificultad_amateur);
    Conectar(dificultad->guitext_info_dificultad_avanzado, TextoJuego::info_dificultad_avanzado);
    Conectar(dificultad->guitext_info_dificultad_profesional, TextoJuego::info_dificultad_profesional);

    // Despite its name, this binder takes its texts from TextoJuego and not from TextoTutoriales.
    auto* controles = Binder<TextoMenuTutorialControles>();
    Conectar(controles->guitext_titulo_tutorial, TextoJuego::titulo_tutorial);
    Conectar(controles->guitext_titulo_carril_externo, TextoJuego::titulo_carril_externo);
    Conectar(controles->guitext_titulo_carril_central, TextoJuego::titulo_carril_central);
    Conectar(controles->guitext_titulo_carril_interno, TextoJuego::titulo_carril_interno);
    Conectar(controles->guitext_informacion_boxes, TextoJuego::informacion_boxes);

    // From here the rows come from TextoTutoriales. If only the game table were switched, these
    // labels and their expected strings would both stay in Spanish.
    auto* tutorial = Binder<TextoMenuTutorial>();
    Conectar(tutorial->guitext_boton_neumaticos_menu_tutorial,
             TextoTutoriales::boton_neumaticos_menu_tutorial);
    Conectar(tutorial->guitext_boton_ajustes_menu_tutorial, TextoTutoriales::boton_ajustes_menu_tutorial);
    Conectar(tutorial->guitext_boton_pilotos_menu_tutorial, TextoTutoriales::boton_pilotos_menu_tutorial);
    Conectar(tutorial->guitext_boton_mejoras_menu_tutorial, TextoTutoriales::boton_mejoras_menu_tutorial);
    Conectar(tutorial->guitext_boton_mantenimiento_menu_tutorial,
             TextoTutoriales::boton_mantenimiento_menu_tutorial);
    Conectar(tutorial->guitext_tutorial_piloto, TextoTutoriales::tutorial_piloto);
    ComprobarEnIngles();
}

// Covers the screens between races: car development, maintenance, upgrades, sponsors and
// achievements, each with its own binder on the shared canvas.
TEST_F(EtiquetasBinder, CareerScreens) {
    auto* coche = Binder<TextoEscenaDesarrolloCoche>();
    // The car development screen shows the performance names without the colon that the in-race
    // status panel adds to the same rows.
    Conectar(coche->guitext_prestaciones_velocidad_maxima, TextoJuego::prestaciones_velocidad_maxima);
    Conectar(coche->guitext_prestaciones_aceleracion, TextoJuego::prestaciones_aceleracion);
    Conectar(coche->guitext_prestaciones_agarre, TextoJuego::prestaciones_agarre);
    Conectar(coche->guitext_prestaciones_frenada, TextoJuego::prestaciones_frenada);
    Conectar(coche->guitext_boton_mejoras, TextoJuego::boton_mejoras);
    Conectar(coche->guitext_boton_ajustes, TextoJuego::boton_ajustes);
    Conectar(coche->guitext_boton_mantenimiento, TextoJuego::boton_mantenimiento);

    auto* mantenimiento = Binder<TextoMenuMantenimiento>();
    Conectar(mantenimiento->guitext_info_detallada_mantenimiento_del_vehiculo,
             TextoJuego::info_detallada_mantenimiento_del_vehiculo);
    Conectar(mantenimiento->guitext_prestaciones_rendimiento, TextoJuego::prestaciones_rendimiento);

    auto* mejoras = Binder<TextoMenuMejoras>();
    // In the upgrade-screen order; the exhaust category reads as energy recovery.
    const std::string* categorias[] = {
        &TextoJuego::boton_activar_panel_aerodinamica, &TextoJuego::boton_activar_panel_motor,
        &TextoJuego::boton_activar_panel_neumaticos,   &TextoJuego::boton_activar_panel_suspension,
        &TextoJuego::boton_activar_panel_transmision,  &TextoJuego::boton_activar_panel_frenos,
        &TextoJuego::boton_activar_panel_gasolina,     &TextoJuego::boton_activar_panel_energia};
    // Index i of the label array must show category i: for example, element 0 reads aerodynamics
    // and element 7 reads energy. Reordering the list above changes what each button is expected
    // to say.
    for (std::size_t i = 0; i < 8; ++i) Conectar(mejoras->array_guitext_categorias[i], *categorias[i]);

    auto* patrocinadores = Binder<TextoEscenaPatrocinadores>();
    Conectar(patrocinadores->guitext_patrocinadores_por_carrera, TextoJuego::patrocinadores_por_carrera);
    Conectar(patrocinadores->guitext_patrocinadores_por_objetivo, TextoJuego::patrocinadores_por_objetivo);

    auto* logros = Binder<TextoEscenaLogros>();
    // Three titles are wired as samples and the other entries are left alone, so the binder also
    // has to pass over gaps in the array. The next test fills the whole array.
    Conectar(logros->array_guitext_titulos_logros[0], TextoJuego::titulo_logro_0);
    Conectar(logros->array_guitext_titulos_logros[11], TextoJuego::titulo_logro_11);
    Conectar(logros->array_guitext_titulos_logros[23], TextoJuego::titulo_logro_23);
    ComprobarEnIngles();
}

// Stays in Spanish and compares known titles at fixed indexes, which catches a shift in the list
// that a comparison with the table rows alone might not show.
TEST_F(EtiquetasBinder, AchievementTitlesInOrder) {
    auto* logros = Binder<TextoEscenaLogros>();
    // The reference to the pointer is what stores the new label in the binder's array. Sharing one
    // name does no harm, because the labels are reached through the array and not by name.
    for (auto*& etiqueta : logros->array_guitext_titulos_logros) etiqueta = Etiqueta("Logro");
    Arrancar();
    const auto& t = logros->array_guitext_titulos_logros;
    EXPECT_EQ(t[11]->text, "GANA 4 CARRERAS\nEN 1 CAMPEONATO");
    EXPECT_EQ(t[17]->text, "MEJORAS AL 100%");
    // Neighbours must differ, so a row bound twice in succession fails: if titles 5 and 6 both
    // read row 5, the check at i = 6 reports it.
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_FALSE(t[i]->text.empty()) << i;
        if (i > 0) {
            EXPECT_NE(t[i]->text, t[i - 1]->text) << i;
        }
    }
}

// The screen repeats the same nine parameter titles in each driver panel, so each panel gets nine
// labels of its own that expect the same rows.
TEST_F(EtiquetasBinder, DriversScreenFillsEveryPanel) {
    auto* pilotos = Binder<TextoEscenaPilotos>();
    // Iterates by reference, since wiring a copy of the panel would leave the binder's own fields
    // unset.
    for (EtiquetasParametrosPiloto& panel : pilotos->array_paneles_parametros) {
        Conectar(panel.guitext_rendimiento_del_motor, TextoJuego::titulo_parametro_rendimiento_del_motor);
        Conectar(panel.guitext_toma_curvas, TextoJuego::titulo_parametro_toma_curvas);
        Conectar(panel.guitext_desgaste_neumaticos, TextoJuego::titulo_parametro_desgaste_neumaticos);
        Conectar(panel.guitext_integridad_vehiculo, TextoJuego::titulo_parametro_integridad_vehiculo);
        Conectar(panel.guitext_carisma, TextoJuego::titulo_parametro_carisma);
        Conectar(panel.guitext_agresividad, TextoJuego::titulo_parametro_agresividad);
        Conectar(panel.guitext_experiencia, TextoJuego::titulo_parametro_experiencia);
        Conectar(panel.guitext_motivacion, TextoJuego::titulo_parametro_motivacion);
        Conectar(panel.guitext_adelantamiento, TextoJuego::titulo_parametro_adelantamiento);
    }
    // Each label in this array expects the same row, so a binder that filled only the first would
    // fail on the next.
    for (auto*& etiqueta : pilotos->array_guitext_nivel_maximo_alcanzado)
        Conectar(etiqueta, TextoJuego::titulo_nivel_maximo_alcanzado);
    Conectar(pilotos->guitext_boton_reemplazar, TextoJuego::boton_reemplazar);
    // The salary label is the only one on this screen with a suffix.
    Conectar(pilotos->guitext_sueldo, TextoJuego::sueldo, ":");
    Conectar(pilotos->guitext_titulo_piloto_actual, TextoJuego::titulo_piloto_actual);
    Conectar(pilotos->guitext_boton_aceptar, TextoJuego::boton_aceptar);
    Conectar(pilotos->guitext_boton_cancelar, TextoJuego::boton_cancelar);
    ComprobarEnIngles();
}

// Covers the result screen, where one row can serve two labels with different suffixes.
TEST_F(EtiquetasBinder, RaceResult) {
    auto* r = Binder<TextoEscenaResultadoPartida>();
    Conectar(r->guitext_boton_continuar, TextoJuego::boton_continuar);
    Conectar(r->guitext_boton_ver_repeticion, TextoJuego::boton_ver_repeticion);
    Conectar(r->guitext_boton_grafico_carrera, TextoJuego::grafico_carrera);  // a race, not training
    // The suffix here is a colon and a space, where the in-race panels use a colon alone. The
    // comparison is exact, so the space counts.
    Conectar(r->guitext_dinero_etapa_completada, TextoJuego::dinero_etapa_completada, ": ");
    Conectar(r->guitext_dinero_objetivo_patrocinador, TextoJuego::dinero_objetivo_patrocinador, ": ");
    Conectar(r->guitext_dinero_etapa_por_posicion, TextoJuego::dinero_etapa_por_posicion, ": ");
    Conectar(r->guitext_dinero_campeonato_ganado, TextoJuego::dinero_campeonato_ganado, ": ");
    Conectar(r->guitext_dinero_conseguido_etapa, TextoJuego::dinero_conseguido_etapa, ": ");
    Conectar(r->guitext_posicion, TextoJuego::posicion, ": ");
    Conectar(r->guitext_tiempo, TextoJuego::tiempo, ": ");
    Conectar(r->guitext_etapa, TextoJuego::etapa, ": ");
    Conectar(r->guitext_puntuacion, TextoJuego::puntuacion, ": ");
    Conectar(r->guitext_gastos_equipo, TextoJuego::gastos_equipo, ": ");
    Conectar(r->guitext_gastos_piloto, TextoJuego::gastos_piloto, ": ");
    Conectar(r->guitext_titulo_recompensa_finalizacion_campeonato,
             TextoJuego::titulo_recompensa_finalizacion_campeonato);
    Conectar(r->guitext_titulo_recompensa_ganador_campeonato,
             TextoJuego::titulo_recompensa_ganador_campeonato);
    // From here on the labels show the bare row, with no suffix.
    Conectar(r->guitext_vuelta, TextoJuego::vuelta);
    // Same row as guitext_tiempo above, which adds a colon and a space. Two expectations on one
    // row keep the suffix of one label from spreading to the other.
    Conectar(r->guitext_tiempo_vuelta, TextoJuego::tiempo);
    // These five part names reuse the category rows of the upgrades screen, so rewording one of
    // them in the table changes both screens.
    Conectar(r->guitext_boton_activar_panel_neumaticos, TextoJuego::boton_activar_panel_neumaticos);
    Conectar(r->guitext_boton_activar_panel_motor, TextoJuego::boton_activar_panel_motor);
    Conectar(r->guitext_boton_activar_panel_transmision, TextoJuego::boton_activar_panel_transmision);
    Conectar(r->guitext_boton_activar_panel_suspension, TextoJuego::boton_activar_panel_suspension);
    Conectar(r->guitext_boton_activar_panel_aerodinamica, TextoJuego::boton_activar_panel_aerodinamica);
    ComprobarEnIngles();
}

// Shows that the tutorial panel depends on the tutorial table alone, by switching that table and
// leaving the game table in Spanish.
TEST_F(EtiquetasBinder, TutorialPanelFollowsTheTutorialTable) {
    auto* tutorial = Binder<TextoMenuTutorial>();
    tutorial->guitext_tutorial_mantenimiento = Etiqueta("Pagina");
    tutorial->guitext_boton_neumaticos_menu_tutorial = Etiqueta("Boton");
    Arrancar();
    EXPECT_EQ(tutorial->guitext_boton_neumaticos_menu_tutorial->text, "NEUMATICOS");
    // Compared with the table row and not with a literal, so the long page text can be edited
    // without touching this test.
    EXPECT_EQ(tutorial->guitext_tutorial_mantenimiento->text, TextoTutoriales::tutorial_mantenimiento);
    // The tutorial table switches on its own call, independently of the game table.
    TextoTutoriales::EstablecerIdioma(1);
    // As with the main menu, labels that are already filled change only when the binder is asked
    // to write them again.
    tutorial->EstablecerTexto();
    EXPECT_EQ(tutorial->guitext_boton_neumaticos_menu_tutorial->text, "TIRES");
    // The game table still holds its Spanish string, so the call above did not switch it too.
    EXPECT_EQ(TextoJuego::boton_continuar, "Continuar");
}
