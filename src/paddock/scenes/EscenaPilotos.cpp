#include "scenes/EscenaPilotos.h"

#include <array>
#include <string>

#include "career/DatosPilotos.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/Anclas.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/LogicaEscenaMenuContratacion.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/RetratosPilotos.h"
#include "texts/TextoEscenaPilotos.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using K = KitMenus;
using L = LogicaEscenaMenuContratacion;

namespace {
using namespace anclas;
constexpr float kAltoFila = 50;
constexpr float kXValor = 400;
const Color kFondoBarra = Color::FromRgb(255, 255, 255, 40);

float YPersonalidad(int p) {
    return -290.0f - kAltoFila * static_cast<float>(p);
}
float YHabilidad(int k) {
    return -290.0f - kAltoFila * (5.5f + static_cast<float>(k));
}

// One driver's column: portrait, name and salary, the five personality bars and the four skills.
// Returns the background of the first bar (its width sets the bar scale).
engine::RectTransform* Columna(GameObject* padre, L::VistaPiloto& vista,
                               EtiquetasParametrosPiloto& etiquetas) {
    vista.icono = K::Imagen(padre, "Retrato", "", kArribaIzquierda, {30, -30}, {230, 230});
    vista.icono->raycastTarget = false;
    vista.nombre = K::Texto(padre, "Nombre", "", 40, kArribaIzquierda, {290, -50}, {560, 70},
                            Text::Align::MiddleLeft, K::kResalte);
    vista.nombre->bold = true;
    vista.guitext_valor_sueldo =
        K::Texto(padre, "ValorSueldo", "", 34, kArribaIzquierda, {290, -180}, {560, 60});
    Text** personalidad[] = {&etiquetas.guitext_carisma, &etiquetas.guitext_agresividad,
                             &etiquetas.guitext_experiencia, &etiquetas.guitext_motivacion,
                             &etiquetas.guitext_adelantamiento};
    engine::RectTransform* primer_fondo = nullptr;
    for (int p = 0; p < L::numero_personalidades; ++p) {
        const std::string n = std::to_string(p);
        *personalidad[p] = K::Texto(padre, "TituloPersonalidad_" + n, "", 28, kArribaIzquierda,
                                    {30, YPersonalidad(p)}, {360, kAltoFila});
        auto* fondo = K::Imagen(padre, "FondoBarra_" + n, "", kArribaIzquierda,
                                {kXValor, YPersonalidad(p) - 14}, {440, 28}, kFondoBarra);
        auto* barra = K::Imagen(padre, "BarraPersonalidad_" + n, "", kArribaIzquierda,
                                {kXValor, YPersonalidad(p) - 14}, {0, 28}, K::kResalte);
        fondo->raycastTarget = barra->raycastTarget = false;
        vista.barras_personalidad[static_cast<std::size_t>(p)] = barra->GetComponent<engine::RectTransform>();
        if (p == 0) primer_fondo = fondo->GetComponent<engine::RectTransform>();
    }
    Text** habilidades[] = {&etiquetas.guitext_rendimiento_del_motor, &etiquetas.guitext_toma_curvas,
                            &etiquetas.guitext_desgaste_neumaticos, &etiquetas.guitext_integridad_vehiculo};
    for (int k = 0; k < L::numero_habilidades; ++k) {
        const std::string n = std::to_string(k);
        *habilidades[k] = K::Texto(padre, "TituloHabilidad_" + n, "", 28, kArribaIzquierda,
                                   {30, YHabilidad(k)}, {360, kAltoFila});
        vista.guitext_habilidades[static_cast<std::size_t>(k)] =
            K::Texto(padre, "ValorHabilidad_" + n, "", 32, kArribaIzquierda, {kXValor, YHabilidad(k)},
                     {120, kAltoFila}, Text::Align::MiddleLeft, K::kResalte);
    }
    return primer_fondo;
}

void PantallaPrincipal(GameObject* gui_escena, L* l, TextoEscenaPilotos* t,
                       const MarcoEscenaMenu::Piezas& marco) {
    GameObject* barra = marco.barra;
    LogicaBarraSuperiorMenus* logica_barra = marco.logica_barra;
    GameObject* panel = K::Panel(gui_escena, "Panel", kCentro, {0, 0}, {1900, 950}, "", K::kFondoPagina);
    l->gui_principal = panel;
    l->barra_superior = barra;
    GameObject* columna = K::Panel(panel, "PilotoActual", kArribaIzquierda, {20, -20}, {1180, 910});
    l->fondo_muestra_barra_personalidad = Columna(
        columna, l->piloto_actual, t->array_paneles_parametros[TextoEscenaPilotos::panel_piloto_actual]);
    t->guitext_sueldo = K::Texto(columna, "TituloSueldo", "", 28, kArribaIzquierda, {290, -130}, {560, 50},
                                 Text::Align::MiddleLeft, K::kApagado);
    for (int k = 0; k < L::numero_habilidades; ++k) {
        const std::string n = std::to_string(k);
        const float y = YHabilidad(k) - 4;
        GameObject* boton = &K::Boton(
                                 columna, "AplicarMejoraHabilidad_" + n, "+", kArribaIzquierda, {560, y},
                                 {120, 48}, [l, k] { l->AplicarMejoraHabilidad(k); }, K::kResalte, 36)
                                 ->gameObject();
        l->array_paneles_boton[static_cast<std::size_t>(k)] = boton;
        Text* maximo = K::Texto(columna, "NivelMaximo_" + n, "", 28, kArribaIzquierda, {560, y}, {400, 48},
                                Text::Align::MiddleLeft, Color::FromRgb(60, 200, 110));
        t->array_guitext_nivel_maximo_alcanzado[static_cast<std::size_t>(k)] = maximo;
        l->array_paneles_nivel_maximo_alcanzado[static_cast<std::size_t>(k)] = &maximo->gameObject();
    }
    GameObject* experiencia = K::Panel(panel, "Experiencia", kArribaIzquierda, {1220, -20}, {660, 520});
    l->guitext_experiencia_disponible =
        K::Texto(experiencia, "ExperienciaDisponible", "", 72, kArriba, {0, -60}, {600, 220},
                 Text::Align::MiddleCenter, K::kResalte);
    l->guitext_experiencia_disponible->bold = true;
    l->flechas_upgrade =
        &K::Texto(experiencia, "FlechasUpgrade", "\u25B2 \u25B2 \u25B2", 48, kArriba, {0, -300}, {600, 80},
                  Text::Align::MiddleCenter, Color::FromRgb(60, 200, 110))
             ->gameObject();
    K::Boton(
        panel, "AbrirMenuContratacion", TextoJuego::boton_contratar, kArribaIzquierda, {1220, -570},
        {660, 110}, [l] { l->AbrirMenuContratacion(); }, K::kResalte, 40);
    K::Boton(panel, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, kArribaIzquierda, {1220, -820},
             {660, 90}, [logica_barra] { logica_barra->CodigoBotonMenuPrincipal(); });
}

void MenuContratacion(GameObject* lienzo, L* l, TextoEscenaPilotos* t) {
    GameObject* menu = engine::Engine::Get().CreateObject("MenuContratacion", lienzo);
    menu->AddComponent<engine::RectTransform>()->Stretch();
    l->gui_menu_contratacion = menu;
    // Opaque, so the backdrop's band and gold line pass under the columns and not through them.
    GameObject* actual =
        K::Panel(menu, "PilotoActual", kArribaIzquierda, {30, -30}, {915, 900}, "", K::kFondoPagina);
    l->fondo_muestra_barra_personalidad_contratacion =
        Columna(actual, l->piloto_actual_contratacion,
                t->array_paneles_parametros[TextoEscenaPilotos::panel_contratacion_actual]);
    t->guitext_titulo_piloto_actual = K::Texto(actual, "TituloPilotoActual", "", 30, kArribaIzquierda,
                                               {290, -120}, {560, 50}, Text::Align::MiddleLeft, K::kApagado);
    GameObject* disponible =
        K::Panel(menu, "PilotoDisponible", kArribaIzquierda, {975, -30}, {915, 900}, "", K::kFondoPagina);
    Columna(disponible, l->piloto_disponible_contratacion,
            t->array_paneles_parametros[TextoEscenaPilotos::panel_contratacion_candidato]);
    l->guitext_indicador_indice_piloto =
        K::Texto(disponible, "IndicadorIndicePiloto", "", 30, kArribaIzquierda, {290, -120}, {200, 50},
                 Text::Align::MiddleLeft, K::kApagado);
    K::Boton(
        disponible, "BotonIzquierdaPiloto", "<", kArribaIzquierda, {620, -110}, {110, 70},
        [l] { l->BotonIzquierdaPiloto(); }, K::kBotonOscuro, 40);
    K::Boton(
        disponible, "BotonDerechaPiloto", ">", kArribaIzquierda, {760, -110}, {110, 70},
        [l] { l->BotonDerechaPiloto(); }, K::kBotonOscuro, 40);
    K::Texto(disponible, "TituloCoste", TextoJuego::titulo_coste_contratacion, 30, kArribaIzquierda,
             {30, -800}, {360, 70}, Text::Align::MiddleLeft, K::kApagado);
    l->guitext_valor_coste_contratacion_piloto =
        K::Texto(disponible, "ValorCosteContratacion", "", 36, kArribaIzquierda, {kXValor, -800}, {200, 70});
    engine::Button* reemplazar = K::Boton(
        disponible, "AbrirPanelValidacion", "-", kArribaIzquierda, {600, -795}, {280, 80},
        [l] { l->AbrirPanelValidacion(); }, K::kResalte);
    l->boton_reemplazar = &reemplazar->gameObject();
    t->guitext_boton_reemplazar = K::EtiquetaDe(reemplazar);
    K::Boton(
        menu, "CerrarMenuContratacion", TextoJuego::boton_cerrar, kAbajo, {0, 40}, {400, 80},
        [l] { l->CerrarMenuContratacion(); }, K::kBotonOscuro);
    menu->SetActive(false);
}

void PanelValidacion(GameObject* lienzo, L* l, TextoEscenaPilotos* t) {
    GameObject* validacion =
        K::PanelSuperpuesto(lienzo, "PanelValidacion", {900, 420}, TextoJuego::boton_contratar);
    GameObject* panel = validacion->Find("Panel");
    l->gui_panel_validacion = validacion;
    l->guitext_resumen_panel_validacion =
        K::Texto(panel, "Resumen", "", 34, kCentro, {0, 40}, {820, 130}, Text::Align::MiddleCenter);
    engine::Button* aceptar = K::Boton(
        panel, "BotonAceptar", "-", kAbajo, {-200, 50}, {340, 90}, [l] { l->BotonAceptar(); }, K::kResalte);
    engine::Button* cancelar = K::Boton(
        panel, "BotonCancelar", "-", kAbajo, {200, 50}, {340, 90}, [l] { l->BotonCancelar(); },
        K::kBotonOscuro);
    t->guitext_boton_aceptar = K::EtiquetaDe(aceptar);
    t->guitext_boton_cancelar = K::EtiquetaDe(cancelar);
}
}  // namespace

void EscenaPilotos::Construir(engine::Engine& e) {
    RetratosPilotos::Registrar();
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::titulo_piloto});
    auto* l = marco.lienzo->AddComponent<LogicaEscenaMenuContratacion>();
    auto* t = marco.lienzo->AddComponent<TextoEscenaPilotos>();
    l->script_hud_dinero_barra_superior = marco.hud_dinero;
    for (int p = 0; p < DatosPilotos::numero_pilotos_player; ++p)
        l->array_iconos_pilotos.push_back(RetratosPilotos::Ruta(p));
    PantallaPrincipal(marco.gui_escena, l, t, marco);
    MenuContratacion(marco.lienzo, l, t);
    PanelValidacion(marco.lienzo, l, t);
    MarcoEscenaMenu::AsignarTeclas(
        {"PanelValidacion/Panel/BotonCancelar", "MenuContratacion/CerrarMenuContratacion"},
        {"PanelValidacion/Panel/BotonAceptar", "GUIEscena/Panel/BotonMenuPrincipal"});
}
