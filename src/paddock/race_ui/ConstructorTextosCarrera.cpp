/*
 * Finds the race labels by their paths under the canvas and stores the pointers in six text
 * components that it adds to that canvas, with one Enlazar function for each. The paths repeat the
 * object names chosen where the menus and the HUD are built, and a name that no longer matches
 * gives a null pointer with no error. Construir sets raiz_actual before the first lookup and
 * clears it after the last, and each lookup depends on it.
 */
#include "race_ui/ConstructorTextosCarrera.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "texts/TextoEscenasJugables.h"
#include "texts/TextoMenuAjustes.h"
#include "texts/TextoMenuEstadoCoche.h"
#include "texts/TextoMenuEstrategiaConduccion.h"
#include "texts/TextoMenuEstrategiaNeumaticos.h"
#include "texts/TextoMenuTutorialControles.h"

namespace {

// The canvas being searched, set only while Construir runs, which lets L take just a path. Calling
// L at any other time would dereference null.
engine::GameObject* raiz_actual = nullptr;

// The label at a path under the race canvas (none when the layout has no such label).
engine::Text* L(const std::string& ruta) {
    // Null comes back in two cases: nothing exists at the path, or the object there has no Text
    // component.
    engine::GameObject* o = raiz_actual->Find(ruta);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

std::string N(const char* base, int i) {
    return base + std::to_string(i);
}

void EnlazarEscena(TextoEscenasJugables& t) {
    t.guitext_info_condiciones_climaticas_actuales = L("HUD/TituloCondiciones");
    t.guitext_info_agua_en_pista = L("HUD/TituloAguaEnPista");
    t.guitext_boton_entrenamiento = L("ListadoLateralTiemposEntrenamiento/Titulo");
    t.guitext_tabla_de_posiciones = L("ListadoLateral/Titulo");
    // A button's caption is a child named "Texto", so the path goes one step below the button
    // itself.
    t.guitext_boton_continuar = L("Menus/MenuPausa/BotonContinuar/Texto");
    t.guitext_boton_abandonar = L("Menus/MenuPausa/BotonAbandonar/Texto");
    t.guitext_tiempo_actual_crono = L("HUD/TituloCronoActual");
    t.guitext_texto_mejor_tiempo_vuelta = L("HUD/TituloMejorVuelta");
    t.guitext_texto_mejor_tiempo_vuelta_final = L("Menus/GUIFinalCarrera/TituloMejorVuelta");
    // EnlazarConduccion binds these same three labels to another component, so both components
    // point at the same text objects and have to agree on what they show.
    t.guitext_descripcion_mapa_motor_conservador =
        L("Menus/MenuEstrategiaConduccion/BotonConduccion_0/Descripcion");
    t.guitext_descripcion_mapa_motor_equilibrado =
        L("Menus/MenuEstrategiaConduccion/BotonConduccion_1/Descripcion");
    t.guitext_descripcion_mapa_motor_agresivo =
        L("Menus/MenuEstrategiaConduccion/BotonConduccion_2/Descripcion");
    // Panel 0 is the controls reminder, so warning i belongs to panel i + 1: entry 0 gets
    // "Menus/PanelInformacion_1/Texto".
    for (int i = 0; i < TextoEscenasJugables::numero_avisos_centrales; ++i)
        t.array_guitext_info_panel_informacion_carrera[static_cast<std::size_t>(i)] =
            L(N("Menus/PanelInformacion_", i + 1) + "/Texto");
}

// The tabs are numbered engine 0, transmission 1, suspension 2 and aerodynamics 3. The effect
// captions are bound from panels 0 and 2 only: speed, acceleration and tyre wear from the first,
// grip and braking from the second.
void EnlazarAjustes(TextoMenuAjustes& t) {
    const std::string menu = "Menus/MenuAjustesCoche/";
    t.guitext_boton_ajustes_motor = L(menu + "BotonPanel_0/Texto");
    t.guitext_boton_ajustes_transmision = L(menu + "BotonPanel_1/Texto");
    t.guitext_boton_ajustes_suspension = L(menu + "BotonPanel_2/Texto");
    t.guitext_boton_ajustes_aerodinamica = L(menu + "BotonPanel_3/Texto");
    t.guitext_prestaciones_velocidad_maxima = L(menu + "PanelAjustes_0/Efecto_0");
    t.guitext_prestaciones_aceleracion = L(menu + "PanelAjustes_0/Efecto_1");
    t.guitext_prestaciones_desgaste_neumaticos = L(menu + "PanelAjustes_0/Efecto_2");
    t.guitext_prestaciones_agarre = L(menu + "PanelAjustes_2/Efecto_0");
    t.guitext_prestaciones_frenada = L(menu + "PanelAjustes_2/Efecto_1");
}

// Only the fixed captions are bound. Fila names them "Titulo" plus the row's name, so the row
// "ValorVelocidad" is reached as "TituloValorVelocidad"; without the prefix the path would lead to
// the value label, which belongs to MenuEstadoCoche.
void EnlazarEstado(TextoMenuEstadoCoche& t) {
    const std::string menu = "Menus/MenuEstadoCoche/";
    t.guitext_boton_ajustes_motor = L(menu + "TituloAjuste_0");
    t.guitext_boton_ajustes_transmision = L(menu + "TituloAjuste_1");
    t.guitext_boton_ajustes_suspension = L(menu + "TituloAjuste_2");
    t.guitext_boton_ajustes_aerodinamica = L(menu + "TituloAjuste_3");
    t.guitext_titulo_configuracion_seleccionada = L(menu + "Titulo");
    t.guitext_titulo_rendimiento = L(menu + "TituloRendimiento");
    t.guitext_titulo_rendimiento_global = L(menu + "TituloRendimientoGlobal");
    t.guitext_boton_mantenimiento = L(menu + "TituloReduccionMantenimiento");
    t.guitext_titulo_rendimiento_total = L(menu + "TituloRendimientoTotal");
    t.guitext_titulo_rendimiento_neto = L(menu + "TituloRendimientoNeto");
    t.guitext_prestaciones_velocidad_maxima = L(menu + "TituloValorVelocidad");
    t.guitext_prestaciones_aceleracion = L(menu + "TituloValorAceleracion");
    t.guitext_prestaciones_agarre = L(menu + "TituloValorAgarre");
    t.guitext_prestaciones_frenada = L(menu + "TituloValorFrenada");
    t.guitext_prestaciones_desgaste_neumaticos = L(menu + "TituloValorDesgaste");
}

// The button numbers follow the order of the tables in ConstruirConduccion: 0 conservative, 1
// balanced, 2 aggressive.
void EnlazarConduccion(TextoMenuEstrategiaConduccion& t) {
    const std::string menu = "Menus/MenuEstrategiaConduccion/";
    t.guitext_titulo_mapa_motor_conservador = L(menu + "BotonConduccion_0/Titulo");
    t.guitext_titulo_mapa_motor_equilibrado = L(menu + "BotonConduccion_1/Titulo");
    t.guitext_titulo_mapa_motor_agresivo = L(menu + "BotonConduccion_2/Titulo");
    t.guitext_descripcion_mapa_motor_conservador = L(menu + "BotonConduccion_0/Descripcion");
    t.guitext_descripcion_mapa_motor_equilibrado = L(menu + "BotonConduccion_1/Descripcion");
    t.guitext_descripcion_mapa_motor_agresivo = L(menu + "BotonConduccion_2/Descripcion");
}

// The menu builder creates six buttons, 0 to 5, so numero_neumaticos has to stay in step with it;
// an index without a button would store null.
void EnlazarNeumaticos(TextoMenuEstrategiaNeumaticos& t) {
    for (int i = 0; i < TextoMenuEstrategiaNeumaticos::numero_neumaticos; ++i)
        t.array_guitext_neumaticos[static_cast<std::size_t>(i)] =
            L(N("Menus/MenuEstrategiaNeumaticos/BotonNeumatico_", i) + "/Nombre");
}

// "Titulo" can be found here because panel 0 is the only information panel built with a title.
void EnlazarTutorial(TextoMenuTutorialControles& t) {
    const std::string panel = "Menus/PanelInformacion_0/";
    t.guitext_titulo_tutorial = L(panel + "Titulo");
    t.guitext_titulo_carril_externo = L(panel + "CarrilExterno");
    t.guitext_titulo_carril_central = L(panel + "CarrilCentral");
    t.guitext_titulo_carril_interno = L(panel + "CarrilInterno");
    t.guitext_informacion_boxes = L(panel + "InformacionBoxes");
}

}  // namespace

// Each call adds six new components, so it is meant to run once per canvas. A label created after
// this call stays unbound, because the paths are looked up only here.
void ConstructorTextosCarrera::Construir(engine::GameObject& raiz) {
    raiz_actual = &raiz;
    EnlazarEscena(*raiz.AddComponent<TextoEscenasJugables>());
    EnlazarAjustes(*raiz.AddComponent<TextoMenuAjustes>());
    EnlazarEstado(*raiz.AddComponent<TextoMenuEstadoCoche>());
    EnlazarConduccion(*raiz.AddComponent<TextoMenuEstrategiaConduccion>());
    EnlazarNeumaticos(*raiz.AddComponent<TextoMenuEstrategiaNeumaticos>());
    EnlazarTutorial(*raiz.AddComponent<TextoMenuTutorialControles>());
    // Cleared so that no pointer to this canvas is left behind once the scene is gone.
    raiz_actual = nullptr;
}
