#include "scenes/EscenaPreviaPartida.h"

#include <cmath>

#include "ads/AdVideo.h"
#include "ads/GestionadorRecompensaVideo.h"
#include "art/DibujosCarga.h"
#include "art/IconosCampeonato.h"
#include "art/IconosCarrera.h"
#include "career/DatosGenerales.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "effects/GUILoading.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "race/ClimaCarreraPrevia.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/Anclas.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaPreviaPartida.h"
#include "scenes/MarcoEscenaMenu.h"
#include "scenes/MenuDificultad.h"
#include "scenes/Utilidades.h"
#include "texts/TextoEscenaPreviaPartida.h"
#include "texts/TextoGuia.h"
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
using K = KitMenus;
using L = LogicaEscenaPreviaPartida;

using namespace anclas;
constexpr int kLetra = K::kLetraMinima;
// The chosen option: a deep amber, so the white labels on it still read.
const Color kElegido = Color::FromRgb(176, 116, 0);

std::string Num(const std::string& base, int k) {
    return base + std::to_string(k);
}

// An option button of a choice panel: a dark box whose colour the menu turns to its highlight.
engine::Button* Opcion(GameObject* panel, const std::string& nombre, Vec2 posicion, Vec2 tamano,
                       std::function<void()> accion) {
    return K::Boton(panel, nombre, "", kCentro, posicion, tamano, std::move(accion), K::kBotonOscuro);
}

// The calendar of one championship: 24 race marks along a winding route, each with its number.
GameObject* PanelMapa(GameObject* padre, const std::string& nombre, L::IconosMapa& iconos) {
    GameObject* mapa =
        K::Panel(padre, nombre, kAbajo, {0, 24}, {1080, 420}, "", Color::FromRgb(255, 255, 255, 14));
    for (int k = 0; k < L::kIconosMapa; ++k) {
        engine::Image* icono =
            K::Imagen(mapa, Num("IconoMapa_", k), IconosCampeonato::kCarreraPendiente, kCentro,
                      {EscenaPreviaPartida::IconoX(k), EscenaPreviaPartida::IconoY(k)}, {66, 66});
        icono->raycastTarget = false;
        K::Texto(&icono->gameObject(), "Numero", std::to_string(k + 1), kLetra, kCentro, {0, 0}, {66, 66},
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

void ConstruirCalendario(GameObject* panel, L& logica) {
    GameObject* calendario = K::Panel(panel, "Calendario", kArribaIzquierda, {40, -30}, {1140, 650});
    logica.icono_campeonato_actual =
        K::Imagen(calendario, "IconoCampeonatoActual", "", kArribaIzquierda, {30, -24}, {120, 120});
    logica.numero_circuito_actual =
        K::Texto(calendario, "NumeroCircuitoActual", "", 40, kArribaIzquierda, {170, -34}, {940, 56});
    logica.numero_circuito_actual->bold = true;
    logica.guitext_numero_vueltas = K::Texto(calendario, "NumeroVueltas", "", 32, kArribaIzquierda,
                                             {170, -96}, {600, 46}, Text::Align::MiddleLeft, K::kResalte);
    for (int c = 0; c < 3; ++c)
        logica.array_texturas_iconos_campeonatos[static_cast<std::size_t>(c)] = Num("Iconos/Coche_", c);
    logica.array_paneles_campeonatos[0] =
        PanelMapa(calendario, "PanelCampeonato_0", logica.array_iconos_mapa_clasico);
    logica.array_paneles_campeonatos[1] =
        PanelMapa(calendario, "PanelCampeonato_1", logica.array_iconos_mapa_f1_2022);
    logica.textura_icono = IconosCampeonato::kCarreraPendiente;
    logica.textura_icono_completado = IconosCampeonato::kCarreraCompletada;
}

void ConstruirPrevision(GameObject* panel) {
    GameObject* caja = K::Panel(panel, "Prevision", kArribaDerecha, {-40, -30}, {620, 270});
    auto* clima = caja->AddComponent<ClimaCarreraPrevia>();
    clima->guitext_tiempo_actual = K::Texto(caja, "TiempoActual", "", 30, kArriba, {0, -18}, {580, 44},
                                            Text::Align::MiddleCenter, K::kResalte);
    clima->icono_tiempo_actual = K::Imagen(caja, "IconoTiempoActual", "", kCentro, {-170, 0}, {110, 110});
    K::Imagen(caja, "Flecha", IconosCampeonato::kFlecha, kCentro, {0, 0}, {64, 64});
    clima->icono_tiempo_previsto = K::Imagen(caja, "IconoTiempoPrevisto", "", kCentro, {170, 0}, {110, 110});
    clima->guitext_temperatura_pista =
        K::Texto(caja, "TemperaturaPista", "", 28, kAbajo, {-150, 16}, {300, 44}, Text::Align::MiddleCenter);
    clima->guitext_tiempo_previsto =
        K::Texto(caja, "TiempoPrevisto", "", 28, kAbajo, {170, 16}, {260, 44}, Text::Align::MiddleCenter);
}

void ConstruirConfiguracion(GameObject* panel, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* caja = K::Panel(panel, "Configuracion", kArribaDerecha, {-40, -320}, {620, 360});
    textos.guitext_titulo_configuracion_seleccionada =
        K::Texto(caja, "TituloConfiguracion", "", 30, kArriba, {0, -18}, {580, 44}, Text::Align::MiddleCenter,
                 K::kResalte);
    logica.icono_neumatico_actual =
        K::Imagen(caja, "IconoNeumatico", "", kArribaIzquierda, {30, -76}, {86, 86});
    textos.guitext_neumaticos_seleccionados =
        K::Texto(caja, "NeumaticosSeleccionados", "", 30, kArribaIzquierda, {136, -96}, {460, 46});
    logica.icono_conduccion_actual =
        K::Imagen(caja, "IconoConduccion", "", kArribaIzquierda, {30, -170}, {86, 86});
    textos.guitext_conduccion_seleccionada =
        K::Texto(caja, "ConduccionSeleccionada", "", 30, kArribaIzquierda, {136, -190}, {460, 46});
    L* l = &logica;
    textos.guitext_boton_estrategia = K::EtiquetaDe(
        K::Boton(caja, "BotonAbrirMenuEstrategiaNeumaticos", TextoJuego::boton_estrategia, {0.0f, 0.0f},
                 {24, 22}, {276, 80}, [l] { l->BotonAbrirMenuEstrategiaNeumaticos(); }));
    textos.guitext_boton_conduccion = K::EtiquetaDe(
        K::Boton(caja, "BotonAbrirMenuEstrategiaConduccion", TextoJuego::boton_conduccion, {1.0f, 0.0f},
                 {-24, 22}, {276, 80}, [l] { l->BotonAbrirMenuEstrategiaConduccion(); }));
    for (int i = 0; i < 6; ++i)
        logica.array_texturas_neumaticos[static_cast<std::size_t>(i)] = Num("Iconos/Neumatico_", i);
    for (int i = 0; i < 3; ++i)
        logica.array_texturas_conduccion[static_cast<std::size_t>(i)] = Num("Iconos/Conduccion_", i);
}

// The rewarded reel: the sponsor's short video, then its thanks in place of the offer. Nothing is
// paid or changed by it. The click plays before the reel starts.
void ConstruirVideoRecompensa(GameObject* panel) {
    engine::AudioSource* pulsacion = nullptr;
    engine::Button* video = K::Boton(
        panel, "BotonVerVideo", "VIDEO", {0.0f, 0.0f}, {40, 6}, {220, 68},
        [pulsacion]() mutable {
            if (!pulsacion) pulsacion = CambioEscenaMenu::BuscarPulsacion();
            Utilidades::ActivarSonido(pulsacion);
        },
        K::kResalte);
    auto* recompensa = video->gameObject().AddComponent<GestionadorRecompensaVideo>();
    recompensa->recompensa_mas_potencia = true;
    recompensa->HUD_informacion_recompensa =
        &K::Texto(panel, "InformacionRecompensa", TextoGuia::previa_informacion_video, 30, {0.0f, 0.0f},
                  {280, 6}, {900, 68}, Text::Align::MiddleLeft)
             ->gameObject();
    Text* hecho = K::Texto(panel, "RecompensaEfectuada", TextoGuia::previa_recompensa_efectuada, 30,
                           {0.0f, 0.0f}, {280, 6}, {900, 68}, Text::Align::MiddleLeft, K::kResalte);
    hecho->bold = true;
    hecho->gameObject().SetActive(false);
    recompensa->HUD_recompensa_efectuada = &hecho->gameObject();
    video->AddListener([recompensa] { recompensa->BotonVerVideo(); });
}

void ConstruirMenuPrincipal(GameObject* gui, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* panel = gui->engine().CreateObject("MenuPrincipal", gui);
    panel->AddComponent<engine::RectTransform>()->Stretch(0, 120, 0, 0);
    logica.menu_principal = panel;
    ConstruirCalendario(panel, logica);
    ConstruirPrevision(panel);
    ConstruirConfiguracion(panel, logica, textos);
    L* l = &logica;
    // The strip between the backdrop's gold line and the bottom bar: the reel and car development.
    K::Boton(
        panel, "BotonEncenaDesarrolloCoche", TextoJuego::boton_desarrollo_coche, {1.0f, 0.0f}, {-40, 6},
        {620, 68}, [l] { l->BotonEncenaDesarrolloCoche(); }, K::kBotonOscuro);
    ConstruirVideoRecompensa(panel);
}

void ConstruirBarraInferior(GameObject* gui, L& logica, TextoEscenaPreviaPartida& textos) {
    GameObject* barra =
        K::Panel(gui, "BarraInferior", kAbajo, {0, 0}, {1920, 120}, "", Color::FromRgb(10, 14, 22, 230));
    logica.barra_inferior = barra;
    L* l = &logica;
    auto* continuar = K::Boton(
        barra, "BotonContinuar", TextoJuego::boton_continuar, {1.0f, 0.5f}, {-40, 0}, {380, 86},
        [l] { l->BotonContinuar(); }, K::kResalte);
    logica.boton_continuar = &continuar->gameObject();
    textos.guitext_boton_continuar = K::EtiquetaDe(continuar);
    auto* dificultad = K::Boton(
        barra, "BotonMenuDificultad", TextoJuego::boton_continuar, {1.0f, 0.5f}, {-40, 0}, {380, 86},
        [l] { l->BotonMenuDificultad(); }, K::kResalte);
    logica.boton_menu_dificultad = &dificultad->gameObject();
    textos.guitext_boton_menu_dificultad = K::EtiquetaDe(dificultad);
    auto* iniciar = K::Boton(
        barra, "BotonIniciarCarrera", TextoJuego::boton_iniciar_carrera, {1.0f, 0.5f}, {-40, 0}, {440, 86},
        [l] { l->BotonIniciarCarrera(); }, Color::FromRgb(70, 200, 110));
    logica.boton_iniciar_carrera = &iniciar->gameObject();
    textos.guitext_boton_iniciar_carrera = K::EtiquetaDe(iniciar);
    logica.boton_menu_dificultad->SetActive(false);
    logica.boton_iniciar_carrera->SetActive(false);
    Text* cargando = K::Texto(gui, "MensajeLoading", "", 56, kAbajo, {0, 30}, {900, 80},
                              Text::Align::MiddleCenter, K::kResalte);
    cargando->bold = true;
    cargando->gameObject().AddComponent<GUILoading>();
    DibujosCarga::Registrar();
    engine::Image* rueda = K::Imagen(&cargando->gameObject(), "RuedaCarga", DibujosCarga::kRueda, kIzquierda,
                                     {130, 0}, {76, 76});
    rueda->raycastTarget = false;
    K::Giro(&rueda->gameObject(), 300.0f);
    logica.mensaje_loading = &cargando->gameObject();
    logica.mensaje_loading->SetActive(false);
}

// The panels start hidden; their menus sit on the controller's object, so they start with the
// scene (the tyre choice is made on entry) and not only once their panel is first shown.
GameObject* Superpuesto(GameObject* gui, const std::string& nombre, Vec2 tamano, const std::string& titulo) {
    return K::PanelSuperpuesto(gui, nombre, tamano, titulo);
}

void BotonCerrar(GameObject* panel, L& logica) {
    L* l = &logica;
    K::Boton(panel, "BotonCerrarPaneles", TextoJuego::boton_cerrar, kAbajo, {0, 30}, {300, 80},
             [l] { l->BotonCerrarPaneles(); });
}

void ConstruirNeumaticos(GameObject* gui, L& logica) {
    GameObject* raiz =
        Superpuesto(gui, "MenuEstrategiaNeumaticos", {1340, 620}, TextoJuego::boton_estrategia);
    logica.menu_estrategia_neumaticos = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = logica.gameObject().AddComponent<MenuEstrategiaNeumaticos>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuEstrategiaNeumaticos>();
    for (int i = 0; i < 6; ++i) {
        auto* b =
            Opcion(panel, Num("BotonSeleccionNeumaticos_", i), {-540.0f + 216.0f * static_cast<float>(i), 30},
                   {196, 290}, [menu, i] { menu->BotonSeleccionNeumaticos(i); });
        K::Imagen(&b->gameObject(), "Icono", Num("Iconos/Neumatico_", i), kCentro, {0, 45}, {130, 130})
            ->raycastTarget = false;
        textos->array_guitext_neumaticos[static_cast<std::size_t>(i)] = K::Texto(
            &b->gameObject(), "Nombre", "", kLetra, kCentro, {0, -85}, {186, 80}, Text::Align::MiddleCenter);
        menu->array_botones_neumaticos[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    menu->escena_carrera = false;
    menu->color_seleccion = kElegido;
    L* l = &logica;
    menu->script_logica_escena_previa_carrera = [l](int k) { l->EstablecerNeumaticoSeleccionado(k); };
    BotonCerrar(panel, logica);
}

void ConstruirConduccion(GameObject* gui, L& logica) {
    GameObject* raiz =
        Superpuesto(gui, "MenuEstrategiaConduccion", {1340, 680}, TextoJuego::boton_conduccion);
    logica.menu_estrategia_conduccion = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = logica.gameObject().AddComponent<MenuEstrategiaConduccion>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuEstrategiaConduccion>();
    Text** titulos[3] = {&textos->guitext_titulo_mapa_motor_conservador,
                         &textos->guitext_titulo_mapa_motor_equilibrado,
                         &textos->guitext_titulo_mapa_motor_agresivo};
    Text** descripciones[3] = {&textos->guitext_descripcion_mapa_motor_conservador,
                               &textos->guitext_descripcion_mapa_motor_equilibrado,
                               &textos->guitext_descripcion_mapa_motor_agresivo};
    for (int i = 0; i < 3; ++i) {
        auto* b =
            Opcion(panel, Num("BotonSeleccionConduccion_", i), {-420.0f + 420.0f * static_cast<float>(i), 10},
                   {390, 370}, [menu, i] { menu->BotonSeleccionConduccion(i); });
        GameObject* o = &b->gameObject();
        K::Imagen(o, "Icono", Num("Iconos/Conduccion_", i), kCentro, {0, 122}, {100, 100})->raycastTarget =
            false;
        *titulos[i] = K::Texto(o, "Titulo", "", 30, kCentro, {0, 44}, {370, 44}, Text::Align::MiddleCenter);
        (*titulos[i])->bold = true;
        *descripciones[i] =
            K::Texto(o, "Descripcion", "", kLetra, kCentro, {0, -78}, {370, 190}, Text::Align::MiddleCenter);
        menu->array_botones_conduccion[static_cast<std::size_t>(i)] = b->GetComponent<engine::Image>();
    }
    menu->escena_carrera = false;
    menu->color_seleccion = kElegido;
    L* l = &logica;
    menu->script_logica_escena_previa_carrera = [l](int k) { l->EstablecerConduccionSeleccionada(k); };
    BotonCerrar(panel, logica);
}

void ConstruirDificultad(GameObject* gui, L& logica) {
    GameObject* raiz = Superpuesto(gui, "MenuDificultad", {1440, 600}, "");
    logica.menu_dificultad = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* menu = logica.gameObject().AddComponent<MenuDificultad>();
    auto* textos = logica.gameObject().AddComponent<TextoMenuDificultad>();
    Text** titulos[3] = {&textos->guitext_titulo_dificultad_amateur,
                         &textos->guitext_titulo_dificultad_avanzado,
                         &textos->guitext_titulo_dificultad_profesional};
    Text** informaciones[3] = {&textos->guitext_info_dificultad_amateur,
                               &textos->guitext_info_dificultad_avanzado,
                               &textos->guitext_info_dificultad_profesional};
    for (int i = 0; i < 3; ++i) {
        auto* b =
            Opcion(panel, Num("BotonSeleccionDificultad_", i), {-460.0f + 460.0f * static_cast<float>(i), 0},
                   {430, 500}, [menu, i] { menu->BotonSeleccionDificultad(i); });
        GameObject* o = &b->gameObject();
        *titulos[i] = K::Texto(o, "Titulo", "", 36, kArriba, {0, -40}, {410, 60}, Text::Align::MiddleCenter);
        (*titulos[i])->bold = true;
        *informaciones[i] =
            K::Texto(o, "Informacion", "", kLetra, kCentro, {0, -40}, {400, 340}, Text::Align::MiddleCenter);
        menu->array_botones_dificultad.push_back(b->GetComponent<engine::Image>());
    }
    menu->color_seleccion = kElegido;
}

void ConstruirTutorial(GameObject* gui, L& logica) {
    GameObject* raiz = Superpuesto(gui, "MenuTutorial", {1340, 600}, "");
    logica.menu_tutorial = raiz;
    GameObject* panel = raiz->Find("Panel");
    auto* textos = logica.gameObject().AddComponent<TextoMenuTutorialControles>();
    textos->guitext_titulo_tutorial = K::Texto(panel, "TituloTutorial", "", 40, kArriba, {0, -40}, {1200, 60},
                                               Text::Align::MiddleCenter, K::kResalte);
    Text** carriles[3] = {&textos->guitext_titulo_carril_interno, &textos->guitext_titulo_carril_central,
                          &textos->guitext_titulo_carril_externo};
    const char* teclas[3] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        float x = -400.0f + 400.0f * static_cast<float>(i);
        GameObject* tecla =
            K::Panel(panel, Num("Carril_", i), kCentro, {x, 80}, {140, 140}, "", K::kBotonOscuro);
        K::Texto(tecla, "Tecla", teclas[i], 60, kCentro, {0, 0}, {140, 140}, Text::Align::MiddleCenter)
            ->bold = true;
        *carriles[i] = K::Texto(panel, Num("TituloCarril_", i), "", 30, kCentro, {x, -30}, {380, 50},
                                Text::Align::MiddleCenter);
    }
    textos->guitext_informacion_boxes = K::Texto(panel, "InformacionBoxes", "", 30, kCentro, {0, -170},
                                                 {1200, 120}, Text::Align::MiddleCenter);
}
}  // namespace

float EscenaPreviaPartida::IconoX(int k) {
    return -470.0f + 940.0f * static_cast<float>(k % 12) / 11.0f;
}

float EscenaPreviaPartida::IconoY(int k) {
    // Two winding rows of twelve.
    float ola = 34.0f * std::sin(static_cast<float>(k % 12) * 0.9f);
    return (k < 12 ? 80.0f : -90.0f) + ola;
}

void EscenaPreviaPartida::Construir(engine::Engine& e) {
    IconosCarrera::Registrar();
    AdVideo::Construir(e);  // before the video button, which looks it up when created
    IconosCampeonato::Registrar();
    bool entrenamiento = DatosGenerales::modo == TipoModo::entrenamiento;
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(
        e, {entrenamiento ? TextoJuego::boton_entrenamiento : TextoJuego::boton_continuar_mundial});
    GameObject* control = e.CreateObject("LogicaEscenaPreviaPartida");
    auto* logica = control->AddComponent<LogicaEscenaPreviaPartida>();
    auto* textos = control->AddComponent<TextoEscenaPreviaPartida>();
    logica->script_texto_escena_previa = textos;
    logica->barra_superior = marco.barra;
    ConstruirMenuPrincipal(marco.gui_escena, *logica, *textos);
    ConstruirNeumaticos(marco.gui_escena, *logica);
    ConstruirConduccion(marco.gui_escena, *logica);
    ConstruirDificultad(marco.gui_escena, *logica);
    ConstruirTutorial(marco.gui_escena, *logica);
    // Over the panels' dim: the bottom bar stays usable while the difficulty or tutorial panel is open.
    ConstruirBarraInferior(marco.gui_escena, *logica, *textos);
    MarcoEscenaMenu::AsignarTeclas(
        {"GUIEscena/MenuEstrategiaNeumaticos/Panel/BotonCerrarPaneles",
         "GUIEscena/MenuEstrategiaConduccion/Panel/BotonCerrarPaneles"},
        {"GUIEscena/BarraInferior/BotonIniciarCarrera", "GUIEscena/BarraInferior/BotonMenuDificultad",
         "GUIEscena/BarraInferior/BotonContinuar"});
}
