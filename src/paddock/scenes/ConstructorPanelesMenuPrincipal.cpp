#include "scenes/ConstructorPanelesMenuPrincipal.h"

#include <array>
#include <string>
#include <utility>

#include "career/ClaveGuardada.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "race_ui/LogicaPanelInformacion.h"
#include "scenes/Anclas.h"
#include "scenes/EtiquetasTextoJuego.h"
#include "scenes/GestionadorConsejosMenuPrincipal.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "scenes/MenuEdicionNombres.h"
#include "scenes/MenuFinanzas.h"
#include "scenes/MenuListadoClasificacion.h"
#include "scenes/MenuModoJuego.h"
#include "scenes/MenuOpcionesIdioma.h"
#include "scenes/PestanasClasificacion.h"
#include "texts/TextoEscenaMenuPrincipal.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuEditorNombres.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using K = KitMenus;

namespace {
using namespace anclas;

std::string Nombre(const char* base, int k) {
    return base + std::to_string(k);
}
}  // namespace

void ConstructorPanelesMenuPrincipal::Construir(const Contexto& c) {
    ModoJuego(c);
    Clasificacion(c);
    Finanzas(c);
    Idioma(c);
    Nombres(c);
    Informacion(c);
}

GameObject* ConstructorPanelesMenuPrincipal::Superpuesto(const Contexto& c, const char* nombre, float ancho,
                                                         float alto, const std::string* titulo) {
    GameObject* raiz = K::PanelSuperpuesto(c.gui_escena, nombre, {ancho, alto}, "");
    GameObject* panel = raiz->Find("Panel");
    if (titulo) {
        Text* t = K::Texto(panel, "Titulo", "", 40, kArriba, {0, -24}, {ancho - 60, 60},
                           engine::Text::Align::MiddleCenter, K::kResalte);
        t->bold = true;
        c.etiquetas->Poner(t, titulo);
    }
    LogicaEscenaMenuInicio* logica = c.logica;
    engine::Button* cerrar = K::Boton(panel, "BotonCerrarMenus", "", kAbajo, {0, 30}, {300, 80},
                                      [logica] { logica->BotonCerrarMenus(); });
    c.etiquetas->Poner(K::EtiquetaDe(cerrar), &TextoJuego::boton_cerrar);
    K::EtiquetaDe(cerrar)->gameObject().SetActive(true);
    return raiz;
}

void ConstructorPanelesMenuPrincipal::ModoJuego(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "MenuModoJuego", 1760, 820, &TextoJuego::boton_modo_juego);
    c.logica->menu_modo_juego = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = c.lienzo->AddComponent<MenuModoJuego>();
    menu->script_gestionador_coche_menu = c.exposicion;
    menu->script_logica_escena_menu_principal = c.logica;
    menu->script_hud_dinero = c.dinero;
    std::array<Text**, 3> titulos = {&c.textos->guitext_titulo_version_f1,
                                     &c.textos->guitext_titulo_version_lemans,
                                     &c.textos->guitext_titulo_version_f1_2022};
    std::array<Text**, 3> informaciones = {&c.textos->guitext_informacion_version_f1,
                                           &c.textos->guitext_informacion_version_lemans,
                                           &c.textos->guitext_informacion_version_f1_2022};
    for (int i = 0; i < 3; ++i) {
        float x = -560.0f + 560.0f * static_cast<float>(i);
        engine::Button* tarjeta = K::Boton(
            panel, Nombre("BotonModoJuego_", i), "", kCentro, {x, 10}, {520, 560},
            [menu, i] { menu->BotonModoJuego(i); }, K::kBotonOscuro);
        GameObject* o = &tarjeta->gameObject();
        K::Imagen(o, "Icono", "Iconos/Coche_" + std::to_string(i), kArriba, {0, -30}, {180, 180})
            ->raycastTarget = false;
        Text* titulo = K::Texto(o, "Titulo", "", 32, kArriba, {0, -230}, {480, 90},
                                engine::Text::Align::MiddleCenter, K::kResalte);
        titulo->bold = true;
        *titulos[static_cast<std::size_t>(i)] = titulo;
        *informaciones[static_cast<std::size_t>(i)] = K::Texto(o, "Informacion", "", 26, kArriba, {0, -330},
                                                               {480, 150}, engine::Text::Align::UpperCenter);
        menu->botones_modo_juego.push_back(tarjeta);
        menu->cuadros_seleccion_modo.push_back(
            K::Borde(panel, Nombre("CuadroSeleccion_", i), kCentro, {x, 10}, {540, 580}));
        engine::Button* comprar = K::Boton(
            panel, Nombre("BotonDesbloquearCoche_", i), "-", kCentro, {x, -210}, {400, 84},
            [menu, i] { menu->BotonDesbloquearCoche(i); }, K::kResalte, 34);
        menu->botones_comprar_coches.push_back(&comprar->gameObject());
        menu->array_guitext_precio_botones_comprar_coche.push_back(K::EtiquetaDe(comprar));
    }
}

// The table carries its own title and is wider than a panel: it sits on the overlay itself,
// over a frame that holds only the close button. It fills itself each time the panel opens.
// The table carries its own title and is wider than a panel: it sits on the overlay itself,
// over a frame the height of the area under the bar that holds only the close button, just below
// the table. It fills itself each time the panel opens.
void ConstructorPanelesMenuPrincipal::Clasificacion(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "MenuClasificacion", 1760, 970, nullptr);
    c.logica->menu_clasificacion = raiz;
    GameObject* listado = &MenuListadoClasificacion::Construir(raiz)->gameObject();
    listado->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 48};
    raiz->Find("Panel/BotonCerrarMenus")->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 10};
    // The table or the season charts, chosen by the tabs beside the close button.
    PestanasClasificacion::Construir(raiz, listado, *c.etiquetas);
}

// The statement recomputes itself each time the panel opens; its labels follow the language.
void ConstructorPanelesMenuPrincipal::Finanzas(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "MenuFinanzas", 1120, 840, nullptr);
    c.logica->menu_finanzas = raiz;
    GameObject* menu = &MenuFinanzas::Construir(raiz->Find("Panel"))->gameObject();
    menu->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 50};
    TextoEscenaMenuPrincipal& t = *c.textos;
    const std::pair<Text**, const char*> etiquetas[] = {
        {&t.guitext_titulo_ingresos_por_carrera, "guitext_titulo_ingresos_por_carrera"},
        {&t.guitext_dinero_etapa_completada, "guitext_dinero_etapa_completada"},
        {&t.guitext_dinero_objetivo_patrocinador, "guitext_dinero_objetivo_patrocinador"},
        {&t.guitext_dinero_etapa_por_posicion, "guitext_dinero_etapa_por_posicion"},
        {&t.guitext_titulo_gastos_por_carrera, "guitext_titulo_gastos_por_carrera"},
        {&t.guitext_gastos_equipo, "guitext_gastos_equipo"},
        {&t.guitext_gastos_piloto, "guitext_gastos_piloto"},
        {&t.guitext_titulo_balance, "guitext_titulo_balance"},
        {&t.guitext_balance, "guitext_balance"}};
    for (const auto& [etiqueta, nombre] : etiquetas)
        if (GameObject* o = menu->Find(nombre)) *etiqueta = o->GetComponent<Text>();
}

void ConstructorPanelesMenuPrincipal::Idioma(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "MenuOpcionesIdioma", 1000, 520, &TextoJuego::boton_opciones);
    c.logica->menu_opciones_idioma = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = c.lienzo->AddComponent<MenuOpcionesIdioma>();
    menu->script_menu_inicio = c.logica;
    menu->script_texto_escena = c.textos;
    menu->script_etiquetas = c.etiquetas;
    std::array<Text**, 2> etiquetas = {&c.textos->guitext_boton_espanol, &c.textos->guitext_boton_ingles};
    for (int k = 0; k < 2; ++k) {
        float x = -220.0f + 440.0f * static_cast<float>(k);
        engine::Button* b = K::Boton(
            panel, Nombre("BotonSeleccionIdiomas_", k), "-", kCentro, {x, 0}, {360, 120},
            [menu, k] { menu->BotonSeleccionIdiomas(k); }, K::kBoton, 36);
        *etiquetas[static_cast<std::size_t>(k)] = K::EtiquetaDe(b);
        menu->array_bordes_seleccion_idiomas.push_back(
            K::Borde(panel, Nombre("BordeIdioma_", k), kCentro, {x, 0}, {384, 144}));
    }
}

// Twenty rows in two columns: the row's title, then its name (a button that opens the row's
// input field in its place).
void ConstructorPanelesMenuPrincipal::Nombres(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "MenuEdicionNombres", 1800, 900, nullptr);
    c.logica->menu_edicion_nombres = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = c.lienzo->AddComponent<MenuEdicionNombres>();
    auto* textos = c.lienzo->AddComponent<TextoMenuEditorNombres>();
    textos->guitext_titulo = K::Texto(panel, "Titulo", "", 40, kArriba, {0, -24}, {1700, 60},
                                      engine::Text::Align::MiddleCenter, K::kResalte);
    textos->guitext_titulo->bold = true;
    for (int k = 0; k < TextoMenuEditorNombres::numero_filas; ++k) {
        float x = k < 10 ? -440.0f : 440.0f;
        float y = 290.0f - 64.0f * static_cast<float>(k % 10);
        GameObject* fila = K::Panel(panel, Nombre("Fila_", k), kCentro, {x, y}, {860, 58}, "",
                                    Color::FromRgb(255, 255, 255, k % 2 ? 14 : 28));
        textos->array_guitext_filas[static_cast<std::size_t>(k)] =
            K::Texto(fila, "Etiqueta", "", 26, kIzquierda, {20, 0}, {330, 54},
                     engine::Text::Align::MiddleLeft, K::kApagado);
        engine::Button* nombre = K::Boton(
            fila, Nombre("AbrirInputFieldNombre_", k), "-", kDerecha, {-8, 0}, {480, 50},
            [menu, k] { menu->AbrirInputFieldNombre(k); }, K::kBotonOscuro, 26);
        K::EtiquetaDe(nombre)->alignment = engine::Text::Align::MiddleLeft;
        menu->array_nombre.push_back(&nombre->gameObject());
        menu->texto_nombre.push_back(K::EtiquetaDe(nombre));
        Text* campo_texto =
            K::Texto(fila, Nombre("InputFieldNombre_", k), "", 26, kDerecha, {-8, 0}, {480, 50});
        auto* campo = campo_texto->gameObject().AddComponent<engine::InputField>();
        campo->characterLimit = ClaveGuardada::kLongitudMaximaTexto;
        campo->onEndEdit = [menu](const std::string&) { menu->FinalizarEdicionNombre(); };
        auto* fondo_campo = campo_texto->gameObject().AddComponent<engine::Image>();
        fondo_campo->sprite = "UI/Boton";
        fondo_campo->color = Color::FromRgb(248, 250, 252);
        campo_texto->color = K::kEtiquetaBoton;
        campo_texto->gameObject().SetActive(false);
        menu->array_input_field_nombre.push_back(campo);
    }
}

void ConstructorPanelesMenuPrincipal::Informacion(const Contexto& c) {
    GameObject* raiz = Superpuesto(c, "PanelInformacion", 1300, 560, &TextoJuego::titulo_menu_equipo);
    c.logica->panel_informacion = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* info = raiz->AddComponent<LogicaPanelInformacion>();
    info->texto_titulo = panel->Find("Titulo")->GetComponent<Text>();
    info->texto_informacion_escena = K::Texto(panel, "Informacion", "", 32, kCentro, {0, 20}, {1200, 320},
                                              engine::Text::Align::MiddleCenter);
    c.textos->guitext_informacion_menu_principal = info->texto_informacion_escena;
    auto* consejos = c.lienzo->AddComponent<GestionadorConsejosMenuPrincipal>();
    consejos->texto_consejo = info->texto_informacion_escena;
    consejos->panel_informacion = raiz;
    consejos->script_menu_inicio = c.logica;
    c.logica->script_consejos = consejos;
    if (GameObject* mensaje = c.lienzo->engine().FindAny("SonidoEfectoMensaje"))
        consejos->sonido_aparicion_mensaje = mensaje->GetComponent<engine::AudioSource>();
}
