/*
 * Writes the static wording of the main menu scene into its labels, taking nearly all of it from
 * the texts of the current language. EstablecerTexto is the entry point and hands the work to
 * three helpers, for the menu itself, the game modes and the finances. The helpers share no state
 * and their order does not matter.
 */
#include "texts/TextoEscenaMenuPrincipal.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

// Every call rewrites all the labels, so calling it again after a language change is enough to
// refresh the scene.
void TextoEscenaMenuPrincipal::EstablecerTexto() {
    EstablecerTextoMenu();
    EstablecerTextoModosJuego();
    EstablecerTextoFinanzas();
    // The language names are literals and not game texts, so these two buttons read the same in
    // either language.
    Etiqueta::Poner(guitext_boton_espanol, "Spanish");
    Etiqueta::Poner(guitext_boton_ingles, "English");
}

// Each label is paired with the text of the same name. All the labels have one type and so do the
// texts, so the compiler cannot catch a crossed pair.
void TextoEscenaMenuPrincipal::EstablecerTextoMenu() {
    Etiqueta::Poner(guitext_titulo_menu_equipo, TextoJuego::titulo_menu_equipo);
    Etiqueta::Poner(guitext_boton_entrenamiento, TextoJuego::boton_entrenamiento);
    Etiqueta::Poner(guitext_boton_modo_juego, TextoJuego::boton_modo_juego);
    Etiqueta::Poner(guitext_boton_continuar_mundial, TextoJuego::boton_continuar_mundial);
    Etiqueta::Poner(guitext_boton_finanzas, TextoJuego::boton_finanzas);
    Etiqueta::Poner(guitext_titulo_piloto, TextoJuego::titulo_piloto);
    Etiqueta::Poner(guitext_boton_desarrollo_coche, TextoJuego::boton_desarrollo_coche);
    Etiqueta::Poner(guitext_boton_desarrollo_sede, TextoJuego::boton_desarrollo_sede);
    Etiqueta::Poner(guitext_boton_clasificacion_mundial, TextoJuego::boton_clasificacion_mundial);
    Etiqueta::Poner(guitext_boton_patrocinadores, TextoJuego::boton_patrocinadores);
    Etiqueta::Poner(guitext_boton_opciones, TextoJuego::boton_opciones);
    Etiqueta::Poner(guitext_boton_logros, TextoJuego::boton_logros);
    Etiqueta::Poner(guitext_boton_trofeos, TextoJuego::boton_trofeos);
    Etiqueta::Poner(guitext_boton_configuracion_parrilla, TextoJuego::boton_configuracion_parrilla);
    Etiqueta::Poner(guitext_info_boton_desarrollo_coche, TextoJuego::info_boton_desarrollo_coche);
    Etiqueta::Poner(guitext_info_boton_entrenamiento, TextoJuego::info_boton_entrenamiento);
    Etiqueta::Poner(guitext_info_boton_clasificacion_mundial, TextoJuego::info_boton_clasificacion_mundial);
    Etiqueta::Poner(guitext_info_boton_logros, TextoJuego::info_boton_logros);
    Etiqueta::Poner(guitext_info_boton_trofeos, TextoJuego::info_boton_trofeos);
    Etiqueta::Poner(guitext_informacion_menu_principal, TextoJuego::informacion_menu_principal);
}

// Titles and descriptions of the three game modes.
void TextoEscenaMenuPrincipal::EstablecerTextoModosJuego() {
    Etiqueta::Poner(guitext_titulo_version_f1, TextoJuego::titulo_version_f1);
    Etiqueta::Poner(guitext_titulo_version_lemans, TextoJuego::titulo_version_lemans);
    Etiqueta::Poner(guitext_titulo_version_f1_2022, TextoJuego::titulo_version_f1_2022);
    Etiqueta::Poner(guitext_informacion_version_f1, TextoJuego::informacion_version_f1);
    Etiqueta::Poner(guitext_informacion_version_lemans, TextoJuego::informacion_version_lemans);
    Etiqueta::Poner(guitext_informacion_version_f1_2022, TextoJuego::informacion_version_f1_2022);
}

// The first six labels end in a colon and a space, leaving room for an amount after them. A call
// replaces the whole text, so an amount placed in the same label has to be written afterwards.
void TextoEscenaMenuPrincipal::EstablecerTextoFinanzas() {
    Etiqueta::Poner(guitext_dinero_etapa_completada, TextoJuego::dinero_etapa_completada + ": ");
    Etiqueta::Poner(guitext_dinero_objetivo_patrocinador, TextoJuego::dinero_objetivo_patrocinador + ": ");
    Etiqueta::Poner(guitext_dinero_etapa_por_posicion, TextoJuego::dinero_etapa_por_posicion + ": ");
    Etiqueta::Poner(guitext_gastos_equipo, TextoJuego::gastos_equipo + ": ");
    Etiqueta::Poner(guitext_gastos_piloto, TextoJuego::gastos_piloto + ": ");
    Etiqueta::Poner(guitext_balance, TextoJuego::balance + ": ");
    // These three are headings and take no colon.
    Etiqueta::Poner(guitext_titulo_ingresos_por_carrera, TextoJuego::titulo_ingresos_por_carrera);
    Etiqueta::Poner(guitext_titulo_gastos_por_carrera, TextoJuego::titulo_gastos_por_carrera);
    Etiqueta::Poner(guitext_titulo_balance, TextoJuego::titulo_balance);
}
