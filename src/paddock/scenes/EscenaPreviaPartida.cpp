#include "scenes/EscenaPreviaPartida.h"

#include <cmath>

#include "art/IconosCampeonato.h"
#include "art/IconosCarrera.h"
#include "art/KitInterfaz.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/KeyBindings.h"
#include "race/ClimaCarreraPrevia.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/LogicaEscenaPreviaPartida.h"
#include "scenes/MenuDificultad.h"
#include "texts/TextoEscenaPreviaPartida.h"
#include "texts/TextoJuego.h"
#include "texts/TextoMenuDificultad.h"
#include "texts/TextoMenuEstrategiaConduccion.h"
#include "texts/TextoMenuEstrategiaNeumaticos.h"
#include "texts/TextoMenuTutorialControles.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitInterfaz;
using L = LogicaEscenaPreviaPartida;

constexpr Vec2 kCentro{0.5f, 0.5f};
constexpr Vec2 kArriba{0.5f, 1.0f};
constexpr Vec2 kAbajo{0.5f, 0.0f};
constexpr Vec2 kArribaIzquierda{0.0f, 1.0f};
const Color kBotonOpcion = Color::FromRgb(44, 50, 64, 255);
const Color kFondo = Color::FromRgb(12, 18, 28, 255);
const std::string kLienzo = "GUIEscena";

std::string Num(const std::string& base, int k) {
    return base + std::to_string(k);
}

engine::Button* Boton(engine::Engine& e, GameObject* padre, const std::string& nombre, const std::string& etiqueta,
                      Vec2 ancla, Vec2 posicion, Vec2 tamano, std::function<void()> accion,
                      Color color = K::kBoton) {
    engine::Button* b = K::Boton(e, padre, nombre, etiqueta, ancla, posicion, tamano, color);
    b->AddListener(std::move(accion));
    return b;
}

Text* Etiqueta(engine::Button* b) {
    return b->gameObject().Find("Texto")->GetComponent<Text>();
}

// The calendar of one championship: 24 race icons along a winding route, each with its number.
GameObject* PanelMapa(engine::Engine& e, GameObject* padre, const std::string& nombre, L::IconosMapa& iconos) {
    GameObject* mapa = K::Panel(e, padre, nombre, kCentro, {0, -40}, {1040, 420}, Color::FromRgb(20, 30, 46, 220));
    for (int k = 0; k < L::kIconosMapa; ++k) {
        engine::Image* icono = K::Icono(e, mapa, Num("IconoMapa_", k), IconosCampeonato::kCarreraPendiente, kCentro,
                                        {EscenaPreviaPartida::IconoX(k), EscenaPreviaPartida::IconoY(k)}, 64);
        K::Texto(e, &icono->gameObject(), "Numero", std::to_string(k + 1), 22, kCentro, {0, 0}, {64, 64},
                 Text::Align::MiddleCenter)
            ->bold = true;
        auto* brillo = icono->gameObject().AddComponent<IluminacionPeriodicaGUITexture>();
        brillo->array_iconos = {icono};
        brillo->velocidad = 5.0f;
        brillo->rango = 0.45f;
        brillo->reestablecer_alfa_al_desactivar_script = true;
        brillo->SetEnabled(false);
        iconos[static_cast<std::size_t>(k)] = {icono, brillo};
    }
    return mapa;
}

void ConstruirBarraSuperior(engine::Engine& e, GameObject* lienzo, L& logica) {
    GameObject* barra = K::Panel(e, lienzo, "BarraSuperior", kArriba, {0, 0}, {1920, 110}, K::kPanel);
    logica.barra_superior = barra;
    Boton(e, barra, "CodigoBotonAtras", TextoJuego::boton_atras, {0.0f, 0.5f}, {30, 0}, {240, 76}, [] {
        // Until the shared top bar arrives: back to the main menu after the click.
        engine::Engine::Get().LoadScene("EscenaMenuPrincipal");
    });
    K::Texto(e, barra, "Titulo", TextoJuego::titulo_configuracion_seleccionada, 40, kCentro, {0, 0}, {900, 80},
             Text::Align::MiddleCenter)
        ->bold = true;
}

void ConstruirPrevision(engine::Engine& e, GameObject* panel) {
    GameObject* caja = K::Panel(e, panel, "Prevision", {1.0f, 1.0f}, {-40, -150}, {620, 250});
    auto* clima = caja->AddComponent<ClimaCarreraPrevia>();
    clima->guitext_tiempo_actual = K::Texto(e, caja, "TiempoActual", "", 28, kArriba, {0, -30}, {580, 44},
                                            Text::Align::MiddleCenter);
    clima->icono_tiempo_actual = K::Icono(e, caja, "IconoTiempoActual", "", kCentro, {-170, -10}, 110);
    K::Icono(e, caja, "Flecha", IconosCampeonato::kFlecha, kCentro, {0, -10}, 60);
    clima->icono_tiempo_previsto = K::Icono(e, caja, "IconoTiempoPrevisto", "", kCentro, {170, -10}, 110);
    clima->guitext_tiempo_previsto = K::Texto(e, caja, "TiempoPrevisto", "", 26, kCentro, {170, -85}, {260, 40},
                                              Text::Align::MiddleCenter);
    clima->guitext_temperatura_pista = K::Texto(e, caja, "TemperaturaPista", "", 26, kCentro, {-170, -85},
                                                {280, 40}, Text::Align::MiddleCenter);
}

void ConstruirConfiguracion(engine::Engine& e, GameObject* panel, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* caja = K::Panel(e, panel, "Configuracion", {1.0f, 1.0f}, {-40, -420}, {620, 430});
    textos.guitext_titulo_configuracion_seleccionada =
        K::Texto(e, caja, "TituloConfiguracion", "", 30, kArriba, {0, -30}, {580, 44}, Text::Align::MiddleCenter);
    logica.icono_neumatico_actual = K::Icono(e, caja, "IconoNeumatico", "", {0.0f, 1.0f}, {30, -90}, 90);
    textos.guitext_neumaticos_seleccionados =
        K::Texto(e, caja, "NeumaticosSeleccionados", "", 28, {0.0f, 1.0f}, {140, -110}, {440, 50});
    logica.icono_conduccion_actual = K::Icono(e, caja, "IconoConduccion", "", {0.0f, 1.0f}, {30, -200}, 90);
    textos.guitext_conduccion_seleccionada =
        K::Texto(e, caja, "ConduccionSeleccionada", "", 28, {0.0f, 1.0f}, {140, -220}, {440, 50});
    L* l = &logica;
    textos.guitext_boton_estrategia = Etiqueta(
        Boton(e, caja, "BotonAbrirMenuEstrategiaNeumaticos", "", {0.0f, 0.0f}, {20, 20}, {280, 80},
                 [l] { l->BotonAbrirMenuEstrategiaNeumaticos(); }));
    textos.guitext_boton_conduccion = Etiqueta(
        Boton(e, caja, "BotonAbrirMenuEstrategiaConduccion", "", {1.0f, 0.0f}, {-20, 20}, {280, 80},
                 [l] { l->BotonAbrirMenuEstrategiaConduccion(); }));
    for (int i = 0; i < 6; ++i) logica.array_texturas_neumaticos[static_cast<std::size_t>(i)] = Num("Iconos/Neumatico_", i);
    for (int i = 0; i < 3; ++i) logica.array_texturas_conduccion[static_cast<std::size_t>(i)] = Num("Iconos/Conduccion_", i);
}

void ConstruirMenuPrincipal(engine::Engine& e, GameObject* lienzo, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* panel = e.CreateObject("MenuPrincipal", lienzo);
    panel->AddComponent<engine::RectTransform>()->Stretch(0, 120, 0, 110);
    logica.menu_principal = panel;
    GameObject* calendario = K::Panel(e, panel, "Calendario", {0.0f, 1.0f}, {40, -40}, {1160, 600});
    logica.numero_circuito_actual = K::Texto(e, calendario, "NumeroCircuitoActual", "", 40, kArribaIzquierda,
                                             {140, -30}, {880, 56});
    logica.numero_circuito_actual->bold = true;
    logica.guitext_numero_vueltas = K::Texto(e, calendario, "NumeroVueltas", "", 30, kArribaIzquierda, {140, -86},
                                             {600, 44});
    logica.guitext_numero_vueltas->color = K::kAcento;
    logica.icono_campeonato_actual = K::Icono(e, calendario, "IconoCampeonatoActual", "", kArribaIzquierda,
                                              {24, -24}, 100);
    for (int c = 0; c < 3; ++c)
        logica.array_texturas_iconos_campeonatos[static_cast<std::size_t>(c)] = Num("Iconos/Coche_", c);
    logica.array_paneles_campeonatos[0] = PanelMapa(e, calendario, "PanelCampeonato_0", logica.array_iconos_mapa_clasico);
    logica.array_paneles_campeonatos[1] = PanelMapa(e, calendario, "PanelCampeonato_1", logica.array_iconos_mapa_f1_2022);
    logica.textura_icono = IconosCampeonato::kCarreraPendiente;
    logica.textura_icono_completado = IconosCampeonato::kCarreraCompletada;
    ConstruirPrevision(e, panel);
    ConstruirConfiguracion(e, panel, logica, textos);
    L* l = &logica;
    Boton(e, panel, "BotonEncenaDesarrolloCoche", TextoJuego::boton_desarrollo_coche, {1.0f, 0.0f}, {-40, 20},
          {620, 80}, [l] { l->BotonEncenaDesarrolloCoche(); }, K::kAcento);
}

void ConstruirBarraInferior(engine::Engine& e, GameObject* lienzo, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* barra = K::Panel(e, lienzo, "BarraInferior", kAbajo, {0, 0}, {1920, 120}, K::kPanel);
    logica.barra_inferior = barra;
    L* l = &logica;
    auto* continuar = Boton(e, barra, "BotonContinuar", "", {1.0f, 0.5f}, {-40, 0}, {360, 86},
                            [l] { l->BotonContinuar(); }, K::kAcento);
    logica.boton_continuar = &continuar->gameObject();
    textos.guitext_boton_continuar = Etiqueta(continuar);
    auto* dificultad = Boton(e, barra, "BotonMenuDificultad", "", {1.0f, 0.5f}, {-40, 0}, {360, 86},
                             [l] { l->BotonMenuDificultad(); }, K::kAcento);
    logica.boton_menu_dificultad = &dificultad->gameObject();
    textos.guitext_boton_menu_dificultad = Etiqueta(dificultad);
    auto* iniciar = Boton(e, barra, "BotonIniciarCarrera", "", {1.0f, 0.5f}, {-40, 0}, {420, 86},
                          [l] { l->BotonIniciarCarrera(); }, Color::FromRgb(70, 200, 110));
    logica.boton_iniciar_carrera = &iniciar->gameObject();
    textos.guitext_boton_iniciar_carrera = Etiqueta(iniciar);
    logica.boton_menu_dificultad->SetActive(false);
    logica.boton_iniciar_carrera->SetActive(false);
    Text* cargando = K::Texto(e, lienzo, "MensajeLoading", TextoJuego::cargando, 56, kAbajo, {0, 40}, {900, 80},
                              Text::Align::MiddleCenter);
    cargando->bold = true;
    logica.mensaje_loading = &cargando->gameObject();
    logica.mensaje_loading->SetActive(false);
}

// The panels start hidden; their menus sit on the controller's object, so they start with the
// scene (the tyre choice is made on entry) and not only once their panel is first shown.
GameObject* Panel(engine::Engine& e, GameObject* lienzo, const std::string& nombre, Vec2 tamano) {
    GameObject* panel = K::Panel(e, lienzo, nombre, kCentro, {0, 0}, tamano, Color::FromRgb(14, 18, 26, 240));
    panel->SetActive(false);
    return panel;
}

void ConstruirNeumaticos(engine::Engine& e, GameObject* lienzo, L& logica) {
    GameObject* panel = Panel(e, lienzo, "MenuEstrategiaNeumaticos", {1300, 600});
    logica.menu_estrategia_neumaticos = panel;
    auto* menu = logica.gameObject().AddComponent<MenuEstrategiaNeumaticos>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuEstrategiaNeumaticos>();
    K::Texto(e, panel, "Titulo", TextoJuego::boton_estrategia, 38, kArriba, {0, -30}, {1200, 56},
             Text::Align::MiddleCenter)
        ->color = K::kAcento;
    for (int i = 0; i < 6; ++i) {
        auto* b = Boton(e, panel, Num("BotonSeleccionNeumaticos_", i), "", kCentro,
                        {-525.0f + 210.0f * static_cast<float>(i), 20}, {190, 280},
                        [menu, i] { menu->BotonSeleccionNeumaticos(i); }, kBotonOpcion);
        Etiqueta(b)->gameObject().SetActive(false);
        K::Icono(e, &b->gameObject(), "Icono", Num("Iconos/Neumatico_", i), kCentro, {0, 40}, 130);
        textos->array_guitext_neumaticos[static_cast<std::size_t>(i)] =
            K::Texto(e, &b->gameObject(), "Nombre", "", 22, kCentro, {0, -90}, {180, 60}, Text::Align::MiddleCenter);
        menu->array_botones_neumaticos[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    menu->escena_carrera = false;
    menu->color_seleccion = K::kAcento;
    L* l = &logica;
    menu->script_logica_escena_previa_carrera = [l](int k) { l->EstablecerNeumaticoSeleccionado(k); };
    Boton(e, panel, "BotonCerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 30}, {300, 80},
          [l] { l->BotonCerrarPaneles(); });
}

void ConstruirConduccion(engine::Engine& e, GameObject* lienzo, L& logica) {
    GameObject* panel = Panel(e, lienzo, "MenuEstrategiaConduccion", {1300, 600});
    logica.menu_estrategia_conduccion = panel;
    auto* menu = logica.gameObject().AddComponent<MenuEstrategiaConduccion>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuEstrategiaConduccion>();
    K::Texto(e, panel, "Titulo", TextoJuego::boton_conduccion, 38, kArriba, {0, -30}, {1200, 56},
             Text::Align::MiddleCenter)
        ->color = K::kAcento;
    Text** titulos[3] = {&textos->guitext_titulo_mapa_motor_conservador, &textos->guitext_titulo_mapa_motor_equilibrado,
                         &textos->guitext_titulo_mapa_motor_agresivo};
    Text** descripciones[3] = {&textos->guitext_descripcion_mapa_motor_conservador,
                               &textos->guitext_descripcion_mapa_motor_equilibrado,
                               &textos->guitext_descripcion_mapa_motor_agresivo};
    for (int i = 0; i < 3; ++i) {
        auto* b = Boton(e, panel, Num("BotonSeleccionConduccion_", i), "", kCentro,
                        {-400.0f + 400.0f * static_cast<float>(i), 20}, {370, 320},
                        [menu, i] { menu->BotonSeleccionConduccion(i); }, kBotonOpcion);
        Etiqueta(b)->gameObject().SetActive(false);
        GameObject* o = &b->gameObject();
        K::Icono(e, o, "Icono", Num("Iconos/Conduccion_", i), kCentro, {0, 95}, 100);
        *titulos[i] = K::Texto(e, o, "Titulo", "", 28, kCentro, {0, 10}, {350, 44}, Text::Align::MiddleCenter);
        (*titulos[i])->bold = true;
        *descripciones[i] = K::Texto(e, o, "Descripcion", "", 19, kCentro, {0, -85}, {340, 130},
                                     Text::Align::MiddleCenter);
        menu->array_botones_conduccion[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    menu->escena_carrera = false;
    menu->color_seleccion = K::kAcento;
    L* l = &logica;
    menu->script_logica_escena_previa_carrera = [l](int k) { l->EstablecerConduccionSeleccionada(k); };
    Boton(e, panel, "BotonCerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 30}, {300, 80},
          [l] { l->BotonCerrarPaneles(); });
}

void ConstruirDificultad(engine::Engine& e, GameObject* lienzo, L& logica) {
    GameObject* panel = Panel(e, lienzo, "MenuDificultad", {1400, 560});
    logica.menu_dificultad = panel;
    auto* menu = logica.gameObject().AddComponent<MenuDificultad>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuDificultad>();
    Text** titulos[3] = {&textos->guitext_titulo_dificultad_amateur, &textos->guitext_titulo_dificultad_avanzado,
                         &textos->guitext_titulo_dificultad_profesional};
    Text** informaciones[3] = {&textos->guitext_info_dificultad_amateur, &textos->guitext_info_dificultad_avanzado,
                               &textos->guitext_info_dificultad_profesional};
    for (int i = 0; i < 3; ++i) {
        auto* b = Boton(e, panel, Num("BotonSeleccionDificultad_", i), "", kCentro,
                        {-450.0f + 450.0f * static_cast<float>(i), 0}, {420, 440},
                        [menu, i] { menu->BotonSeleccionDificultad(i); }, kBotonOpcion);
        Etiqueta(b)->gameObject().SetActive(false);
        GameObject* o = &b->gameObject();
        *titulos[i] = K::Texto(e, o, "Titulo", "", 34, kArriba, {0, -50}, {400, 60}, Text::Align::MiddleCenter);
        (*titulos[i])->bold = true;
        *informaciones[i] = K::Texto(e, o, "Informacion", "", 22, kCentro, {0, -40}, {380, 280},
                                     Text::Align::MiddleCenter);
        menu->array_botones_dificultad.push_back(b->GetComponent<engine::Image>());
    }
    menu->color_seleccion = K::kAcento;
}

void ConstruirTutorial(engine::Engine& e, GameObject* lienzo, L& logica) {
    GameObject* panel = Panel(e, lienzo, "MenuTutorial", {1300, 600});
    logica.menu_tutorial = panel;
    auto* textos = logica.gameObject().AddComponent<TextoMenuTutorialControles>();
    textos->guitext_titulo_tutorial =
        K::Texto(e, panel, "Titulo", "", 40, kArriba, {0, -40}, {1200, 60}, Text::Align::MiddleCenter);
    textos->guitext_titulo_tutorial->color = K::kAcento;
    Text** carriles[3] = {&textos->guitext_titulo_carril_interno, &textos->guitext_titulo_carril_central,
                          &textos->guitext_titulo_carril_externo};
    const char* teclas[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        float x = -400.0f + 400.0f * static_cast<float>(i);
        GameObject* tecla = K::Panel(e, panel, Num("Carril_", i), kCentro, {x, 80}, {140, 140}, kBotonOpcion);
        K::Texto(e, tecla, "Tecla", teclas[i], 60, kCentro, {0, 0}, {140, 140}, Text::Align::MiddleCenter)->bold = true;
        *carriles[i] = K::Texto(e, panel, Num("TituloCarril_", i), "", 28, kCentro, {x, -30}, {380, 50},
                                Text::Align::MiddleCenter);
    }
    textos->guitext_informacion_boxes =
        K::Texto(e, panel, "InformacionBoxes", "", 28, kCentro, {0, -170}, {1200, 120}, Text::Align::MiddleCenter);
}

void AsignarTeclas() {
    const std::string l = kLienzo + "/";
    for (const char* menu : {"MenuEstrategiaNeumaticos", "MenuEstrategiaConduccion"})
        engine::KeyBindings::Bind("Escape", l + menu + "/BotonCerrarPaneles");
    engine::KeyBindings::Bind("Escape", l + "BarraSuperior/CodigoBotonAtras");
    for (const char* boton : {"BotonIniciarCarrera", "BotonMenuDificultad", "BotonContinuar"})
        engine::KeyBindings::Bind("Return", l + "BarraInferior/" + boton);
}
}  // namespace

float EscenaPreviaPartida::IconoX(int k) {
    return -450.0f + 900.0f * static_cast<float>(k % 12) / 11.0f;
}

float EscenaPreviaPartida::IconoY(int k) {
    // Two rows that wind, the second run back the other way.
    int fila = k / 12;
    float ola = 30.0f * std::sin(static_cast<float>(k % 12) * 0.9f);
    return (fila == 0 ? 90.0f : -90.0f) + ola;
}

void EscenaPreviaPartida::Construir(engine::Engine& e) {
    IconosCarrera::Registrar();
    IconosCampeonato::Registrar();
    auto* click = e.CreateObject("SonidoPulsacion")->AddComponent<engine::AudioSource>();
    click->clip = "Sonidos/Pulsacion";
    GameObject* lienzo = K::Lienzo(e, kLienzo);
    K::Panel(e, lienzo, "Fondo", kCentro, {0, 0}, {1920, 1080}, kFondo);
    GameObject* control = e.CreateObject("LogicaEscenaPreviaPartida");
    auto* logica = control->AddComponent<LogicaEscenaPreviaPartida>();
    auto* textos = control->AddComponent<TextoEscenaPreviaPartida>();
    logica->script_texto_escena_previa = textos;
    ConstruirBarraSuperior(e, lienzo, *logica);
    ConstruirMenuPrincipal(e, lienzo, *logica, *textos);
    ConstruirBarraInferior(e, lienzo, *logica, *textos);
    ConstruirNeumaticos(e, lienzo, *logica);
    ConstruirConduccion(e, lienzo, *logica);
    ConstruirDificultad(e, lienzo, *logica);
    ConstruirTutorial(e, lienzo, *logica);
    AsignarTeclas();
}
