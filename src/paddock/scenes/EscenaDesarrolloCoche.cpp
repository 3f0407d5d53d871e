#include "scenes/EscenaDesarrolloCoche.h"

#include <string>

#include "ads/AdVideo.h"
#include "ads/GestionadorRecompensaVideo.h"
#include "art/IconosCarrera.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/MeshRenderer.h"
#include "race_ui/BarrasEstadoCoche.h"
#include "race_ui/ConstructorMenuAjustesCoche.h"
#include "race_ui/MenuAjustesCoche.h"
#include "scenes/Anclas.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/ExposicionCochesMenu.h"
#include "scenes/HUDDinero.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaDesarrolloCoche.h"
#include "scenes/LogicaIconoAlertaMantenimiento.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MenuMantenimiento.h"
#include "scenes/MenuMejoras.h"
#include "scenes/Utilidades.h"
#include "texts/TextoEscenaDesarrolloCoche.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuMantenimiento.h"
#include "texts/TextoMenuMejoras.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitMenus;
using L = LogicaEscenaDesarrolloCoche;

using namespace anclas;
const Color kElegido = Color::FromRgb(176, 116, 0);

std::string Num(const std::string& base, int k) {
    return base + std::to_string(k);
}

// The showroom of the main menu with the selected car wearing the player's shared body material,
// so a colour change shows at once.
void ConstruirGaraje(engine::Engine& e) {
    ExposicionCochesMenu::Construir(e);
    for (int c = 0; c < 3; ++c)
        if (GameObject* cuerpo = e.Find(Num("Exposicion/Coche_", c) + "/Carroceria"))
            if (auto* malla = cuerpo->GetComponent<engine::MeshRenderer>())
                malla->UseSharedMaterial(ColoresCarroceriaCoches::RutaMaterialPlayer(c));
    // The car sits left of centre, clear of the panel on the right.
    if (GameObject* camara = e.Find("CamaraMenu")) {
        camara->transform().SetPosition({-8.5f, 3.6f, 12.5f});
        camara->transform().LookAt({-1.6f, 0.4f, 0.0f});
    }
}

void ConstruirPanelGaraje(GameObject* gui, L& logica, TextoEscenaDesarrolloCoche& textos,
                          MenuMejoras& mejoras) {
    GameObject* panel = gui->engine().CreateObject("MenuPrincipal", gui);
    panel->AddComponent<engine::RectTransform>()->Stretch(0, 120, 0, 0);
    logica.menu_principal = panel;
    L* l = &logica;
    GameObject* columna = K::Panel(panel, "PanelGaraje", kArribaDerecha, {-40, -30}, {560, 560});
    engine::Button* mejorar =
        K::Boton(columna, "BotonUpgrade", "", kArriba, {0, -30}, {500, 110}, [l] { l->BotonUpgrade(); });
    textos.guitext_boton_mejoras =
        K::Texto(&mejorar->gameObject(), "Titulo", "", 34, kIzquierda, {30, 0}, {300, 60});
    textos.guitext_boton_mejoras->color = K::kEtiquetaBoton;
    logica.guitext_texto_numerico_boton_upgrade = K::Texto(&mejorar->gameObject(), "Total", "", 34, kDerecha,
                                                           {-30, 0}, {150, 60}, Text::Align::MiddleRight);
    logica.guitext_texto_numerico_boton_upgrade->color = K::kEtiquetaBoton;
    mejoras.guitext_texto_numerico_boton_upgrade = logica.guitext_texto_numerico_boton_upgrade;
    textos.guitext_boton_ajustes = K::EtiquetaDe(K::Boton(
        columna, "BotonConfiguracionCoche", "-", kArriba, {0, -160}, {500, 110},
        [l] { l->BotonConfiguracionCoche(); }, K::kBoton, 34));
    engine::Button* mantenimiento = K::Boton(
        columna, "BotonMantenimiento", "-", kArriba, {0, -290}, {500, 110}, [l] { l->BotonMantenimiento(); },
        K::kBoton, 34);
    textos.guitext_boton_mantenimiento = K::EtiquetaDe(mantenimiento);
    logica.script_icono_mantenimiento = LogicaIconoAlertaMantenimiento::Colocar(&mantenimiento->gameObject());
    K::Boton(
        columna, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, kAbajo, {0, 30}, {500, 90},
        [l] { l->BotonMenuPrincipal(); }, K::kBotonOscuro, 32);

    // The colour arrows under the car.
    K::Boton(
        panel, "BotonCambioColorIzquierda", "<", kAbajo, {-420, 60}, {120, 120},
        [l] { l->BotonCambioColorIzquierda(); }, K::kBoton, 60);
    K::Boton(
        panel, "BotonCambioColorDerecha", ">", kAbajo, {-100, 60}, {120, 120},
        [l] { l->BotonCambioColorDerecha(); }, K::kBoton, 60);
}

void BotonCerrar(GameObject* panel, L& logica) {
    L* l = &logica;
    K::Boton(panel, "BotonCerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 30}, {300, 80},
             [l] { l->BotonCerrarPaneles(); });
}

void ConstruirAjustes(GameObject* gui, L& logica) {
    GameObject* raiz = K::PanelSuperpuesto(gui, "MenuAjustesCoche", {1300, 720}, "");
    logica.menu_ajustes = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = logica.gameObject().AddComponent<MenuAjustesCoche>();
    ConstructorMenuAjustesCoche::Construir(panel, *menu);
    menu->escena_carrera = false;
    logica.script_menu_ajustes_coche = menu;
    BotonCerrar(panel, logica);
}

// The four status bars with their titles and figures.
BarrasEstadoCoche* ConstruirBarras(GameObject* panel, TextoEscenaDesarrolloCoche& textos) {
    GameObject* caja = K::Panel(panel, "BarrasEstadoCoche", kArribaIzquierda, {30, -90}, {600, 560});
    auto* barras = caja->AddComponent<BarrasEstadoCoche>();
    Text** titulos[4] = {&textos.guitext_prestaciones_velocidad_maxima,
                         &textos.guitext_prestaciones_aceleracion, &textos.guitext_prestaciones_agarre,
                         &textos.guitext_prestaciones_frenada};
    for (int p = 0; p < 4; ++p) {
        auto ps = static_cast<std::size_t>(p);
        float y = 180.0f - 120.0f * static_cast<float>(p);
        *titulos[p] = K::Texto(caja, Num("Titulo_", p), "", 28, kCentro, {-90, y + 30}, {340, 40});
        barras->array_texto_hud_numerico_barras_estado[ps] =
            K::Texto(caja, Num("Cifra_", p), "", 28, kCentro, {150, y + 30}, {220, 40},
                     Text::Align::MiddleRight, K::kResalte);
        engine::Image* fondo = K::Imagen(caja, Num("FondoBarra_", p), "", kCentro, {0, y - 14}, {520, 26},
                                         Color::FromRgb(40, 46, 60));
        if (p == 0) barras->fondo_barra_velocidad_maxima_coche = fondo->GetComponent<engine::RectTransform>();
        barras->array_barras_mejoras[ps] = K::Imagen(caja, Num("BarraMejora_", p), "", kCentro,
                                                     {-260, y - 14}, {0, 26}, Color::FromRgb(70, 200, 110))
                                               ->GetComponent<engine::RectTransform>();
        barras->array_barras_prestaciones[ps] =
            K::Imagen(caja, Num("BarraPrestacion_", p), "", kCentro, {-260, y - 14}, {0, 26}, K::kResalte)
                ->GetComponent<engine::RectTransform>();
    }
    return barras;
}

void ConstruirCategoria(GameObject* panel, MenuMejoras& menu, TextoMenuMejoras& textos, int i) {
    auto is = static_cast<std::size_t>(i);
    MenuMejoras* m = &menu;
    float y = 250.0f - 74.0f * static_cast<float>(i);
    engine::Button* b = K::Boton(
        panel, Num("BotonActivarPanelCentral_", i), "", kCentro, {-30, y}, {420, 64},
        [m, i] { m->BotonActivarPanelCentral(i); }, K::kBotonOscuro);
    menu.array_botones_activar_panel_central[is] = b->GetComponent<engine::Image>();
    textos.array_guitext_categorias[is] =
        K::Texto(&b->gameObject(), "Nombre", "", 28, kIzquierda, {20, 0}, {280, 50});
    menu.array_textos_niveles_mejoras[is] =
        K::Texto(&b->gameObject(), "Nivel", "", 28, kDerecha, {-20, 0}, {110, 50}, Text::Align::MiddleRight);
    menu.array_flechas_panel_activo[is] = &K::Texto(panel, Num("Flecha_", i), ">", 44, kCentro, {210, y},
                                                    {40, 64}, Text::Align::MiddleCenter, K::kResalte)
                                               ->gameObject();

    // The central panel of the category: its badge, name, level and the buy button with its price.
    GameObject* central =
        K::Panel(panel, Num("PanelCentral_", i), kArribaDerecha, {-30, -90}, {620, 560}, "");
    menu.array_paneles_centrales[is] = central;
    GameObject* icono =
        &K::Imagen(central, "Icono", "UI/Circulo", kArriba, {0, -40}, {180, 180}, kElegido)->gameObject();
    K::Texto(icono, "Numero", std::to_string(i + 1), 80, kCentro, {0, 0}, {180, 180},
             Text::Align::MiddleCenter)
        ->bold = true;
    menu.array_iconos_mejoras[is] = icono;
    engine::Button* comprar = K::Boton(
        central, Num("BotonComprarMejora_", i), "-", kAbajo, {0, 40}, {420, 100},
        [m, i] { m->BotonComprarMejora(i); }, Color::FromRgb(70, 200, 110), 40);
    menu.array_botones_comprar[is] = &comprar->gameObject();
    menu.array_textos_botones_mejora[is] = K::EtiquetaDe(comprar);
}

void ConstruirMejoras(GameObject* gui, L& logica, TextoEscenaDesarrolloCoche& textos, MenuMejoras& menu) {
    GameObject* raiz = K::PanelSuperpuesto(gui, "MenuMejoras", {1800, 900}, TextoJuego::boton_mejoras);
    logica.menu_mejoras = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* nombres = logica.gameObject().AddComponent<TextoMenuMejoras>();
    menu.script_barras_estado_coche = ConstruirBarras(panel, textos);
    for (int i = 0; i < MenuMejoras::kCategorias; ++i) ConstruirCategoria(panel, menu, *nombres, i);
    // Over the central panels, which are shown one at a time.
    menu.guitext_texto_nivel_mejora_panel_central =
        K::Texto(panel, "NivelMejoraPanelCentral", "", 90, kArribaDerecha, {-30, -330}, {620, 120},
                 Text::Align::MiddleCenter, K::kResalte);
    menu.guitext_texto_nivel_mejora_panel_central->bold = true;
    K::Texto(panel, "MaximoMejoraPanelCentral", "/12", 40, kArribaDerecha, {-30, -440}, {620, 50},
             Text::Align::MiddleCenter);
    auto* dinero = panel->AddComponent<HUDDinero>();
    dinero->guitext_dinero = K::Texto(panel, "DineroMenuMejoras", "", 40, kArribaDerecha, {-40, -24},
                                      {500, 50}, Text::Align::MiddleRight);
    menu.script_hud_dinero_menu_mejoras = dinero;
    menu.color_boton_panel_activado = kElegido;
    menu.color_boton_panel_desactivado = K::kBotonOscuro;
    BotonCerrar(panel, logica);
}

void ConstruirFilaMantenimiento(GameObject* panel, MenuMantenimiento& menu, int i) {
    static const std::string* const kNombres[MenuMantenimiento::kElementos] = {
        &TextoJuego::boton_activar_panel_motor,        &TextoJuego::boton_activar_panel_transmision,
        &TextoJuego::boton_activar_panel_suspension,   &TextoJuego::boton_activar_panel_frenos,
        &TextoJuego::boton_activar_panel_aerodinamica, &TextoJuego::boton_activar_panel_energia};
    GameObject** grupos[MenuMantenimiento::kElementos] = {
        &menu.grupo_celdas_motor,  &menu.grupo_celdas_transmision,  &menu.grupo_celdas_suspension,
        &menu.grupo_celdas_frenos, &menu.grupo_celdas_aerodinamica, &menu.grupo_celdas_sistema_electrico};
    float y = 200.0f - 86.0f * static_cast<float>(i);
    K::Texto(panel, Num("Elemento_", i), *kNombres[i], 28, kCentro, {-560, y}, {300, 60});
    GameObject* grupo = panel->engine().CreateObject(Num("Celdas_", i), panel);
    grupo->AddComponent<engine::RectTransform>();
    for (int k = 0; k < MenuMantenimiento::kCeldas; ++k)
        K::Imagen(grupo, Num("Celda_", k), "", kCentro, {-300.0f + 52.0f * static_cast<float>(k), y},
                  {44, 56});
    *grupos[i] = grupo;
    MenuMantenimiento* m = &menu;
    engine::Button* reparar = K::Boton(
        panel, Num("BotonRealizarReparacion_", i), "", kCentro, {480, y}, {340, 70},
        [m, i] { m->BotonRealizarReparacion(i); }, Color::FromRgb(70, 200, 110));
    K::Texto(&reparar->gameObject(), "Titulo", TextoJuego::boton_reparar, 28, kIzquierda, {20, 0}, {160, 50})
        ->color = K::kEtiquetaBoton;
    menu.array_texto_botones_reparar[static_cast<std::size_t>(i)] = K::Texto(
        &reparar->gameObject(), "Coste", "", 28, kDerecha, {-20, 0}, {160, 50}, Text::Align::MiddleRight);
    menu.array_texto_botones_reparar[static_cast<std::size_t>(i)]->color = K::kEtiquetaBoton;
    menu.array_botones_reparar[static_cast<std::size_t>(i)] = reparar;
}

void ConstruirMantenimiento(GameObject* gui, L& logica, HUDDinero* dinero_barra) {
    GameObject* raiz =
        K::PanelSuperpuesto(gui, "MenuMantenimiento", {1600, 860}, TextoJuego::boton_mantenimiento);
    logica.menu_mantenimiento = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = panel->AddComponent<MenuMantenimiento>();
    auto* textos = panel->AddComponent<TextoMenuMantenimiento>();
    for (int i = 0; i < MenuMantenimiento::kElementos; ++i) ConstruirFilaMantenimiento(panel, *menu, i);
    menu->icono_coche = K::Imagen(panel, "IconoCoche", "", kArribaIzquierda, {40, -30}, {110, 110});
    for (int c = 0; c < 3; ++c)
        menu->array_texturas_icono_coche[static_cast<std::size_t>(c)] = Num("Iconos/Coche_", c);
    textos->guitext_info_detallada_mantenimiento_del_vehiculo = K::Texto(
        panel, "InfoMantenimiento", "", 26, kArriba, {0, -100}, {900, 80}, Text::Align::MiddleCenter);
    textos->guitext_prestaciones_rendimiento =
        K::Texto(panel, "TituloRendimiento", "", 30, kAbajo, {-600, 40}, {300, 80});
    menu->guitext_valor_rendimiento_menu_mantenimiento =
        K::Texto(panel, "ValorRendimiento", "", 34, kAbajo, {-360, 40}, {240, 80}, Text::Align::MiddleLeft,
                 K::kResalte);
    auto* dinero = panel->AddComponent<HUDDinero>();
    dinero->guitext_dinero = K::Texto(panel, "DineroMenuMantenimiento", "", 40, kArribaDerecha, {-40, -24},
                                      {500, 50}, Text::Align::MiddleRight);
    menu->script_hud_dinero_barra_superior = dinero_barra;
    menu->script_icono_mantenimiento = logica.script_icono_mantenimiento;
    menu->script_hud_dinero_menu_mantenimiento = dinero;
    // The rewarded video: a short reel, then the maintenance reward (the purchase sound and a fresh
    // look at the states; nothing is repaired or paid). Clicks play before the reel starts.
    engine::AudioSource* pulsacion = nullptr;
    engine::Button* video = K::Boton(
        panel, "BotonVerVideo", "VIDEO", kAbajoDerecha, {-40, 30}, {220, 80},
        [pulsacion]() mutable {
            if (!pulsacion) pulsacion = CambioEscenaMenu::BuscarPulsacion();
            Utilidades::ActivarSonido(pulsacion);
        },
        K::kResalte);
    auto* recompensa = video->gameObject().AddComponent<GestionadorRecompensaVideo>();
    recompensa->recompensa_mantenimiento = true;
    recompensa->script_gestionador_panel_mantenimiento = {
        [menu] { Utilidades::ActivarSonido(menu->sonido_reparar); },
        [menu] { menu->ActualizarMenuMantenimiento(); }};
    video->AddListener([recompensa] { recompensa->BotonVerVideo(); });
    BotonCerrar(panel, logica);
}
}  // namespace

void EscenaDesarrolloCoche::Construir(engine::Engine& e) {
    IconosCarrera::Registrar();
    AdVideo::Construir(e);  // before the video button, which looks it up when created
    ConstruirGaraje(e);
    MarcoEscenaMenu::Opciones opciones;
    opciones.titulo = TextoJuego::boton_desarrollo_coche;
    opciones.fondo = false;
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, opciones);
    GameObject* control = e.CreateObject("LogicaEscenaDesarrolloCoche");
    auto* logica = control->AddComponent<LogicaEscenaDesarrolloCoche>();
    auto* textos = control->AddComponent<TextoEscenaDesarrolloCoche>();
    auto* mejoras = control->AddComponent<MenuMejoras>();
    mejoras->script_hud_dinero_barra_superior = marco.hud_dinero;
    logica->script_menu_mejoras = mejoras;
    logica->barra_superior = marco.barra;
    ConstruirPanelGaraje(marco.gui_escena, *logica, *textos, *mejoras);
    ConstruirAjustes(marco.gui_escena, *logica);
    ConstruirMejoras(marco.gui_escena, *logica, *textos, *mejoras);
    ConstruirMantenimiento(marco.gui_escena, *logica, marco.hud_dinero);
    MarcoEscenaMenu::AsignarTeclas({"GUIEscena/MenuAjustesCoche/Panel/BotonCerrarPaneles",
                                    "GUIEscena/MenuMejoras/Panel/BotonCerrarPaneles",
                                    "GUIEscena/MenuMantenimiento/Panel/BotonCerrarPaneles"},
                                   {});
}
