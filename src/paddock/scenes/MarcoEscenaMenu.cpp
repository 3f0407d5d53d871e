#include "scenes/MarcoEscenaMenu.h"

#include <array>

#include "art/KitInterfaz.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/KeyBindings.h"
#include "platform/SoundLibrary.h"
#include "scenes/Anclas.h"
#include "scenes/HUDDinero.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/MenuTutorial.h"
#include "scenes/MusicaFondo.h"
#include "texts/TextoBarraSuperior.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuTienda.h"
#include "texts/TextoMenuTutorial.h"

using engine::Color;
using engine::GameObject;
using K = KitMenus;

namespace {
using namespace anclas;
constexpr float kAltoBarra = 110.0f;

void Fondo(GameObject* lienzo) {
    GameObject* fondo = lienzo->engine().CreateObject("Fondo", lienzo);
    fondo->AddComponent<engine::RectTransform>()->Stretch();
    auto* img = fondo->AddComponent<engine::Image>();
    img->color = Color::FromRgb(16, 24, 38);
    img->raycastTarget = false;
    // A lighter band across the middle of the area under the bar keeps the flat backdrop from
    // looking empty.
    const float centro = -kAltoBarra / 2;
    K::Imagen(fondo, "Franja", "", {0.5f, 0.5f}, {0, centro}, {1920, 560}, Color::FromRgb(28, 42, 64))
        ->raycastTarget = false;
    K::Imagen(fondo, "Linea", "", {0.5f, 0.5f}, {0, centro - 283}, {1920, 6},
              Color::FromRgb(255, 206, 48, 160))
        ->raycastTarget = false;
}
}  // namespace

MarcoEscenaMenu::Piezas MarcoEscenaMenu::Construir(engine::Engine& e, const Opciones& opciones) {
    Piezas piezas;
    piezas.lienzo = KitInterfaz::Lienzo(e, kLienzo);
    if (opciones.fondo) Fondo(piezas.lienzo);
    piezas.gui_escena = e.CreateObject("GUIEscena", piezas.lienzo);
    piezas.gui_escena->AddComponent<engine::RectTransform>()->Stretch(0, 0, 0, kAltoBarra);
    ConstruirBarra(piezas.lienzo, opciones, piezas);
    ConstruirTutorial(piezas.lienzo, piezas);
    ConstruirTienda(piezas.lienzo, piezas);
    ConstruirSonidos(e);
    ConstruirMusica(e);
    return piezas;
}

void MarcoEscenaMenu::ConstruirBarra(GameObject* lienzo, const Opciones& opciones, Piezas& piezas) {
    auto* logica = lienzo->AddComponent<LogicaBarraSuperiorMenus>();
    auto* textos = lienzo->AddComponent<TextoBarraSuperior>();
    piezas.logica_barra = logica;
    GameObject* barra = K::Panel(lienzo, "GUIBarraSuperior", kArriba, {0, 0}, {1920, kAltoBarra}, "",
                                 Color::FromRgb(10, 14, 22, 230));
    barra->GetComponent<engine::Image>()->sprite.clear();
    // Across the whole width, so its end buttons stay on screen in a wide window or a larger interface.
    auto* rt_barra = barra->GetComponent<engine::RectTransform>();
    rt_barra->anchorMin = {0, 1};
    rt_barra->anchorMax = {1, 1};
    rt_barra->sizeDelta = {0, kAltoBarra};
    piezas.barra = barra;
    logica->gui_barra_superior = barra;
    if (opciones.atras_y_menu) {
        logica->boton_atras = K::Boton(barra, "CodigoBotonAtras", TextoJuego::boton_atras, kArribaIzquierda,
                                       {24, -17}, {220, 76}, [logica] { logica->CodigoBotonAtras(); });
        logica->boton_home = K::Boton(
            barra, "CodigoBotonMenuPrincipal", TextoJuego::boton_menu_principal, kArribaIzquierda, {264, -17},
            {330, 76}, [logica] { logica->CodigoBotonMenuPrincipal(); }, K::kBotonOscuro);
        textos->guitext_boton_atras = K::EtiquetaDe(logica->boton_atras);
        textos->guitext_boton_menu_principal = K::EtiquetaDe(logica->boton_home);
    }
    piezas.titulo = K::Texto(barra, "TituloEscena", opciones.titulo, 44, kArriba, {0, -17}, {900, 76},
                             engine::Text::Align::MiddleCenter, K::kResalte);
    piezas.titulo->bold = true;

    K::Boton(
        barra, "BotonTutorial", "?", kArribaDerecha, {-120, -17}, {76, 76},
        [logica] { logica->BotonTutorial(); }, K::kBotonOscuro, 44);
    engine::Button* tienda = K::Boton(
        barra, "CodigoBotonTienda", "$", kArribaDerecha, {-24, -17}, {76, 76},
        [logica] { logica->CodigoBotonTienda(); }, K::kResalte, 44);
    logica->boton_tienda = &tienda->gameObject();

    engine::Text* cifra = K::Texto(barra, "HUDDinero", "", 40, kArribaDerecha, {-216, -17}, {420, 76},
                                   engine::Text::Align::MiddleRight);
    cifra->bold = true;
    piezas.hud_dinero = cifra->gameObject().AddComponent<HUDDinero>();
    piezas.hud_dinero->guitext_dinero = cifra;
    piezas.hud_dinero->color_normal = K::kTexto;
}

void MarcoEscenaMenu::ConstruirTutorial(GameObject* lienzo, Piezas& piezas) {
    GameObject* tutorial = K::PanelSuperpuesto(lienzo, "GUITutorial", {1500, 820}, "");
    GameObject* panel = tutorial->Find("Panel");
    piezas.gui_tutorial = tutorial;
    piezas.logica_barra->gui_tutorial = tutorial;
    auto* menu = lienzo->AddComponent<MenuTutorial>();
    auto* textos = lienzo->AddComponent<TextoMenuTutorial>();
    std::array<engine::Text**, 5> etiquetas = {
        &textos->guitext_boton_neumaticos_menu_tutorial, &textos->guitext_boton_ajustes_menu_tutorial,
        &textos->guitext_boton_pilotos_menu_tutorial, &textos->guitext_boton_mejoras_menu_tutorial,
        &textos->guitext_boton_mantenimiento_menu_tutorial};
    std::array<engine::Text**, 5> paginas = {
        &textos->guitext_tutorial_neumaticos, &textos->guitext_tutorial_ajustes,
        &textos->guitext_tutorial_piloto, &textos->guitext_tutorial_mejoras,
        &textos->guitext_tutorial_mantenimiento};
    for (int k = 0; k < 5; ++k) {
        engine::Button* b = K::Boton(
            panel, "BotonAbrirPanel_" + std::to_string(k), "-", kArribaIzquierda,
            {40.0f + 290.0f * static_cast<float>(k), -40}, {270, 76}, [menu, k] { menu->BotonAbrirPanel(k); },
            K::kBotonOscuro, K::kLetraMinima);
        menu->array_botones_abrir_paneles.push_back(b->GetComponent<engine::Image>());
        menu->array_textos_botones_abrir_paneles.push_back(K::EtiquetaDe(b));
        *etiquetas[static_cast<std::size_t>(k)] = K::EtiquetaDe(b);
        GameObject* pagina = K::Panel(panel, "Pagina_" + std::to_string(k), kArriba, {0, -150}, {1420, 530},
                                      "", Color::FromRgb(255, 255, 255, 16));
        *paginas[static_cast<std::size_t>(k)] = K::Texto(pagina, "Texto", "", 30, kCentro, {0, 0},
                                                         {1340, 490}, engine::Text::Align::MiddleCenter);
        pagina->SetActive(k == 0);
        menu->array_paneles_tutorial.push_back(pagina);
    }
    LogicaBarraSuperiorMenus* logica = piezas.logica_barra;
    K::Boton(panel, "CodigoBotonCerrar", TextoJuego::boton_cerrar, kAbajo, {0, 36}, {300, 80},
             [logica] { logica->CodigoBotonCerrar(); });
}

// The game sells nothing for real money: the shop says so, and tells where the money comes from
// and which rewarded reels there are.
void MarcoEscenaMenu::ConstruirTienda(GameObject* lienzo, Piezas& piezas) {
    GameObject* tienda = K::PanelSuperpuesto(lienzo, "MenuTienda", {1640, 860}, "");
    GameObject* panel = tienda->Find("Panel");
    piezas.menu_tienda = tienda;
    piezas.logica_barra->menu_tienda = tienda;
    auto* textos = panel->AddComponent<TextoMenuTienda>();
    K::Imagen(panel, "Moneda", "UI/Circulo", kArribaIzquierda, {50, -30}, {100, 100}, K::kResalte)
        ->raycastTarget = false;
    K::Texto(panel, "Simbolo", "$", 64, kArribaIzquierda, {50, -30}, {100, 100},
             engine::Text::Align::MiddleCenter, K::kEtiquetaBoton)
        ->bold = true;
    textos->guitext_titulo = K::Texto(panel, "Titulo", "", 44, kArriba, {0, -44}, {900, 64},
                                      engine::Text::Align::MiddleCenter, K::kResalte);
    textos->guitext_titulo->bold = true;
    textos->guitext_sin_dinero_real = K::Texto(panel, "SinDineroReal", "", 30, kArriba, {0, -140}, {1540, 60},
                                               engine::Text::Align::MiddleCenter);
    textos->guitext_sin_dinero_real->bold = true;
    textos->guitext_como_ganar_dinero = K::Texto(panel, "ComoGanarDinero", "", 30, kArriba, {0, -230},
                                                 {1500, 200}, engine::Text::Align::UpperLeft);
    textos->guitext_videos_recompensa = K::Texto(panel, "VideosRecompensa", "", 30, kArriba, {0, -440},
                                                 {1500, 200}, engine::Text::Align::UpperLeft);
    LogicaBarraSuperiorMenus* logica = piezas.logica_barra;
    textos->guitext_boton_cerrar =
        K::EtiquetaDe(K::Boton(panel, "CodigoBotonCerrar", TextoJuego::boton_cerrar, kAbajo, {0, 36},
                               {300, 80}, [logica] { logica->CodigoBotonCerrar(); }));
}

void MarcoEscenaMenu::ConstruirSonidos(engine::Engine& e) {
    GameObject* sonidos = e.CreateObject("Sonidos");
    const std::array<std::pair<const char*, const char*>, 4> fuentes = {{
        {"SonidoPulsacion", engine::SoundLibrary::kClick},
        {"SonidoContratar", engine::SoundLibrary::kCashRegister},
        {"SonidoComprarMejora", engine::SoundLibrary::kPurchase},
        {"SonidoEfectoMensaje", engine::SoundLibrary::kMessage},
    }};
    for (const auto& [nombre, clip] : fuentes)
        e.CreateObject(nombre, sonidos)->AddComponent<engine::AudioSource>()->clip = clip;
}

void MarcoEscenaMenu::ConstruirMusica(engine::Engine& e) {
    GameObject* musica = e.CreateObject("MusicaFondo");
    musica->tag = MusicaFondo::kEtiqueta;
    musica->AddComponent<MusicaFondo>()->sound_clip = engine::SoundLibrary::kMenuMusic;
}

void MarcoEscenaMenu::AsignarTeclas(const std::vector<std::string>& cierres,
                                    const std::vector<std::string>& predeterminados) {
    const std::string lienzo = std::string(kLienzo) + "/";
    engine::KeyBindings::Unbind("Escape");
    engine::KeyBindings::Unbind("Return");
    for (const std::string& ruta : cierres) engine::KeyBindings::Bind("Escape", lienzo + ruta);
    engine::KeyBindings::Bind("Escape", lienzo + "GUITutorial/Panel/CodigoBotonCerrar");
    engine::KeyBindings::Bind("Escape", lienzo + "MenuTienda/Panel/CodigoBotonCerrar");
    engine::KeyBindings::Bind("Escape", lienzo + "GUIBarraSuperior/CodigoBotonAtras");
    engine::KeyBindings::Bind("Return", lienzo + "GUITutorial/Panel/CodigoBotonCerrar");
    engine::KeyBindings::Bind("Return", lienzo + "MenuTienda/Panel/CodigoBotonCerrar");
    for (const std::string& ruta : predeterminados) engine::KeyBindings::Bind("Return", lienzo + ruta);
}
