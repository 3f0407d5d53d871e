#include "race_ui/ConstructorMenusCarrera.h"

#include <string>

#include "art/ElementosGUI.h"
#include "platform/GameObject.h"
#include "race_ui/ConstructorMenuAjustesCoche.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MenuAbandonarEtapa.h"
#include "race_ui/MenuAjustesCoche.h"
#include "race_ui/MenuEstadoCoche.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "texts/TextoJuego.h"

namespace {

using E = ElementosGUI;
using engine::Color;
using engine::GameObject;
using engine::Text;

// Opaque: nothing of the HUD, the minimap or the banner may show through a panel's texts.
const Color kFondoMenu = Color::FromRgb(14, 18, 26, 255);
const Color kAtenuado = Color::FromRgb(0, 0, 0, 150);
const Color kBotonNormal = Color::FromRgb(44, 50, 64, 255);
const Color kSeleccion = Color::FromRgb(255, 196, 0, 255);
// A chosen tyre or engine map: dark amber, so the white name on it still reads (as before the race).
const Color kElegido = Color::FromRgb(176, 116, 0, 255);

std::string Ruta(const std::string& base, int i) {
    return base + std::to_string(i);
}

GameObject* Panel(GameObject* padre, const std::string& nombre, engine::Vec2 tamano,
                  const std::string& titulo) {
    GameObject* panel = &E::Caja(padre, nombre, E::kCentro, {0, 0}, tamano, kFondoMenu)->gameObject();
    if (!titulo.empty())
        E::Texto(panel, "Titulo", E::kArriba, {0, -40}, {tamano.x - 40, 50}, titulo, 36)->color = kSeleccion;
    panel->SetActive(false);
    return panel;
}

void BotonCerrar(GameObject* panel, std::function<void()> accion) {
    E::Boton(panel, "BotonCerrar", E::kAbajo, {0, 60}, {260, 76}, TextoJuego::boton_cerrar,
             std::move(accion));
}

// The tyre menu's logic sits on its panel, where the pit-stop helpers of the race look for it.
void ConstruirNeumaticos(GameObject* menus, GUICarrera& gui) {
    gui.gui_datos_carrera =
        &E::Caja(menus, "GUIDatosCarrera", E::kCentro, {0, 0}, {1920, 1080}, Color::FromRgb(0, 0, 0, 120))
             ->gameObject();
    gui.gui_datos_carrera->SetActive(false);
    GameObject* panel = Panel(menus, "MenuEstrategiaNeumaticos", {1200, 560}, TextoJuego::boton_estrategia);
    gui.menu_estrategia_neumaticos = panel;
    auto& menu = *panel->AddComponent<MenuEstrategiaNeumaticos>();
    MenuEstrategiaNeumaticos* m = &menu;
    for (int i = 0; i < 6; ++i) {
        float x = -500.0f + 200.0f * static_cast<float>(i);
        engine::Button* b = E::Boton(
            panel, Ruta("BotonNeumatico_", i), E::kCentro, {x, 20}, {180, 260}, "",
            [m, i] { m->BotonSeleccionNeumaticos(i); }, kBotonNormal);
        E::Imagen(&b->gameObject(), "Icono", E::kCentro, {0, 30}, {130, 130}, Ruta("Iconos/Neumatico_", i));
        E::Texto(&b->gameObject(), "Nombre", E::kCentro, {0, -90}, {170, 60},
                 TextoJuego::GetNombreNeumaticoSeleccionado(i), 22);
        menu.array_botones_neumaticos[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    GUICarrera* g = &gui;
    BotonCerrar(panel, [g] { g->BotonCerrarMenus(); });
    menu.escena_carrera = true;
    menu.color_seleccion = kElegido;
}

void ConstruirConduccion(GameObject* menus, GUICarrera& gui, MenuEstrategiaConduccion& menu) {
    GameObject* panel = Panel(menus, "MenuEstrategiaConduccion", {1200, 560}, TextoJuego::boton_conduccion);
    gui.menu_estrategia_conduccion = panel;
    const std::string* titulos[] = {&TextoJuego::titulo_mapa_motor_conservador,
                                    &TextoJuego::titulo_mapa_motor_equilibrado,
                                    &TextoJuego::titulo_mapa_motor_agresivo};
    const std::string* descripciones[] = {&TextoJuego::descripcion_mapa_motor_conservador,
                                          &TextoJuego::descripcion_mapa_motor_equilibrado,
                                          &TextoJuego::descripcion_mapa_motor_agresivo};
    MenuEstrategiaConduccion* m = &menu;
    for (int i = 0; i < 3; ++i) {
        float x = -370.0f + 370.0f * static_cast<float>(i);
        engine::Button* b = E::Boton(
            panel, Ruta("BotonConduccion_", i), E::kCentro, {x, 20}, {340, 300}, "",
            [m, i] { m->BotonSeleccionConduccion(i); }, kBotonNormal);
        GameObject* o = &b->gameObject();
        E::Imagen(o, "Icono", E::kCentro, {0, 90}, {100, 100}, Ruta("Iconos/Conduccion_", i));
        E::Texto(o, "Titulo", E::kCentro, {0, 10}, {320, 40}, *titulos[i], 28);
        E::Texto(o, "Descripcion", E::kCentro, {0, -80}, {320, 120}, *descripciones[i], 18);
        menu.array_botones_conduccion[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    GUICarrera* g = &gui;
    BotonCerrar(panel, [g] { g->BotonCerrarMenus(); });
    menu.escena_carrera = true;
    menu.script_gui_carrera = &gui;
    menu.color_seleccion = kElegido;
}

void ConstruirAjustes(GameObject* menus, GUICarrera& gui, MenuAjustesCoche& menu) {
    GameObject* panel = Panel(menus, "MenuAjustesCoche", {1300, 720}, "");
    gui.menu_ajustes_coche = panel;
    ConstructorMenuAjustesCoche::Construir(panel, menu);
    GUICarrera* g = &gui;
    BotonCerrar(panel, [g] { g->BotonCerrarMenus(); });
    menu.escena_carrera = true;
}

engine::Text* Fila(GameObject* panel, const std::string& nombre, const std::string& titulo, float x,
                   float y) {
    E::Texto(panel, "Titulo" + nombre, E::kCentro, {x - 130, y}, {260, 36}, titulo + ":", 22,
             Text::Align::MiddleLeft);
    return E::Texto(panel, nombre, E::kCentro, {x + 130, y}, {200, 36}, "", 24, Text::Align::MiddleRight);
}

void ConstruirEstado(GameObject* menus, GUICarrera& gui, MenuEstadoCoche& menu) {
    GameObject* panel =
        Panel(menus, "MenuEstadoCoche", {1300, 760}, TextoJuego::titulo_configuracion_seleccionada);
    gui.menu_estado_coche = panel;
    menu.icono_coche = E::Imagen(panel, "IconoCoche", E::kCentro, {-480, 220}, {180, 110}, "");
    menu.icono_conduccion = E::Imagen(panel, "IconoConduccion", E::kCentro, {-520, 100}, {70, 70}, "");
    menu.guitext_conduccion_seleccionada =
        E::Texto(panel, "ConduccionSeleccionada", E::kCentro, {-380, 100}, {200, 40}, "", 24);
    menu.icono_neumatico = E::Imagen(panel, "IconoNeumatico", E::kCentro, {-520, 20}, {70, 70}, "");
    menu.guitext_neumatico_seleccionado =
        E::Texto(panel, "NeumaticoSeleccionado", E::kCentro, {-380, 20}, {200, 40}, "", 24);
    const std::string* areas[] = {&TextoJuego::boton_ajustes_motor, &TextoJuego::boton_ajustes_transmision,
                                  &TextoJuego::boton_ajustes_suspension,
                                  &TextoJuego::boton_ajustes_aerodinamica};
    for (int i = 0; i < 4; ++i)
        menu.array_texto_ajustes_coche[static_cast<std::size_t>(i)] =
            Fila(panel, Ruta("Ajuste_", i), *areas[i], -330, -70.0f - 50.0f * static_cast<float>(i));
    E::Texto(panel, "TituloRendimiento", E::kCentro, {250, 220}, {500, 40}, TextoJuego::titulo_rendimiento,
             28);
    menu.guitext_valor_resultante_velocidad =
        Fila(panel, "ValorVelocidad", TextoJuego::prestaciones_velocidad_maxima, 250, 170);
    menu.guitext_valor_resultante_aceleracion =
        Fila(panel, "ValorAceleracion", TextoJuego::prestaciones_aceleracion, 250, 125);
    menu.guitext_valor_resultante_agarre =
        Fila(panel, "ValorAgarre", TextoJuego::prestaciones_agarre, 250, 80);
    menu.guitext_valor_resultante_frenada =
        Fila(panel, "ValorFrenada", TextoJuego::prestaciones_frenada, 250, 35);
    menu.guitext_valor_resultante_desgaste_neumaticos =
        Fila(panel, "ValorDesgaste", TextoJuego::prestaciones_desgaste_neumaticos, 250, -10);
    E::Texto(panel, "TituloRendimientoGlobal", E::kCentro, {250, -70}, {500, 40},
             TextoJuego::titulo_rendimiento_global, 28);
    menu.guitext_rendimiento_total =
        Fila(panel, "RendimientoTotal", TextoJuego::titulo_rendimiento_total, 250, -120);
    menu.guitext_reduccion_rendimiento_mantenimiento =
        Fila(panel, "ReduccionMantenimiento", TextoJuego::boton_mantenimiento, 250, -165);
    menu.guitext_rendimiento_neto =
        Fila(panel, "RendimientoNeto", TextoJuego::titulo_rendimiento_neto, 250, -210);
    for (int i = 0; i < 3; ++i)
        menu.array_texturas_icono_coche.push_back(Ruta("TexturasIconosCoches/IconoMenuCoche_", i));
    for (int i = 0; i < 3; ++i) menu.array_texturas_icono_conduccion.push_back(Ruta("Iconos/Conduccion_", i));
    for (int i = 0; i < 6; ++i) menu.array_texturas_icono_neumatico.push_back(Ruta("Iconos/Neumatico_", i));
    menu.color_rendimiento_normal = Color::White();
    menu.color_rendimiento_malo = Color::FromRgb(235, 60, 50);
    GUICarrera* g = &gui;
    BotonCerrar(panel, [g] { g->BotonCerrarMenus(); });
}

void ConstruirPausa(GameObject* menus, GUICarrera& gui, MenuAbandonarEtapa& menu) {
    GameObject* panel = Panel(menus, "MenuPausa", {700, 420}, TextoJuego::titulo_pausa);
    gui.menu_pausa = panel;
    MenuAbandonarEtapa* m = &menu;
    E::Boton(
        panel, "BotonContinuar", E::kCentro, {0, 70}, {420, 100}, TextoJuego::boton_continuar,
        [m] { m->BotonContinuar(); }, Color::FromRgb(30, 130, 70, 255));
    E::Boton(
        panel, "BotonAbandonar", E::kCentro, {0, -70}, {420, 100}, TextoJuego::boton_abandonar,
        [m] { m->BotonAbandonar(); }, Color::FromRgb(150, 30, 30, 255));
    menu.script_gui_carrera = &gui;
}

// Panel 0 is the controls reminder of the start; 1-4 the warnings of the player's car.
void ConstruirPanelesInformacion(GameObject* menus, GUICarrera& gui, MensajeCentralInformacion& central) {
    const std::string* avisos[] = {
        &TextoJuego::info_panel_informacion_carrera_1, &TextoJuego::info_panel_informacion_carrera_2,
        &TextoJuego::info_panel_informacion_carrera_3, &TextoJuego::info_panel_informacion_carrera_4};
    MensajeCentralInformacion* c = &central;
    for (int i = 0; i < GUICarrera::kNumeroPanelesInformacion; ++i) {
        GameObject* panel = Panel(menus, Ruta("PanelInformacion_", i), {1100, 560},
                                  i == 0 ? TextoJuego::titulo_tutorial : "");
        if (i == 0) {
            E::Texto(panel, "CarrilInterno", E::kCentro, {-330, 40}, {300, 40},
                     TextoJuego::titulo_carril_interno, 26);
            E::Texto(panel, "CarrilCentral", E::kCentro, {0, 40}, {300, 40},
                     TextoJuego::titulo_carril_central, 26);
            E::Texto(panel, "CarrilExterno", E::kCentro, {330, 40}, {300, 40},
                     TextoJuego::titulo_carril_externo, 26);
            E::Texto(panel, "InformacionBoxes", E::kCentro, {0, -60}, {1000, 60},
                     TextoJuego::informacion_boxes, 26);
        } else {
            E::Imagen(panel, "Icono", E::kCentro, {0, 150}, {110, 110}, "Iconos/Atencion");
            E::Texto(panel, "Texto", E::kCentro, {0, -10}, {1000, 200}, *avisos[i - 1], 30);
        }
        BotonCerrar(panel, [c] { c->BotonCerrar(); });
        gui.array_paneles_informacion[static_cast<std::size_t>(i)] = panel;
    }
}

void ConstruirFinal(GameObject* menus, GUICarrera& gui) {
    GameObject* panel = Panel(menus, "GUIFinalCarrera", {900, 360}, "");
    gui.gui_final_carrera = panel;
    gui.texto_posicion_final_carrera =
        E::Texto(panel, "PosicionFinal", E::kCentro, {0, 60}, {860, 90}, "", 64);
    gui.texto_posicion_final_carrera->color = kSeleccion;
    E::Texto(panel, "TituloMejorVuelta", E::kCentro, {0, -30}, {860, 40},
             TextoJuego::texto_mejor_tiempo_vuelta + ":", 28);
    gui.texto_tiempo_final_carrera = E::Texto(panel, "TiempoFinal", E::kCentro, {0, -90}, {860, 70}, "", 44);
}

}  // namespace

void ConstructorMenusCarrera::Construir(GameObject& raiz, GameObject& game_logic) {
    auto* gui = game_logic.GetComponent<GUICarrera>();
    GameObject* menus = E::Contenedor(&raiz, "Menus");
    // Under every panel, over the rest of the race screen: what the panel covers steps back.
    gui->fondo_atenuado =
        &E::Caja(menus, "FondoAtenuado", E::kCentro, {0, 0}, {1920, 1080}, kAtenuado)->gameObject();
    gui->fondo_atenuado->SetActive(false);
    ConstruirNeumaticos(menus, *gui);
    ConstruirConduccion(menus, *gui, *raiz.GetComponent<MenuEstrategiaConduccion>());
    ConstruirAjustes(menus, *gui, *raiz.GetComponent<MenuAjustesCoche>());
    ConstruirEstado(menus, *gui, *raiz.GetComponent<MenuEstadoCoche>());
    ConstruirPausa(menus, *gui, *raiz.GetComponent<MenuAbandonarEtapa>());
    ConstruirPanelesInformacion(menus, *gui, *raiz.GetComponent<MensajeCentralInformacion>());
    ConstruirFinal(menus, *gui);
}
