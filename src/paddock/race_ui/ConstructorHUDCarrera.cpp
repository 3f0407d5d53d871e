#include "race_ui/ConstructorHUDCarrera.h"

#include <string>

#include "art/ElementosGUI.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "effects/AjustePanelesLaterales.h"
#include "effects/EfectoAnimacionSprite.h"
#include "effects/MostrarFPS.h"
#include "platform/GameObject.h"
#include "race/ControlCocheUsuario.h"
#include "race/GestionadorSalida.h"
#include "race_ui/AvisoEleccionCarril.h"
#include "race_ui/ControlCamara.h"
#include "race_ui/EfectoMensajesCarrera.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/GestionadorHUDPlayer.h"
#include "race_ui/IndicadorProgresoCambioRuedas.h"
#include "race_ui/MensajesCarrera.h"
#include "race_ui/MenuAbandonarEtapa.h"
#include "texts/TextoJuego.h"

namespace {

using E = ElementosGUI;
using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;

const Color kFondoPanel = Color::FromRgb(16, 20, 28, 200);
const Color kFondoBarra = Color::FromRgb(50, 54, 64, 230);
const Color kAmarillo = Color::FromRgb(255, 214, 0);
const Color kFondoBotonCarril = Color::FromRgb(30, 34, 44, 230);

std::string Ruta(const std::string& base, int i) {
    return base + std::to_string(i);
}

IluminacionPeriodicaGUITexture* Parpadeo(engine::Image* icono, float velocidad, float rango) {
    auto* efecto = icono->gameObject().AddComponent<IluminacionPeriodicaGUITexture>();
    efecto->array_iconos = {icono};
    efecto->velocidad = velocidad;
    efecto->rango = rango;
    efecto->reestablecer_alfa_al_desactivar_script = true;
    efecto->SetEnabled(false);
    return efecto;
}

// Top left: running lap, best lap and lap counter.
void ConstruirTiempos(GameObject* hud, GUICarrera& gui) {
    E::Caja(hud, "FondoTiempos", E::kArribaIzquierda, {185, -95}, {330, 150}, kFondoPanel);
    E::Texto(hud, "TituloCronoActual", E::kArribaIzquierda, {120, -40}, {200, 30},
             TextoJuego::tiempo_actual_crono + ":", 22, Text::Align::MiddleLeft);
    gui.guitext_crono_actual = E::Texto(hud, "CronoActual", E::kArribaIzquierda, {262, -40}, {170, 34},
                                        "00:00", 30, Text::Align::MiddleRight);
    gui.guitext_crono_actual->shrinkToFit = true;
    E::Texto(hud, "TituloMejorVuelta", E::kArribaIzquierda, {120, -80}, {200, 30},
             TextoJuego::texto_mejor_tiempo_vuelta + ":", 22, Text::Align::MiddleLeft);
    gui.guitext_mejor_tiempo_vuelta = E::Texto(hud, "MejorVuelta", E::kArribaIzquierda, {262, -80}, {170, 34},
                                               "--:--,--", 26, Text::Align::MiddleRight);
    gui.guitext_mejor_tiempo_vuelta->shrinkToFit = true;
    gui.guitext_lap = E::Texto(hud, "Lap", E::kArribaIzquierda, {185, -135}, {300, 40}, "Lap: 1", 32);
    gui.guitext_lap->color = kAmarillo;
}

// Bottom centre: speed, fuel and engine bars (one origin, one scale), tyres, driving style and DRS.
void ConstruirCoche(GameObject* hud, GUICarrera& gui) {
    E::Caja(hud, "FondoCoche", E::kAbajo, {-140, 110}, {880, 200}, kFondoPanel);
    gui.hud_velocidad_player = E::Texto(hud, "Velocidad", E::kAbajo, {-80, 130}, {240, 110}, "0", 90);
    E::Texto(hud, "UnidadVelocidad", E::kAbajo, {-80, 62}, {120, 30}, "mph", 24);

    GameObject* barras = E::Objeto(hud, "Barras", E::kAbajo, {-380, 110}, {360, 120});
    E::Imagen(barras, "IconoGasolina", E::kCentro, {-165, 22}, {34, 34}, "Iconos/Gasolina");
    auto* fondo_gasolina =
        E::Caja(barras, "FondoBarraGasolina", E::kCentro, {20, 22}, {300, 26}, kFondoBarra);
    auto* gasolina =
        E::Caja(barras, "BarraGasolina", E::kCentro, {20, 22}, {300, 26}, Color::FromRgb(60, 200, 90));
    E::Imagen(barras, "IconoMotor", E::kCentro, {-165, -22}, {34, 34}, "Iconos/Motor");
    E::Caja(barras, "FondoBarraMotor", E::kCentro, {20, -22}, {300, 26}, kFondoBarra);
    auto* motor =
        E::Caja(barras, "BarraMotor", E::kCentro, {20, -22}, {300, 26}, Color::FromRgb(230, 140, 30));
    gui.fondo_barra_estado_deposito_gasolina = E::Rect(&fondo_gasolina->gameObject());
    gui.barra_estado_deposito_gasolina = E::Rect(&gasolina->gameObject());
    gui.barra_estado_motor = E::Rect(&motor->gameObject());

    gui.guitexture_neumatico_hud_superior_player =
        E::Imagen(hud, "NeumaticoPlayer", E::kAbajo, {90, 130}, {80, 80}, "Iconos/Neumatico_2");
    gui.guitext_desgaste_neumaticos_player =
        E::Texto(hud, "DesgasteNeumaticosPlayer", E::kAbajo, {90, 60}, {120, 34}, "100%", 28);
    gui.guitexture_conduccion =
        E::Imagen(hud, "Conduccion", E::kAbajo, {210, 110}, {80, 80}, "Iconos/Conduccion_1");
    for (int i = 0; i < 6; ++i) gui.array_texturas_neumaticos.push_back(Ruta("Iconos/Neumatico_", i));
    for (int i = 0; i < 3; ++i) gui.array_textures_conduccion.push_back(Ruta("Iconos/Conduccion_", i));

    gui.HUDDRS = E::Objeto(hud, "HUDDRS", E::kAbajo, {-140, 250}, {220, 54});
    gui.panel_drs =
        E::Caja(gui.HUDDRS, "PanelDRS", E::kCentro, {0, 0}, {220, 54}, Color::FromRgb(40, 90, 200));
    gui.guitext_informacion_drs =
        E::Texto(gui.HUDDRS, "TextoDRS", E::kCentro, {0, 0}, {210, 48}, TextoJuego::drs_zone, 30);
    gui.color_drs_zona = Color::FromRgb(40, 90, 200);
    gui.color_drs_activado = Color::FromRgb(30, 170, 60);
    gui.HUDDRS->SetActive(false);
}

// Top right, left of the menu buttons: weather now and forecast, track temperature, wet track.
void ConstruirTiempo(GameObject* hud, GUICarrera& gui) {
    E::Caja(hud, "FondoTiempo", E::kArribaDerecha, {-560, -95}, {560, 150}, kFondoPanel);
    E::Texto(hud, "TituloCondiciones", E::kArribaDerecha, {-770, -95}, {130, 70},
             TextoJuego::info_condiciones_climaticas_actuales, 20);
    gui.hud_tiempo_actual =
        E::Imagen(hud, "TiempoActual", E::kArribaDerecha, {-660, -80}, {80, 80}, "Iconos/Tiempo_0");
    gui.hud_tiempo_previsto =
        E::Imagen(hud, "TiempoPrevisto", E::kArribaDerecha, {-560, -80}, {80, 80}, "Iconos/Tiempo_0");
    gui.texto_tiempo_previsto =
        E::Texto(hud, "TextoTiempoPrevisto", E::kArribaDerecha, {-560, -140}, {120, 30}, "", 22);
    gui.guitext_temperatura_pista =
        E::Texto(hud, "TemperaturaPista", E::kArribaDerecha, {-660, -140}, {100, 30}, "", 22);
    auto* icono_mojada =
        E::Imagen(hud, "IconoPistaMojada", E::kArribaDerecha, {-380, -70}, {60, 60}, "Iconos/PistaMojada");
    gui.script_icono_pista_mojada = Parpadeo(icono_mojada, 4.0f, 0.4f);
    gui.guitext_porcentaje_pista_mojada =
        E::Texto(hud, "PorcentajePistaMojada", E::kArribaDerecha, {-380, -115}, {100, 30}, "0%", 24);
    E::Texto(hud, "TituloAguaEnPista", E::kArribaDerecha, {-380, -145}, {180, 26},
             TextoJuego::info_agua_en_pista, 18);
    for (int i = 0; i < 3; ++i) gui.array_texturas_tiempo_meteorologico.push_back(Ruta("Iconos/Tiempo_", i));
}

// Start lights above the track, hidden until they come on.
void ConstruirSemaforos(GameObject* hud, GameObject& game_logic) {
    auto* salida = game_logic.GetComponent<GestionadorSalida>();
    GameObject* semaforos = E::Objeto(hud, "Semaforos", E::kArriba, {200, -240}, {600, 110});
    engine::Image* luces[5];
    for (int i = 0; i < 5; ++i) {
        luces[i] =
            E::Imagen(semaforos, Ruta("Semaforo_", i + 1), E::kCentro,
                      {-240.0f + 120.0f * static_cast<float>(i), 0}, {100, 100}, "Iconos/SemaforoRojo");
        luces[i]->gameObject().SetActive(false);
    }
    if (!salida) return;
    salida->semaforo_1 = luces[0];
    salida->semaforo_2 = luces[1];
    salida->semaforo_3 = luces[2];
    salida->semaforo_4 = luces[3];
    salida->semaforo_5 = luces[4];
    salida->textura_verde = "Iconos/SemaforoVerde";
}

// Warning icons of the player's car, blinking while their effect is on.
void ConstruirAvisos(GameObject* hud, GestionadorHUDPlayer& avisos) {
    auto icono = [&](const char* nombre, float x, const char* sprite) {
        return Parpadeo(E::Imagen(hud, nombre, E::kAbajo, {x, 250}, {70, 70}, sprite), 8.0f, 0.5f);
    };
    avisos.script_parpadeo_icono_neumatico_gastado = icono("AvisoNeumatico", -520, "Iconos/AvisoNeumatico");
    avisos.script_parpadeo_icono_falta_gasolina = icono("AvisoGasolina", -430, "Iconos/AvisoGasolina");
    avisos.script_parpadeo_icono_fallo_motor = icono("AvisoMotor", -340, "Iconos/AvisoMotor");
    // On a screen twice as wide as tall the warnings step out to the left of the car panel.
    auto* ajuste = hud->AddComponent<AjustePanelesLaterales>();
    ajuste->panel_referencia = E::Rect(hud->Find("AvisoGasolina"));
    for (const char* nombre : {"AvisoNeumatico", "AvisoGasolina", "AvisoMotor"})
        ajuste->array_paneles_ajuste.push_back(E::Rect(hud->Find(nombre)));
}

// Menu, pause and camera buttons down the right edge.
void ConstruirBotonesMenus(GameObject* hud, GUICarrera& gui, MenuAbandonarEtapa& pausa,
                           ControlCamara* camara) {
    struct Entrada {
        const char* nombre;
        const char* sprite;
        std::function<void()> accion;
    };
    GUICarrera* g = &gui;
    MenuAbandonarEtapa* p = &pausa;
    const Entrada botones[] = {
        {"BotonMenuAjustesCoche", "Iconos/BotonAjustes", [g] { g->BotonAbrirMenuAjustesCoche(); }},
        {"BotonMenuEstadoCoche", "Iconos/BotonEstado", [g] { g->BotonAbrirMenuEstadoCoche(); }},
        {"BotonMenuConduccion", "Iconos/BotonConduccion", [g] { g->BotonAbrirMenuEstrategiaConduccion(); }},
        {"BotonMenuNeumaticos", "Iconos/BotonNeumaticos", [g] { g->BotonAbrirMenuEstrategiaNeumaticos(); }},
        {"BotonPausa", "Iconos/BotonPausa", [p] { p->BotonSalir(); }},
        {"BotonVistaFrontal", "Iconos/CamaraFrontal",
         [camara] {
             if (camara) camara->CambiarSiguienteVistaCamara(0);
         }},
        {"BotonVistaTrasera", "Iconos/CamaraTrasera",
         [camara] {
             if (camara) camara->CambiarSiguienteVistaCamara(1);
         }},
    };
    float y = -60;
    for (const Entrada& b : botones) {
        engine::Button* boton = E::Boton(hud, b.nombre, E::kArribaDerecha, {-70, y}, {110, 80}, "", b.accion);
        E::Imagen(&boton->gameObject(), "Icono", E::kCentro, {0, 0}, {64, 64}, b.sprite);
        y -= 92;
    }
}

// A pointing hand taps: up, pressed, up.
void Pulsacion(GameObject& mano) {
    auto* animacion = mano.AddComponent<EfectoAnimacionSprite>();
    animacion->array_texturas = {"Iconos/Mano", "Iconos/ManoPulsando"};
    animacion->retardo_animacion = 0.4f;
}

// The banner over the lane buttons that, with their pulse, tells a car on lane 3 how to rejoin.
void ConstruirAvisoCarril(GameObject* controles, const std::array<engine::Image*, 3>& fondos,
                          ControlCocheUsuario* control) {
    auto* cartel = E::Caja(controles, "AvisoCarril", E::kAbajoDerecha, {-390, 395}, {500, 70}, kAmarillo);
    E::Texto(&cartel->gameObject(), "Texto", E::kCentro, {0, 0}, {480, 60}, TextoJuego::aviso_elegir_carril,
             30, Text::Align::MiddleCenter, Color::FromRgb(20, 20, 24))
        ->shrinkToFit = true;
    auto* aviso = controles->AddComponent<AvisoEleccionCarril>();
    aviso->cartel = &cartel->gameObject();
    aviso->fondos_botones_carril = fondos;
    aviso->color_normal = kFondoBotonCarril;
    aviso->color_pulso = kAmarillo;
    aviso->script_control_coche_usuario = control;
    cartel->gameObject().SetActive(false);
}

// Lane buttons (inner, centre, outer from left to right, as the lanes lie) and the pit button.
void ConstruirControles(GameObject* raiz, GUICarrera& gui, ControlCocheUsuario* control,
                        GestionadorHUDPlayer& avisos) {
    GameObject* controles = E::Contenedor(raiz, "Controles");
    struct Carril {
        const char* nombre;
        float x;
        int carril;
        std::function<void()> accion;
    };
    const Carril carriles[] = {
        {"BotonCarrilInterior", -560, 2,
         [control] {
             if (control) control->BotonInterior();
         }},
        {"BotonCarrilCentral", -390, 1,
         [control] {
             if (control) control->BotonCentral();
         }},
        {"BotonCarrilExterior", -220, 0,
         [control] {
             if (control) control->BotonExterior();
         }},
    };
    std::array<engine::Image*, 4> iconos_carril{};
    std::array<engine::Image*, 3> fondos{};
    for (const Carril& c : carriles) {
        engine::Button* boton = E::Boton(controles, c.nombre, E::kAbajoDerecha, {c.x, 110}, {150, 150}, "",
                                         c.accion, kFondoBotonCarril);
        fondos[static_cast<std::size_t>(c.carril)] = boton->GetComponent<engine::Image>();
        auto* coche = E::Imagen(&boton->gameObject(), "IconoCoche", E::kCentro, {0, 10}, {110, 110},
                                "Iconos/CocheControles_0");
        gui.array_iconos_coche_control_usuario.push_back(coche);
        iconos_carril[static_cast<std::size_t>(c.carril)] =
            E::Imagen(&boton->gameObject(), "IndicadorCarril", E::kCentro, {0, -58}, {120, 16},
                      Ruta("Iconos/Carril_", c.carril));
    }
    iconos_carril[3] =
        E::Imagen(controles, "IndicadorCarril_3", E::kAbajoDerecha, {-390, 20}, {120, 16}, "Iconos/Carril_3");
    for (int i = 0; i < 3; ++i)
        gui.array_texturas_icono_coche_controles.push_back(Ruta("Iconos/CocheControles_", i));
    ConstruirAvisoCarril(controles, fondos, control);

    engine::Button* boxes =
        E::Boton(controles, "BotonBoxes", E::kAbajoDerecha, {-220, 290}, {150, 110}, "BOX", [control] {
            if (control) control->BotonPararEnBoxes();
        });
    auto* icono_pit =
        E::Imagen(&boxes->gameObject(), "IconoPitstop", E::kCentro, {50, 30}, {40, 40}, "Iconos/Pitstop");
    GameObject* mano_boxes =
        &E::Imagen(controles, "ManoBoxes", E::kAbajoDerecha, {-350, 290}, {90, 90}, "Iconos/Mano")
             ->gameObject();
    GameObject* mano_carriles =
        &E::Imagen(controles, "ManoBotonesCarriles", E::kAbajoDerecha, {-390, 230}, {90, 90}, "Iconos/Mano")
             ->gameObject();
    Pulsacion(*mano_boxes);
    Pulsacion(*mano_carriles);
    mano_boxes->SetActive(false);
    mano_carriles->SetActive(false);
    avisos.icono_mano_boxes = mano_boxes;
    if (!control) return;
    control->icono_pitstop = icono_pit;
    control->icono_mano_boxes = mano_boxes;
    control->icono_mano_botones_carriles = mano_carriles;
    control->array_iconos_player = iconos_carril;
}

// The side list of the 20 cars: a row per car index, moved into the slot of its race position.
void ConstruirListado(GameObject* raiz, GUICarrera& gui) {
    GameObject* listado = E::Contenedor(raiz, "ListadoLateral");
    gui.gui_listado_lateral = listado;
    E::Texto(listado, "Titulo", E::kArribaIzquierda, {185, -190}, {330, 30}, TextoJuego::tabla_de_posiciones,
             24);
    for (int i = 0; i < GUICarrera::kNumeroCoches; ++i) {
        auto k = static_cast<std::size_t>(i);
        Color fondo = i == 0 ? Color::FromRgb(120, 90, 0, 220) : kFondoPanel;
        auto* fila = E::Caja(listado, Ruta("Fila_", i), E::kArribaIzquierda,
                             {185, -225.0f - 34.0f * static_cast<float>(i)}, {330, 32}, fondo);
        GameObject* f = &fila->gameObject();
        gui.array_guitextures_filas_listado[k] = E::Rect(f);
        gui.array_guitext_pilotos[k] =
            E::Texto(f, "Piloto", E::kIzquierda, {70, 0}, {130, 30}, "", 18, Text::Align::MiddleLeft);
        gui.array_guitext_pilotos[k]->shrinkToFit = true;  // a long name stays on its row
        gui.array_guitext_diferencia_tiempos[k] =
            E::Texto(f, "Diferencia", E::kIzquierda, {172, 0}, {70, 30}, "--.--", 18);
        gui.array_guitextures_neumaticos[k] =
            E::Imagen(f, "Neumatico", E::kIzquierda, {222, 0}, {26, 26}, "Iconos/Neumatico_2");
        gui.array_guitext_desgaste_neumaticos[k] =
            E::Texto(f, "Desgaste", E::kIzquierda, {267, 0}, {58, 30}, "100%", 18);
        // The pit-stop mark closes the row, inside its right edge.
        gui.array_indicadores_pit[k] =
            &E::Imagen(f, "IndicadorPit", E::kIzquierda, {312, 0}, {24, 24}, "Iconos/Pitstop")->gameObject();
        gui.array_indicadores_pit[k]->SetActive(false);
    }
    GameObject* tiempos = E::Contenedor(raiz, "ListadoLateralTiemposEntrenamiento");
    gui.gui_listado_lateral_tiempos_entrenamiento = tiempos;
    E::Texto(tiempos, "Titulo", E::kArribaIzquierda, {185, -190}, {330, 30}, TextoJuego::boton_entrenamiento,
             24);
    for (int i = 0; i < GUICarrera::kNumeroCoches; ++i) {
        auto* fila = E::Caja(tiempos, Ruta("Fila_", i), E::kArribaIzquierda,
                             {185, -225.0f - 34.0f * static_cast<float>(i)}, {330, 32}, kFondoPanel);
        E::Texto(&fila->gameObject(), "Vuelta", E::kIzquierda, {30, 0}, {50, 30}, std::to_string(i + 1), 18);
        gui.array_texto_listado_lateral_tiempos_entrenamiento[static_cast<std::size_t>(i)] =
            E::Texto(&fila->gameObject(), "Tiempo", E::kIzquierda, {200, 0}, {220, 30}, "--:--,--", 20);
    }
}

// The news banner: background, icon and text; the animation sits on the always-shown container.
void ConstruirMensajes(GameObject* raiz, MensajesCarrera& mensajes) {
    GameObject* contenedor = E::Objeto(raiz, "MensajesCarrera", E::kArriba, {200, -400}, {820, 70});
    GameObject* hud = E::Objeto(contenedor, "HUDMensaje", E::kCentro, {0, 0}, {820, 70});
    auto* fondo = E::Caja(hud, "Fondo", E::kCentro, {0, 0}, {820, 70}, Color::White());
    auto* icono = E::Imagen(hud, "Icono", E::kIzquierda, {40, 0}, {56, 56}, "Iconos/Mensaje_0");
    auto* texto = E::Texto(hud, "Texto", E::kCentro, {30, 0}, {720, 60}, "", 28);
    auto* efecto = contenedor->AddComponent<EfectoMensajesCarrera>();
    efecto->guitext = texto;
    efecto->fondo = E::Rect(&fondo->gameObject());
    efecto->icono = icono;
    efecto->hud_mensaje = hud;
    efecto->array_colores_fondo = {Color::FromRgb(30, 110, 200, 230), Color::FromRgb(20, 140, 70, 230),
                                   Color::FromRgb(190, 40, 40, 230)};
    mensajes.guitext_texto_mensaje = texto;
    mensajes.guitexture_icono_mensaje = icono;
    mensajes.guitexture_fondo_mensaje = fondo;
    mensajes.hud_mensaje = hud;
    mensajes.script_efecto_mensaje = efecto;
    for (int i = 0; i < 4; ++i) mensajes.array_iconos_mensajes.push_back(Ruta("Iconos/Mensaje_", i));
}

// The pit-stop progress ring and counter; the car hides it at the start and shows it in the box.
void ConstruirProgreso(GameObject* raiz, GUICarrera& gui) {
    GameObject* indicador =
        E::Objeto(raiz, "IndicadorProgresoCambioNeumaticos", E::kCentro, {0, -120}, {240, 240});
    E::Caja(indicador, "Fondo", E::kCentro, {0, 0}, {240, 240}, kFondoPanel);
    auto* progreso = E::Imagen(indicador, "Progreso", E::kCentro, {0, 10}, {200, 200}, "Iconos/Progreso_0");
    auto* tiempo = E::Texto(indicador, "TiempoProgreso", E::kCentro, {0, 10}, {160, 90}, "0\nsec", 34);
    auto* componente = indicador->AddComponent<IndicadorProgresoCambioRuedas>();
    componente->guitexture_progreso = progreso;
    componente->texto_tiempo = tiempo;
    componente->script_gui_carrera = &gui;
    for (int i = 0; i <= 101; ++i)
        gui.array_texturas_desgaste_neumaticos.push_back(Ruta("Iconos/Progreso_", i));
}

// Bottom left corner: the frame rate, for players who ask for it.
void ConstruirFPS(GameObject* raiz) {
    GameObject* fps = E::Objeto(raiz, "FPS", E::kAbajoIzquierda, {80, 28}, {140, 40});
    E::Caja(fps, "Fondo", E::kCentro, {0, 0}, {140, 40}, kFondoPanel);
    E::Texto(fps, "Titulo", E::kIzquierda, {34, 0}, {60, 34}, "FPS", 20);
    fps->AddComponent<MostrarFPS>()->texto_fps =
        E::Texto(fps, "Valor", E::kDerecha, {-40, 0}, {70, 34}, "", 24, Text::Align::MiddleRight);
}

}  // namespace

void ConstructorHUDCarrera::Construir(GameObject& raiz, GameObject& game_logic) {
    auto* gui = game_logic.GetComponent<GUICarrera>();
    auto* mensajes = game_logic.GetComponent<MensajesCarrera>();
    auto* avisos = raiz.GetComponent<GestionadorHUDPlayer>();
    auto* pausa = raiz.GetComponent<MenuAbandonarEtapa>();
    GameObject* hud = E::Contenedor(&raiz, "HUD");
    ConstruirTiempos(hud, *gui);
    ConstruirCoche(hud, *gui);
    ConstruirTiempo(hud, *gui);
    ConstruirSemaforos(hud, game_logic);
    ConstruirAvisos(hud, *avisos);
    ConstruirBotonesMenus(hud, *gui, *pausa, game_logic.GetComponent<ControlCamara>());
    ConstruirControles(&raiz, *gui, game_logic.GetComponent<ControlCocheUsuario>(), *avisos);
    ConstruirListado(&raiz, *gui);
    ConstruirMensajes(&raiz, *mensajes);
    ConstruirProgreso(&raiz, *gui);
    if (mostrar_fps) ConstruirFPS(&raiz);
}
