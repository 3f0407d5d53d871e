#include "scenes/ConstructorMenuPrincipal.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/GestionGDPR.h"
#include "art/EncajeProporcional.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "scenes/Anclas.h"
#include "scenes/BarrasProgresionMenuPrincipal.h"
#include "scenes/ConstructorPanelesMenuPrincipal.h"
#include "scenes/EtiquetasTextoJuego.h"
#include "scenes/ExposicionCochesMenu.h"
#include "scenes/GestionadorIndicadorRutaCampeonato.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "scenes/LogicaIconoAlertaExperienciaPiloto.h"
#include "scenes/LogicaIconoAlertaMantenimiento.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MenuOpcionesIdioma.h"
#include "settings/ConstructorMenuAjustesJuego.h"
#include "settings/MenuAjustesJuego.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoEscenaMenuPrincipal.h"
#include "texts/TextoGuia.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuEditorNombres.h"
#include "texts/TextoMenuTutorial.h"

#ifndef PADDOCK_DIRECCION_CHAT
#define PADDOCK_DIRECCION_CHAT ""
#endif
#ifndef PADDOCK_DIRECCION_VIDEOS
#define PADDOCK_DIRECCION_VIDEOS ""
#endif

std::string ConstructorMenuPrincipal::direccion_chat = PADDOCK_DIRECCION_CHAT;
std::string ConstructorMenuPrincipal::direccion_videos = PADDOCK_DIRECCION_VIDEOS;

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitMenus;

namespace {
using namespace anclas;
// The hub's panels and the bottom bar's buttons are drawn for these frames (at interface scale 1);
// a larger scale shrinks each of them alike so that the layout still fits.
constexpr Vec2 kMarcoHub{1300, 870};
constexpr Vec2 kMarcoBarraInferior{1920, 100};

void Iconos(LogicaEscenaMenuInicio& l) {
    l.textura_icono_coche_f1 = "Iconos/Coche_0";
    l.textura_icono_coche_lemans = "Iconos/Coche_1";
    l.textura_icono_coche_f1_2022 = "Iconos/Coche_2";
    l.textura_icono_modo_f1 = "Iconos/Modo_0";
    l.textura_icono_modo_lemans = "Iconos/Modo_1";
    l.textura_icono_modo_f1_2022 = "Iconos/Modo_2";
}
}  // namespace

void ConstructorMenuPrincipal::Construir(engine::Engine& e) {
    auto* exposicion = ExposicionCochesMenu::Construir(e);
    MarcoEscenaMenu::Opciones opciones;
    opciones.atras_y_menu = false;
    opciones.fondo = false;
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, opciones);
    GameObject* lienzo = marco.lienzo;

    auto* logica = lienzo->AddComponent<LogicaEscenaMenuInicio>();
    auto* textos = lienzo->AddComponent<TextoEscenaMenuPrincipal>();
    auto* etiquetas = lienzo->AddComponent<EtiquetasTextoJuego>();
    logica->direccion_chat = direccion_chat;
    logica->direccion_videos = direccion_videos;
    Iconos(*logica);
    textos->guitext_titulo_menu_equipo = marco.titulo;

    GameObject* hub = e.CreateObject("MenuPrincipal", marco.gui_escena);
    hub->AddComponent<engine::RectTransform>()->Stretch(0, 100, 0, 0);
    logica->menu_principal = hub;
    Hub h{hub, logica, textos, etiquetas};
    PanelCampeonato(h);
    PanelProgreso(h);
    ColumnaEscenas(h);
    BarraInferior(h, marco.gui_escena);

    ConstructorPanelesMenuPrincipal::Construir(
        {marco.gui_escena, lienzo, logica, textos, etiquetas, exposicion, marco.hud_dinero});
    if (auto* idioma = lienzo->GetComponent<MenuOpcionesIdioma>()) {
        idioma->script_texto_menu_tutorial = lienzo->GetComponent<TextoMenuTutorial>();
        idioma->script_texto_editor_nombres = lienzo->GetComponent<TextoMenuEditorNombres>();
    }
    Ajustes(marco, etiquetas);
    AsignarTeclas();
    AdManager::Construir(e);
    GestionGDPR::Construir(e);
}

// The championship in force: its title and icons, the next race, and the ways to race.
void ConstructorMenuPrincipal::PanelCampeonato(const Hub& h) {
    GameObject* panel = K::Panel(h.raiz, "PanelCampeonato", kArribaIzquierda, {40, -30}, {620, 560});
    EncajeProporcional::Poner(panel, kMarcoHub);
    LogicaEscenaMenuInicio* l = h.logica;
    l->icono_coche = K::Imagen(panel, "IconoCoche", "", kArribaIzquierda, {30, -30}, {120, 120});
    l->icono_modo_juego = K::Imagen(panel, "IconoModoJuego", "", kArribaIzquierda, {160, -40}, {100, 100});
    l->guitext_titulo_modo_juego_actual =
        K::Texto(panel, "TituloModoJuego", "", 32, kArribaIzquierda, {280, -30}, {320, 120},
                 engine::Text::Align::MiddleLeft, K::kResalte);
    l->guitext_titulo_modo_juego_actual->bold = true;
    l->guitext_proxima_carrera =
        K::Texto(panel, "ProximaCarrera", "", 32, kArribaIzquierda, {30, -170}, {560, 60});

    engine::Button* campeonato =
        K::Boton(panel, "BotonEscenaCampeonato", "-", kArriba, {0, -250}, {560, 110}, {}, K::kResalte, 40);
    h.textos->guitext_boton_continuar_mundial = K::EtiquetaDe(campeonato);
    // The route marker sits on the championship button; using the button records it as seen.
    GameObject* marca = &K::Imagen(&campeonato->gameObject(), "IndicadorRutaCampeonato", "UI/Circulo",
                                   kDerecha, {-20, 0}, {44, 44}, Color::FromRgb(230, 40, 40))
                             ->gameObject();
    K::Texto(marca, "Signo", "!", 34, kCentro, {0, 0}, {44, 44}, engine::Text::Align::MiddleCenter)->bold =
        true;
    K::Latido(marca);
    auto* indicador = marca->AddComponent<GestionadorIndicadorRutaCampeonato>();
    auto* brillo = marca->AddComponent<IluminacionPeriodicaGUITexture>();
    brillo->array_iconos = {marca->GetComponent<engine::Image>()};
    brillo->velocidad = 4.0f;
    brillo->rango = 0.35f;
    campeonato->AddListener([l, indicador] {
        l->BotonEscenaCampeonato();
        indicador->IndicadorMostrado();
    });

    engine::Button* entrenamiento = K::Boton(panel, "BotonEscenaEntrenamiento", "-", kArriba, {-142, -380},
                                             {276, 96}, [l] { l->BotonEscenaEntrenamiento(); });
    h.textos->guitext_boton_entrenamiento = K::EtiquetaDe(entrenamiento);
    engine::Button* modo = K::Boton(panel, "BotonMenuModoJuego", "-", kArriba, {142, -380}, {276, 96},
                                    [l] { l->BotonMenuModoJuego(); });
    h.textos->guitext_boton_modo_juego = K::EtiquetaDe(modo);
    h.textos->guitext_info_boton_entrenamiento =
        K::Texto(panel, "InfoEntrenamiento", "", 26, kArriba, {-142, -482}, {276, 40},
                 engine::Text::Align::MiddleCenter, K::kApagado);
}

// How far the car and the headquarters have come.
void ConstructorMenuPrincipal::PanelProgreso(const Hub& h) {
    GameObject* panel = K::Panel(h.raiz, "PanelProgreso", kArribaIzquierda, {40, -620}, {620, 230});
    EncajeProporcional::Poner(panel, kMarcoHub);
    auto* barras = panel->AddComponent<BarrasProgresionMenuPrincipal>();
    const std::string* titulos[2] = {&TextoJuego::boton_desarrollo_coche, &TextoJuego::boton_desarrollo_sede};
    for (int k = 0; k < 2; ++k) {
        float y = 55.0f - 110.0f * static_cast<float>(k);
        h.etiquetas->Poner(
            K::Texto(panel, "Titulo_" + std::to_string(k), "", 28, kCentro, {-100, y + 28}, {380, 40}),
            titulos[k]);
        Text* cifra = K::Texto(panel, "Porcentaje_" + std::to_string(k), "", 28, kCentro, {230, y + 28},
                               {120, 40}, engine::Text::Align::MiddleRight, K::kResalte);
        auto* fondo = K::Imagen(panel, "FondoBarra_" + std::to_string(k), "", kCentro, {0, y - 14}, {540, 26},
                                Color::FromRgb(255, 255, 255, 40));
        auto* barra =
            K::Imagen(panel, "Barra_" + std::to_string(k), "", kCentro, {0, y - 14}, {0, 26}, K::kResalte);
        fondo->raycastTarget = barra->raycastTarget = false;
        auto* rt_barra = barra->GetComponent<engine::RectTransform>();
        if (k == 0) {
            barras->fondo_barra = fondo->GetComponent<engine::RectTransform>();
            barras->barra_progresion_coche = rt_barra;
            barras->guitext_porcentaje_coche = cifra;
        } else {
            barras->barra_progresion_infraestructura = rt_barra;
            barras->guitext_porcentaje_infraestructura = cifra;
        }
    }
}

// The other scenes and panels, one button each, down the right side.
void ConstructorMenuPrincipal::ColumnaEscenas(const Hub& h) {
    LogicaEscenaMenuInicio* l = h.logica;
    TextoEscenaMenuPrincipal* t = h.textos;
    struct Entrada {
        const char* nombre;
        void (LogicaEscenaMenuInicio::*accion)();
        Text** etiqueta;
    };
    const Entrada entradas[] = {
        {"BotonEscenaCoche", &LogicaEscenaMenuInicio::BotonEscenaCoche, &t->guitext_boton_desarrollo_coche},
        {"BotonEscenaInfraestructura", &LogicaEscenaMenuInicio::BotonEscenaInfraestructura,
         &t->guitext_boton_desarrollo_sede},
        {"BotonEscenaPilotos", &LogicaEscenaMenuInicio::BotonEscenaPilotos, &t->guitext_titulo_piloto},
        {"BotonEscenaSponsors", &LogicaEscenaMenuInicio::BotonEscenaSponsors,
         &t->guitext_boton_patrocinadores},
        {"BotonMenuClasificacion", &LogicaEscenaMenuInicio::BotonMenuClasificacion,
         &t->guitext_boton_clasificacion_mundial},
        {"BotonMenuFinanzas", &LogicaEscenaMenuInicio::BotonMenuFinanzas, &t->guitext_boton_finanzas},
        {"BotonEscenaLogros", &LogicaEscenaMenuInicio::BotonEscenaLogros, &t->guitext_boton_logros},
        {"BotonEscenaTrofeos", &LogicaEscenaMenuInicio::BotonEscenaTrofeos, &t->guitext_boton_trofeos},
    };
    GameObject* columna = K::Panel(h.raiz, "PanelEscenas", kArribaDerecha, {-40, -30}, {560, 820});
    EncajeProporcional::Poner(columna, kMarcoHub);
    float y = -20;
    for (const Entrada& en : entradas) {
        auto accion = en.accion;
        engine::Button* b = K::Boton(
            columna, en.nombre, "-", kArriba, {0, y}, {520, 88}, [l, accion] { (l->*accion)(); }, K::kBoton,
            32);
        *en.etiqueta = K::EtiquetaDe(b);
        if (std::string(en.nombre) == "BotonEscenaCoche")
            LogicaIconoAlertaMantenimiento::Colocar(&b->gameObject());
        if (std::string(en.nombre) == "BotonEscenaPilotos")
            LogicaIconoAlertaExperienciaPiloto::Colocar(&b->gameObject());
        if (std::string(en.nombre) == "BotonEscenaSponsors") {
            // One mark per sponsor slot under contract, each over its dim place in a row of six so
            // a lone mark reads as one slot of six; and a badge while offers wait.
            for (int s = 0; s < 6; ++s) {
                const Vec2 sitio{-50.0f + 20.0f * static_cast<float>(s), 6};
                K::Imagen(&b->gameObject(), "HuecoSponsor_" + std::to_string(s), "UI/Circulo", kAbajo, sitio,
                          {14, 14}, Color::FromRgb(20, 28, 40, 60))
                    ->raycastTarget = false;
                engine::Image* marca =
                    K::Imagen(&b->gameObject(), "MarcaSponsor_" + std::to_string(s), "UI/Circulo", kAbajo,
                              sitio, {14, 14}, Color::FromRgb(40, 170, 90));
                marca->raycastTarget = false;
                l->array_marcas_progreso_sponsors[static_cast<std::size_t>(s)] = &marca->gameObject();
            }
            GameObject* ofertas = &K::Imagen(&b->gameObject(), "HUDOfertasDisponibles", "UI/Circulo",
                                             kDerecha, {-16, 0}, {48, 48}, Color::FromRgb(230, 40, 40))
                                       ->gameObject();
            K::Texto(ofertas, "Signo", "!", 34, kCentro, {0, 0}, {48, 48}, engine::Text::Align::MiddleCenter)
                ->bold = true;
            K::Latido(ofertas);
            l->hud_ofertas_disponibles = ofertas;
        }
        y -= 99;
    }
}

void ConstructorMenuPrincipal::BarraInferior(const Hub& h, GameObject* gui_escena) {
    LogicaEscenaMenuInicio* l = h.logica;
    GameObject* barra = K::Panel(gui_escena, "BarraInferior", kAbajo, {0, 0}, {1920, 100}, "",
                                 Color::FromRgb(10, 14, 22, 230));
    barra->GetComponent<engine::Image>()->sprite.clear();
    // Across the whole width, as the top bar.
    auto* rt_barra = barra->GetComponent<engine::RectTransform>();
    rt_barra->anchorMin = {0, 0};
    rt_barra->anchorMax = {1, 0};
    rt_barra->sizeDelta = {0, 100};
    l->barra_inferior = barra;
    engine::Button* idioma = K::Boton(
        barra, "BotonMenuOpcionesIdioma", "-", kIzquierda, {40, 0}, {380, 72},
        [l] { l->BotonMenuOpcionesIdioma(); }, K::kBotonOscuro, 28);
    h.textos->guitext_boton_opciones = K::EtiquetaDe(idioma);
    engine::Button* nombres = K::Boton(
        barra, "BotonMenuEdicionNombres", "-", kIzquierda, {440, 0}, {520, 72},
        [l] { l->BotonMenuEdicionNombres(); }, K::kBotonOscuro, 28);
    h.textos->guitext_boton_configuracion_parrilla = K::EtiquetaDe(nombres);
    struct Enlace {
        const char* nombre;
        const char* signo;
        void (LogicaEscenaMenuInicio::*accion)();
    };
    const Enlace enlaces[] = {{"BotonDiscord", "Chat", &LogicaEscenaMenuInicio::BotonDiscord},
                              {"BotonYouTube", "\u25B6", &LogicaEscenaMenuInicio::BotonYouTube},
                              {"BotonInstagram", "\u25C9", &LogicaEscenaMenuInicio::BotonInstagram},
                              {"BotonFacebook", "f", &LogicaEscenaMenuInicio::BotonFacebook}};
    // Quit at the right end; the room beside it is kept for a settings button.
    engine::Button* salir = K::Boton(
        barra, "BotonSalir", TextoGuia::boton_salir, kDerecha, {-40, 0}, {200, 72}, [l] { l->BotonSalir(); },
        K::kBotonOscuro, 28);
    h.etiquetas->Poner(K::EtiquetaDe(salir), &TextoGuia::boton_salir);
    // The chat and video buttons are built only where the build gave them an address to open.
    const bool con_direccion[] = {!l->direccion_chat.empty(), !l->direccion_videos.empty(), true, true};
    float x = -480;
    for (int k = 3; k >= 0; --k) {
        if (!con_direccion[k]) continue;
        const Enlace& en = enlaces[k];
        auto accion = en.accion;
        K::Boton(
            barra, en.nombre, en.signo, kDerecha, {x, 0}, {110, 72}, [l, accion] { (l->*accion)(); },
            K::kBotonOscuro, 30);
        x -= 126;
    }
    for (GameObject* boton : barra->children()) EncajeProporcional::Poner(boton, kMarcoBarraInferior);
}

// The settings panel sits over the whole canvas, top bar included; its button takes the bar's left
// end, which the main menu leaves free of back buttons. Its language row is the language panel's.
void ConstructorMenuPrincipal::Ajustes(const MarcoEscenaMenu::Piezas& marco, EtiquetasTextoJuego* etiquetas) {
    MenuAjustesJuego* menu = ConstructorMenuAjustesJuego::Construir(marco.lienzo);
    if (auto* idioma = marco.lienzo->GetComponent<MenuOpcionesIdioma>())
        menu->cambiar_idioma = [idioma](int k) { idioma->ActivarBordeSeleccionIdioma(k); };
    engine::Button* boton = K::Boton(
        marco.barra, "BotonAjustes", TextoAjustesJuego::boton_ajustes, kArribaIzquierda, {24, -17}, {260, 76},
        [menu] { menu->Mostrar(); }, K::kBotonOscuro);
    etiquetas->Poner(K::EtiquetaDe(boton), &TextoAjustesJuego::boton_ajustes);
}

void ConstructorMenuPrincipal::AsignarTeclas() {
    std::vector<std::string> cierres = {"MenuAjustesJuego/Panel/BotonCerrarAjustes"};
    for (const char* panel : {"PanelInformacion", "MenuModoJuego", "MenuClasificacion", "MenuFinanzas",
                              "MenuOpcionesIdioma", "MenuEdicionNombres"})
        cierres.push_back(std::string("GUIEscena/") + panel + "/Panel/BotonCerrarMenus");
    std::vector<std::string> predeterminados = cierres;  // the settings panel's close among them
    predeterminados.push_back("GUIEscena/MenuPrincipal/PanelCampeonato/BotonEscenaCampeonato");
    MarcoEscenaMenu::AsignarTeclas(cierres, predeterminados);
}
