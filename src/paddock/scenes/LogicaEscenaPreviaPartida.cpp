#include "scenes/LogicaEscenaPreviaPartida.h"

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "platform/Engine.h"
#include "scenes/LiquidacionCarrera.h"
#include "scenes/Utilidades.h"
#include "texts/TextoEscenaPreviaPartida.h"
#include "texts/TextoJuego.h"

namespace {
void Mostrar(engine::GameObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

bool Entrenamiento() {
    return DatosGenerales::modo == TipoModo::entrenamiento;
}

// A stored car outside 0-2 picks the nearest calendar, as the calendar look-ups do.
int IndiceCoche(int coche) {
    return coche < 0 ? 0 : coche > 2 ? 2 : coche;
}
}  // namespace

void LogicaEscenaPreviaPartida::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    int c = IndiceCoche(coche_seleccionado);
    array_iconos_mapa = c == 2 ? &array_iconos_mapa_f1_2022 : &array_iconos_mapa_clasico;
    Mostrar(array_paneles_campeonatos[0], c != 2);
    Mostrar(array_paneles_campeonatos[1], c == 2);
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
        sonido_boton = o->GetComponent<engine::AudioSource>();
    if (Entrenamiento()) {
        MostrarMapaEntrenamiento();
    } else {
        MostrarMapaCampeonato();
    }
    if (icono_campeonato_actual)
        icono_campeonato_actual->sprite = array_texturas_iconos_campeonatos[static_cast<std::size_t>(c)];
    if (Entrenamiento()) {
        Mostrar(guitext_numero_vueltas ? &guitext_numero_vueltas->gameObject() : nullptr, false);
    } else {
        DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(coche_seleccionado));
        if (guitext_numero_vueltas)
            guitext_numero_vueltas->text = "[ " + std::to_string(DatosGenerales::numero_vueltas_circuito) +
                                           " " + TextoJuego::vueltas + " ]";
    }
}

void LogicaEscenaPreviaPartida::Start() {
    Mostrar(menu_tutorial, false);
}

void LogicaEscenaPreviaPartida::MostrarMapaEntrenamiento() {
    int circuito = DatosGenerales::indice_circuito_entrenamiento;
    if (numero_circuito_actual)
        numero_circuito_actual->text =
            TextoJuego::boton_entrenamiento + ": " + DatosGenerales::GetNombreCircuitoActual(circuito);
    for (int k = 0; k < kIconosMapa; ++k) {
        IconoMapa& icono = (*array_iconos_mapa)[static_cast<std::size_t>(k)];
        if (!icono.imagen) continue;
        icono.imagen->gameObject().SetActive(k == circuito);
        if (k != circuito) continue;
        icono.imagen->sprite = textura_icono;
        if (icono.iluminacion) icono.iluminacion->SetEnabled(true);
    }
}

// A championship whose 24 races are run starts again here, before anything is shown.
void LogicaEscenaPreviaPartida::MostrarMapaCampeonato() {
    if (DatosGenerales::GetCarreraActual(coche_seleccionado) > 23)
        DatosGenerales::ReiniciarCampeonato(coche_seleccionado);
    int carrera = DatosGenerales::GetCarreraActual(coche_seleccionado);
    static const std::string* const kTitulos[3] = {&TextoJuego::titulo_version_f1,
                                                   &TextoJuego::titulo_version_lemans,
                                                   &TextoJuego::titulo_version_f1_2022};
    if (numero_circuito_actual)
        numero_circuito_actual->text = *kTitulos[IndiceCoche(coche_seleccionado)] + ": " +
                                       DatosGenerales::GetNombreCircuitoActual(carrera);
    for (int k = 0; k < kIconosMapa; ++k) {
        IconoMapa& icono = (*array_iconos_mapa)[static_cast<std::size_t>(k)];
        if (!icono.imagen) continue;
        icono.imagen->sprite = k < carrera ? textura_icono_completado : textura_icono;
        if (icono.iluminacion && k == carrera) icono.iluminacion->SetEnabled(true);
    }
}

void LogicaEscenaPreviaPartida::GestionarGUIActivos(bool activar_menu_principal,
                                                    bool activar_menu_estrategia_neumaticos,
                                                    bool activar_menu_estrategia_conduccion,
                                                    bool activar_menu_tutorial,
                                                    bool activar_menu_dificultad) {
    // Which panel is on: main, tyres, driving style, tutorial, difficulty; the first asked wins.
    int panel = activar_menu_principal               ? 0
                : activar_menu_estrategia_neumaticos ? 1
                : activar_menu_estrategia_conduccion ? 2
                : activar_menu_tutorial              ? 3
                : activar_menu_dificultad            ? 4
                                                     : -1;
    if (panel < 0) return;
    Mostrar(menu_principal, panel == 0);
    Mostrar(barra_superior, panel == 0);
    Mostrar(barra_inferior, panel == 0 || panel == 3 || panel == 4);
    Mostrar(menu_estrategia_neumaticos, panel == 1);
    Mostrar(menu_estrategia_conduccion, panel == 2);
    Mostrar(menu_tutorial, panel == 3);
    Mostrar(menu_dificultad, panel == 4);
}

void LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaNeumaticos() {
    Utilidades::ActivarSonido(sonido_boton);
    GestionarGUIActivos(false, true, false, false, false);
}

void LogicaEscenaPreviaPartida::BotonAbrirMenuEstrategiaConduccion() {
    Utilidades::ActivarSonido(sonido_boton);
    GestionarGUIActivos(false, false, true, false, false);
}

void LogicaEscenaPreviaPartida::BotonCerrarPaneles() {
    Utilidades::ActivarSonido(sonido_boton);
    GestionarGUIActivos(true, false, false, false, false);
}

void LogicaEscenaPreviaPartida::BotonContinuar() {
    Utilidades::ActivarSonido(sonido_boton);
    Mostrar(barra_superior, false);
    Mostrar(boton_continuar, false);
    if (Entrenamiento()) {
        Mostrar(boton_iniciar_carrera, true);
        GestionarGUIActivos(false, false, false, true, false);
    } else {
        Mostrar(boton_menu_dificultad, true);
        Mostrar(boton_iniciar_carrera, false);
        GestionarGUIActivos(false, false, false, false, true);
    }
}

void LogicaEscenaPreviaPartida::BotonMenuDificultad() {
    Utilidades::ActivarSonido(sonido_boton);
    Mostrar(barra_superior, false);
    Mostrar(boton_continuar, false);
    Mostrar(boton_menu_dificultad, false);
    Mostrar(boton_iniciar_carrera, true);
    GestionarGUIActivos(false, false, false, true, false);
}

// The race about to run is the one its result may settle.
void LogicaEscenaPreviaPartida::BotonIniciarCarrera() {
    if (Utilidades::cargando_escena) return;
    Mostrar(mensaje_loading, true);
    Mostrar(barra_inferior, false);
    Utilidades::ActivarSonido(sonido_boton);
    if (Entrenamiento()) {
        LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo::entrenamiento, coche_seleccionado,
                                                 DatosGenerales::indice_circuito_entrenamiento);
        Cargar(DatosGenerales::CarreraEntrenamientoACargar());
    } else if (LiquidacionCarrera::PrepararResultadoPendiente()) {
        // This race has run and its result is stored: it is settled, never run twice.
        Cargar("EscenaResultadoPartida");
    } else {
        LiquidacionCarrera::MarcarCarreraEnJuego(TipoModo::carrera, coche_seleccionado,
                                                 DatosGenerales::GetCarreraActual(coche_seleccionado));
        Cargar(DatosGenerales::CarreraACargar());
    }
}

void LogicaEscenaPreviaPartida::BotonEncenaDesarrolloCoche() {
    Utilidades::ActivarSonido(sonido_boton);
    Cargar("EscenaDesarrolloCoche");
}

void LogicaEscenaPreviaPartida::EstablecerNeumaticoSeleccionado(int indice_neumatico) {
    if (icono_neumatico_actual && indice_neumatico >= 0 && indice_neumatico < 6)
        icono_neumatico_actual->sprite =
            array_texturas_neumaticos[static_cast<std::size_t>(indice_neumatico)];
    if (script_texto_escena_previa) script_texto_escena_previa->EstablecerHUDNeumaticosSeleccionados();
}

void LogicaEscenaPreviaPartida::EstablecerConduccionSeleccionada(int indice_conduccion) {
    if (icono_conduccion_actual && indice_conduccion >= 0 && indice_conduccion < 3)
        icono_conduccion_actual->sprite =
            array_texturas_conduccion[static_cast<std::size_t>(indice_conduccion)];
    if (script_texto_escena_previa) script_texto_escena_previa->EstablecerHUDConduccionSeleccionada();
}

void LogicaEscenaPreviaPartida::Cargar(const std::string& escena) {
    StartRoutine(Utilidades::CargarEscena(escena, RetardoClick()));
}

float LogicaEscenaPreviaPartida::RetardoClick() const {
    return sonido_boton ? sonido_boton->clipLength() : 0.0f;
}
