#include "scenes/LogicaEscenaResultadoEtapa.h"

#include <cstdint>

#include "achievements/GestionLogrosDesbloqueados.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/Cronometro.h"
#include "scenes/FormatoDinero.h"
#include "scenes/HUDDinero.h"
#include "scenes/PanelGuardadoFallido.h"
#include "scenes/Utilidades.h"
#include "texts/TextoJuego.h"

namespace {
void Poner(engine::Text* t, const std::string& texto) {
    if (t) t->text = texto;
}

void Mostrar(engine::GameObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

std::string Dinero(int valor) {
    return FormatoDinero::Miles(valor);
}

}  // namespace

bool LogicaEscenaResultadoEtapa::Entrenamiento() const {
    return DatosGenerales::modo == TipoModo::entrenamiento;
}

void LogicaEscenaResultadoEtapa::Awake() {
    int piloto = DatosPilotos::GetPilotoContratado();
    if (icono_piloto && piloto >= 0 && piloto < static_cast<int>(array_texturas_pilotos.size()))
        icono_piloto->sprite = array_texturas_pilotos[static_cast<std::size_t>(piloto)];
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
        sonido_boton = o->GetComponent<engine::AudioSource>();
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    if (Entrenamiento()) {
        GestionarGUIActivos(false, false, false, true);
        return;
    }
    final_campeonato = DatosGenerales::GetCarreraActual(coche_seleccionado) == 23;
}

// The whole settlement runs here, in one transaction; the texts name the race just run.
void LogicaEscenaResultadoEtapa::Start() {
    Liquidar();
}

bool LogicaEscenaResultadoEtapa::ReintentarLiquidacion() {
    return Liquidar();
}

bool LogicaEscenaResultadoEtapa::Liquidar() {
    resultado = LiquidacionCarrera::Liquidar(engine::Engine::Get().random());
    ir_a_escena_coche = resultado.ir_a_escena_coche;
    // Achievements are earned by a race settled here: a result opened again, or with no race run,
    // must not show any from stale hand-over fields.
    activar_comprobacion_logros = resultado.reservada;
    final_campeonato = resultado.final_campeonato;
    texto_tiempo_etapa_mundial = Cronometro::FormatearTiempo(DatosGenerales::mejor_tiempo_vuelta);
    AjustarGUI();
    if (!Entrenamiento()) {
        AjustarGUIMenuFinalCampeonato();
        if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(false);
    }
    // Nothing was booked: no way on but to settle again or quit.
    Mostrar(barra_inferior, !resultado.guardado_fallido);
    if (resultado.guardado_fallido && script_panel_guardado_fallido)
        script_panel_guardado_fallido->Mostrar(engine::PreferenceStore::Current().last_error());
    return !resultado.guardado_fallido;
}

void LogicaEscenaResultadoEtapa::AjustarGUI() {
    if (Entrenamiento()) {
        Poner(guitex_valor_cabecera_listado_entrenamiento,
              DatosGenerales::GetNombreCircuitoActual(DatosGenerales::indice_circuito_entrenamiento));
        return;
    }
    const LiquidacionCarrera::Resultado& r = resultado;
    Poner(guitext_valor_dinero_etapa_completada, Dinero(r.dinero_etapa_completada));
    Poner(guitext_valor_dinero_objetivo_patrocinador, Dinero(r.dinero_objetivo_patrocinador));
    Poner(guitext_valor_dinero_etapa_por_posicion, Dinero(r.dinero_etapa_por_posicion));
    Poner(guitext_valor_dinero_campeonato_ganado, Dinero(r.dinero_campeonato_ganado));
    Poner(guitext_valor_dinero_conseguido_etapa, Dinero(r.dinero_conseguido_etapa));
    std::string posicion = std::to_string(r.posicion + 1) + "º";
    Poner(guitext_valor_posicion, posicion);
    Poner(guitext_valor_posicion_grande, posicion);
    Poner(guitext_valor_tiempo_etapa_mundial, texto_tiempo_etapa_mundial);
    std::string etapa = DatosGenerales::GetNombreCircuitoActual(r.carrera) + "(" +
                        std::to_string(std::int64_t{r.carrera} + 1) + ")";
    Poner(guitext_valor_etapa_mundial, etapa);
    Poner(guitext_valor_cabecera_etapa_mundial, etapa);
    Poner(guitext_valor_puntos, std::to_string(r.puntos_conseguidos));
    Poner(guitext_valor_gastos_equipo, Dinero(r.gastos_equipo));
    Poner(guitext_valor_gastos_piloto, Dinero(r.gastos_piloto));
    Poner(guitext_valor_experiencia, r.abandono ? "EXP: 0" : "EXP: +" + std::to_string(r.experiencia));
}

void LogicaEscenaResultadoEtapa::AjustarGUIMenuFinalCampeonato() {
    bool campeon = resultado.campeon;
    Poner(guitex_informacion_final_campeonato, campeon ? TextoJuego::mensaje_final_campeonato_ganado
                                                       : TextoJuego::mensaje_final_campeonato_no_ganado);
    Mostrar(icono_campeonato_ganado, campeon);
    Mostrar(icono_campeonato_no_ganado, !campeon);
    Poner(guitext_valor_recompensa_campeonato_ganado,
          campeon ? Dinero(DatosGenerales::dinero_campeonato_ganado) : "0");
    Poner(guitext_valor_recompensa_campeonato_finalizado, Dinero(resultado.dinero_campeonato_finalizado));
}

void LogicaEscenaResultadoEtapa::GestionarGUIActivos(bool activar_menu_principal,
                                                     bool activar_menu_final_campeonato,
                                                     bool activar_panel_logro_conseguido,
                                                     bool activar_menu_listado_entrenamiento) {
    // Result, end of championship, achievements, training list: the first asked wins.
    int panel = activar_menu_principal               ? 0
                : activar_menu_final_campeonato      ? 1
                : activar_panel_logro_conseguido     ? 2
                : activar_menu_listado_entrenamiento ? 3
                                                     : -1;
    if (panel < 0) return;
    Mostrar(menu_principal, panel == 0);
    Mostrar(barra_superior, panel == 0 || panel == 3);
    Mostrar(barra_inferior, panel == 0 || panel == 1 || panel == 3);
    Mostrar(menu_final_campeonato, panel == 1);
    Mostrar(fondo, panel != 1 || !resultado.campeon);
    // Set again as the panel opens: the trophy's own start may have shown it on a stale flag.
    if (panel == 1) Mostrar(icono_campeonato_ganado, resultado.campeon);
    Mostrar(panel_logro_conseguido, panel == 2);
    Mostrar(menu_entrenamiento, panel == 3);
}

void LogicaEscenaResultadoEtapa::BotonContinuar() {
    if (resultado.guardado_fallido) return;
    if (!Entrenamiento()) {
        if (DatosGenerales::GetCarreraActual(coche_seleccionado) > 23 && !menu_final_campeonato_mostrado) {
            menu_final_campeonato_mostrado = true;
            Utilidades::ActivarSonido(sonido_boton);
            GestionarGUIActivos(false, true, false, false);
            return;
        }
        // The settlement has booked them; Continue shows their messages, once.
        GestionLogrosDesbloqueados* logros = script_gestion_logros_desbloqueados;
        if (activar_comprobacion_logros && logros && !resultado.logros.empty()) {
            activar_comprobacion_logros = false;
            logros->MostrarMensajes(resultado.logros);
            GestionarGUIActivos(false, false, true, false);
            return;
        }
    }
    Utilidades::ActivarSonido(sonido_boton);
    float retardo = sonido_boton ? sonido_boton->clipLength() : 0.0f;
    StartRoutine(Utilidades::CargarEscena(ir_a_escena_coche ? "EscenaDesarrolloCoche" : "EscenaMenuPrincipal",
                                          retardo));
}

void LogicaEscenaResultadoEtapa::CerrarPaneles() {
    GestionarGUIActivos(true, false, false, false);
}
