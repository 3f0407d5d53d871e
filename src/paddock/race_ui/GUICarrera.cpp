/*
 * Keeps the race screen in step with the race by two routes: polling and calls from outside. Start
 * builds the text tables, collects the cars' components, draws the first values and then
 * subscribes to the race's events. From there Update polls on two timers, a slow one for
 * standings, tyres and laps and a fast one for bars, speed and lap clock, while DRS, weather and
 * end-of-race changes come in through the public methods. The menus share one switch,
 * GestionarGUIActivos, which closes whatever is open before it shows a panel. Index 0 is the
 * player in the per-car arrays, and places are counted from zero until they are printed.
 */
#include "race_ui/GUICarrera.h"

#include <algorithm>
#include <cmath>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "common/IluminacionPeriodicaGUITexture.h"
#include "common/SonidoClic.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/Cronometro.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/InstanciadorPlayers.h"
#include "race/Neumaticos.h"
#include "race_ui/EnlaceHUDCarrera.h"
#include "race_ui/FormatoNumero.h"
#include "race_ui/MensajesCarrera.h"
#include "race_ui/MenuAjustesCoche.h"
#include "race_ui/MenuEstadoCoche.h"
#include "race_ui/VelocidadCarrera.h"
#include "texts/TextoJuego.h"

namespace {

// The table covers 0 to 299; EnTabla holds a higher speed at the last entry, so 312 reads 299.
constexpr int kEnterosMostrables = 300;
// Sixty seconds in tenths. It is also the index of the extra last entry, "+60.0", so the table has
// one entry more than this.
constexpr int kDecimasMaximas = 600;
// Stands in for a lap time that does not exist yet, both for the best lap and in the practice
// list.
const char* const kSinTiempo = "--:--,--";

// Accepts null, so optional widgets need no test at the call. SetActive runs only on a real
// change, which lets the refreshes repeat the same request without switching the object again.
void Mostrar(engine::GameObject* o, bool visible) {
    if (o && o->activeSelf() != visible) o->SetActive(visible);
}

// Takes an int or an enum as index. An index outside the table gives an empty string instead of
// reading past the end, so a missing picture table is harmless here.
template <class T>
const std::string& Elemento(const std::vector<std::string>& tabla, T indice) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string vacio;
    int i = static_cast<int>(indice);
    if (i < 0 || i >= static_cast<int>(tabla.size())) return vacio;
    return tabla[static_cast<std::size_t>(i)];
}

// Index into a ready-made table, held inside it.
int EnTabla(int i, const std::vector<std::string>& tabla) {
    // The table must not be empty: its upper bound would be -1, below the lower bound, which
    // std::clamp does not allow. With the 101 percentages, 104 is held at 100 and -3 at 0.
    return std::clamp(i, 0, static_cast<int>(tabla.size()) - 1);
}

// Any other mode takes the practice branches: the list of practice times and a lap label without a
// total.
bool EsCarrera() {
    return DatosGenerales::modo == TipoModo::carrera;
}

}  // namespace

// ---------------------------------------------------------------- scene start

void GUICarrera::Start() {
    int coche = DatosCoches::GetCocheSeleccionado();
    for (engine::Image* icono : array_iconos_coche_control_usuario)
        if (icono) icono->sprite = Elemento(array_texturas_icono_coche_controles, coche);
    if (script_menu_ajustes_coche) script_menu_ajustes_coche->ActualizarGUISets();
    // Must come before the refreshes and before the practice branch below, since both index these
    // tables without checking that they are filled.
    ConstruirTablasTexto();
    // Half the background's width left of the bar's centre is the shared left edge. A bar at x 100
    // over a background 80 wide gives 60. This relies on the bar starting centred on its
    // background.
    if (barra_estado_deposito_gasolina && fondo_barra_estado_deposito_gasolina)
        posicion_x_origen_barras = barra_estado_deposito_gasolina->anchoredPosition.x -
                                   0.5f * fondo_barra_estado_deposito_gasolina->sizeDelta.x;
    // The rows' starting places become the slots of the standings, so they have to be read before
    // ActualizarListadoLateral moves any row.
    for (int k = 0; k < kNumeroCoches; ++k)
        if (auto* fila = array_guitextures_filas_listado[static_cast<std::size_t>(k)])
            array_posiciones_originales_listado[static_cast<std::size_t>(k)] = fila->anchoredPosition;

    // A spawner linked beforehand wins; otherwise the one on this same object is used.
    if (!script_instanciador_players) script_instanciador_players = GetComponent<InstanciadorPlayers>();
    if (script_instanciador_players) {
        // These are copies of the spawner's arrays taken once, so it must have filled them by now;
        // a car it adds later would not appear in the HUD.
        array_coches_carrera = script_instanciador_players->array_coches_carrera;
        array_script_coches = script_instanciador_players->array_scripts_coches;
        array_script_neumaticos = script_instanciador_players->array_scripts_neumaticos;
    }
    if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
        sonido_boton = o->GetComponent<engine::AudioSource>();

    // The race list and the practice list exclude each other. The practice branch also writes the
    // player's tyre wear, which needs the tyre components collected above.
    if (EsCarrera()) {
        if (array_guitext_pilotos[0]) array_guitext_pilotos[0]->text = DatosPilotos::GetNombrePilotoPlayer();
        // Row 0 is the player, while the other drivers' names are numbered from zero: row 1 takes
        // name 0 and row 19 takes name 18.
        for (int j = 1; j < kNumeroCoches; ++j)
            if (auto* t = array_guitext_pilotos[static_cast<std::size_t>(j)])
                t->text = DatosPilotos::GetNombresPilotosIA(j - 1);
        Mostrar(gui_listado_lateral, true);
        Mostrar(gui_listado_lateral_tiempos_entrenamiento, false);
    } else {
        EstablecerTiemposEntrenamientoHudLateral();
        ActualizarTextoNeumaticosPlayer();
        Mostrar(gui_listado_lateral, false);
        Mostrar(gui_listado_lateral_tiempos_entrenamiento, true);
    }

    if (array_coches_carrera[0])
        script_deposito_gasolina = array_coches_carrera[0]->GetComponent<DepositoGasolina>();
    script_game_logic = GetComponent<GameLogic>();
    // Width for one per cent, read while the bar still has its full width. A bar 250 wide gives
    // 2.5. Read after the first refresh, it would measure a bar already shortened.
    if (barra_estado_deposito_gasolina)
        factor_disminucion_barra_deposito_gasolina = barra_estado_deposito_gasolina->sizeDelta.x / 100.0f;

    EstablecerHUDConduccionSeleccionada();
    EstablecerHUDNeumaticosMontados();
    ActualizarHUDMejorTiempoVuelta();

    // Seeds the known places with the grid, so the first refresh does not announce a gain or loss
    // that never happened.
    if (EsCarrera())
        for (int j = 0; j < kNumeroCoches; ++j)
            if (Coche* c = array_script_coches[static_cast<std::size_t>(j)])
                array_posicion_actual[static_cast<std::size_t>(j)] = c->posicion;
    // Comes last so that a handler called from here on finds the tables, the cars and the game
    // logic in place.
    EnlaceHUDCarrera::Suscribir(*this);
}

// Each table is cleared first, so a second call rebuilds it instead of appending. The refreshes
// then pick a finished string by index rather than formatting a number each time.
void GUICarrera::ConstruirTablasTexto() {
    array_enteros_string.clear();
    for (int n = 0; n < kEnterosMostrables; ++n) array_enteros_string.push_back(std::to_string(n));
    array_porcentaje_neumaticos_string.clear();
    for (int n = 0; n <= 100; ++n) array_porcentaje_neumaticos_string.push_back(std::to_string(n) + "%");
    InicializarArrayTiemposListado();
}

// Entry n is n tenths of a second: +0.0 .. +59.9, and +60.0 for anything longer.
void GUICarrera::InicializarArrayTiemposListado() {
    array_tiempos_listado_string.clear();
    for (int n = 0; n < kDecimasMaximas; ++n) {
        // A single digit has nothing to stand before the point, so the zero is written by hand: 7
        // becomes "+0.7".
        if (n < 10) {
            array_tiempos_listado_string.push_back("+0." + std::to_string(n));
        } else {
            std::string digitos = std::to_string(n);
            // The point goes in before the last digit: 437 becomes "43.7", then "+43.7".
            digitos.insert(digitos.size() - 1, ".");
            array_tiempos_listado_string.push_back("+" + digitos);
        }
    }
    // Entry 600, the one ConversorTiempoAString falls back to for long gaps.
    array_tiempos_listado_string.push_back("+60.0");
}

// ---------------------------------------------------------------- refreshes

void GUICarrera::Update() {
    // Both due times start at 0, so both refreshes run on the first frame. The next due time
    // counts from now, not from the missed one, so a long frame causes one refresh and no burst of
    // catching up.
    float ahora = engine::Time::time();
    if (ahora >= tiempo_0) {
        RefrescoSegundo();
        tiempo_0 = ahora + retardo_0;
    }
    if (ahora >= tiempo_1) {
        RefrescoRapido();
        tiempo_1 = ahora + retardo_1;
    }
    // Runs each frame, outside the timers, because a stop can pause the race between two
    // refreshes.
    MostrarCocheParado();
}

// The stop's tyre menu pauses the race as the car halts, before the next refresh could run; the
// readout must not hold the arrival speed behind it.
void GUICarrera::MostrarCocheParado() {
    // Clearing the stored speed as well as the label makes this act once per stop: the next frame
    // finds 0 and returns.
    Coche* coche = array_script_coches[0];
    if (!coche || !coche->en_parada || velocidad_actual_player == 0) return;
    velocidad_actual_player = 0;
    if (hud_velocidad_player) hud_velocidad_player->text = array_enteros_string[0];
}

void GUICarrera::RefrescoSegundo() {
    if (EsCarrera())
        ActualizarListadoLateral();
    else
        ActualizarTextoNeumaticosPlayer();
    // lap_actual starts at 0, so the first lap is announced as well. The label and the banner are
    // left alone until the number changes.
    if (script_game_logic && LapMostrado() != lap_actual) {
        lap_actual = LapMostrado();
        ActualizarTextoLap();
        // The ordinal helper counts from zero, hence the minus one: lap 3 passes 2 and gets
        // ordinal_3.
        if (script_mensajes_carrera)
            script_mensajes_carrera->MostrarNuevoMensaje(std::to_string(lap_actual) +
                                                             ObtenerTerminacionOrdinalNumero(lap_actual - 1) +
                                                             TextoJuego::mensajes_carrera_6,
                                                         0, 1);
    }
}

// Dereferences script_game_logic without a test, so the caller must make sure it is set, as
// RefrescoSegundo does. In a race of 10 laps a counter of 11 gives 10; outside a race the counter
// is not capped.
int GUICarrera::LapMostrado() const {
    // The chequered flag counts one lap past the last: the race shows and announces no lap beyond it.
    int lap = script_game_logic->lap;
    return EsCarrera() ? std::min(lap, DatosGenerales::numero_vueltas_circuito) : lap;
}

void GUICarrera::ActualizarTextoLap() {
    if (!guitext_lap) return;
    // The word stays English in both languages.
    std::string texto = "Lap: " + std::to_string(lap_actual);
    // With the total it reads, for example, "Lap: 3 | 10"; practice has no fixed number of laps to
    // show.
    if (EsCarrera()) texto += " | " + std::to_string(DatosGenerales::numero_vueltas_circuito);
    guitext_lap->text = texto;
}

void GUICarrera::RefrescoRapido() {
    ActualizarBarras();
    // Has to run before the speed label is written below, because it sets velocidad_actual_player.
    ActualizarVelocidad();
    if (guitext_crono_actual && script_cronometro)
        guitext_crono_actual->text = script_cronometro->TiempoCronoTexto();
    if (hud_velocidad_player)
        hud_velocidad_player->text = array_enteros_string[static_cast<std::size_t>(
            EnTabla(velocidad_actual_player, array_enteros_string))];
}

// Both bars keep their left edge on the fuel background's left edge and shrink towards it.
void GUICarrera::ActualizarBarras() {
    // Pixels per one per cent, measured on the fuel bar and used for the engine bar too, so both
    // have the same full length.
    float factor = factor_disminucion_barra_deposito_gasolina;
    if (auto* barra = barra_estado_deposito_gasolina; barra && barra->sizeDelta.x >= 0.0f) {
        // A car without a fuel component shows a full tank.
        float gasolina =
            script_deposito_gasolina ? script_deposito_gasolina->estado_deposito_gasolina : 100.0f;
        // The floor of 1 keeps a sliver visible on an empty tank. With a factor of 2.5, fuel at 40
        // gives a width of 100.
        barra->sizeDelta.x = factor * std::clamp(gasolina, 1.0f, 100.0f);
        // The position is the bar's centre, so it moves by half the width to hold the left edge
        // still: a width of 100 puts it 50 right of the origin.
        barra->anchoredPosition.x = posicion_x_origen_barras + 0.5f * barra->sizeDelta.x;
    }
    if (auto* barra = barra_estado_motor; barra && barra->sizeDelta.x >= 0.0f) {
        float motor = array_script_coches[0] ? array_script_coches[0]->estado_motor : 100.0f;
        barra->sizeDelta.x = factor * motor;
        barra->anchoredPosition.x = posicion_x_origen_barras + 0.5f * barra->sizeDelta.x;
    }
}

void GUICarrera::ActualizarVelocidad() {
    Coche* coche = array_script_coches[0];
    float velocidad = coche ? coche->velocidad : 0.0f;
    // The needle's wobble runs on as before (it draws from the race's random stream), but through
    // the stop the car keeps the pit-lane speed it will leave with while it stands still, and so
    // does the readout.
    float mostrada = EfectoCuentakilometros(2.23694f * velocidad);
    // Overrides the swing after it has been computed, so EfectoCuentakilometros still advances its
    // timer and its random draws during a stop.
    if (coche && coche->en_parada) mostrada = 0.0f;
    // At velocidad 50 with no swing, 2.23694 times 50 is 111.847, and 1.55 times that is 173.36,
    // shown as 173. The swing is added before this factor, so a swing of 4 moves the readout by
    // about 6.
    velocidad_actual_player = static_cast<int>(std::floor(1.55f * mostrada));
    // The record takes the speed as displayed, swing included, but before the label's limit of
    // 299. It can only rise here.
    if (velocidad_actual_player > DatosEstadisticos::velocidad_record_player)
        DatosEstadisticos::velocidad_record_player = velocidad_actual_player;
}

// The needle wobbles round the true value; the swing changes every 3 s of accumulated frame time.
float GUICarrera::EfectoCuentakilometros(float v) {
    // A car at rest gets no swing, and its time does not count towards the next change of range.
    if (v <= 0.0f) return v;
    tiempo_cambio_efecto_cuentakilometros += engine::Time::deltaTime();
    if (tiempo_cambio_efecto_cuentakilometros > 3.0f) {
        rango = engine::Engine::Get().random().Int(2, 4);
        tiempo_cambio_efecto_cuentakilometros = 0.0f;
    }
    // The sine completes a cycle in about 21 s and stays between -1 and 1, so a range of 3 moves
    // the value by at most 3 either way. The range is 0 until the first draw, so there is no swing
    // before then.
    return v + std::sin(0.3f * engine::Time::time()) * static_cast<float>(rango);
}

void GUICarrera::ActualizarTextoNeumaticosPlayer() {
    if (!guitext_desgaste_neumaticos_player || !array_script_neumaticos[0]) return;
    // Rounded down, so 87.9 reads "87%" and 100% appears only at a full 100.
    int i = static_cast<int>(std::floor(array_script_neumaticos[0]->estado_neumaticos));
    guitext_desgaste_neumaticos_player->text = array_porcentaje_neumaticos_string[static_cast<std::size_t>(
        EnTabla(i, array_porcentaje_neumaticos_string))];
}

// Rows belong to their car for the whole race; the standings are shown by moving them.
void GUICarrera::ActualizarListadoLateral() {
    for (int i = 0; i < kNumeroCoches; ++i) {
        auto k = static_cast<std::size_t>(i);
        Coche* coche = array_script_coches[k];
        if (!coche) continue;
        Mostrar(array_indicadores_pit[k], coche->en_parada);
        // The place indexes the slots below, so it is held between 0 and 19.
        int p = std::clamp(coche->posicion, 0, kNumeroCoches - 1);
        // Row k stays with car k and moves to the slot of its place: car 7 in place 2 sits where
        // row 2 stood at the start.
        if (auto* fila = array_guitextures_filas_listado[k])
            fila->anchoredPosition = array_posiciones_originales_listado[static_cast<std::size_t>(p)];
        // The leader has no gap to show. The others ask for it by place, not by car index.
        if (auto* texto = array_guitext_diferencia_tiempos[k]) {
            if (p == 0)
                diferencia_tiempo = "--.--";
            else
                diferencia_tiempo =
                    script_game_logic ? ConversorTiempoAString(script_game_logic->GetDiferenciaTiempoCoche(p))
                                      : "--.--";
            texto->text = diferencia_tiempo;
        }
        if (Neumaticos* n = array_script_neumaticos[k]) {
            int compuesto = static_cast<int>(n->neumaticos_montados);
            // A compound outside 0 to 5 leaves the row's current picture as it is.
            if (compuesto >= 0 && compuesto <= 5 && array_guitextures_neumaticos[k])
                array_guitextures_neumaticos[k]->sprite = Elemento(array_texturas_neumaticos, compuesto);
            int estado = static_cast<int>(std::floor(n->estado_neumaticos));
            if (auto* texto = array_guitext_desgaste_neumaticos[k])
                texto->text = array_porcentaje_neumaticos_string[static_cast<std::size_t>(
                    EnTabla(estado, array_porcentaje_neumaticos_string))];
        }
        ActualizarTextoNeumaticosPlayer();
        // Only the player's changes of place are announced. This takes the held place, the same
        // one the row was moved to.
        if (i == 0) ActualizarMensajePosicion(p);
    }
}

void GUICarrera::ActualizarMensajePosicion(int p) {
    // A reference into the array, so the assignments below update the stored place.
    int& anterior = array_posicion_actual[0];
    // Without a message component the place is still recorded, so a later message would not
    // compare against an old one.
    if (p == anterior || !script_mensajes_carrera) {
        anterior = p;
        return;
    }
    std::string nombre_player = array_guitext_pilotos[0] ? array_guitext_pilotos[0]->text : std::string();
    // The place counts from zero: p of 2 prints 3 with ordinal_3, which takes the same zero-based
    // number.
    std::string puesto =
        std::to_string(p + 1) + ObtenerTerminacionOrdinalNumero(p) + TextoJuego::mensajes_carrera_4;
    // A smaller number is a better place. Going from 5 to 3 between two refreshes gives one
    // message, which names the car now in place 4.
    if (p < anterior) {
        anterior = p;
        // The car now directly behind the player is the one just passed.
        for (int j = 0; j < kNumeroCoches; ++j) {
            Coche* c = array_script_coches[static_cast<std::size_t>(j)];
            // Compares the live places, not p. If no car is directly behind, the name from the
            // previous overtaking stays.
            if (c && array_script_coches[0] && c->posicion == array_script_coches[0]->posicion + 1) {
                if (auto* t = array_guitext_pilotos[static_cast<std::size_t>(j)])
                    nombre_piloto_delante_player = t->text;
                break;
            }
        }
        script_mensajes_carrera->MostrarNuevoMensaje(nombre_player + TextoJuego::mensajes_carrera_2 +
                                                         nombre_piloto_delante_player +
                                                         TextoJuego::mensajes_carrera_3 + puesto,
                                                     1, 0);
    } else {
        anterior = p;
        script_mensajes_carrera->MostrarNuevoMensaje(nombre_player + TextoJuego::mensajes_carrera_5 + puesto,
                                                     2, 2);
    }
}

std::string GUICarrera::ConversorTiempoAString(float t) const {
    if (array_tiempos_listado_string.empty()) return {};
    float decimas = std::floor(t / 0.1f);
    // The limit is tested as a float, before the conversion, so a huge gap cannot overflow the
    // int. A gap of 12.34 gives index 123, "+12.3"; 75 gives 600, "+60.0"; a negative one gives
    // "+0.0".
    int indice = decimas >= static_cast<float>(kDecimasMaximas) ? kDecimasMaximas
                                                                : std::max(0, static_cast<int>(decimas));
    return array_tiempos_listado_string[static_cast<std::size_t>(indice)];
}

// The argument is the place minus one. From 3 upwards, and for a negative number, the result is
// ordinal_4.
std::string GUICarrera::ObtenerTerminacionOrdinalNumero(int num) const {
    switch (num) {
        case 0:
            return TextoJuego::ordinal_1;
        case 1:
            return TextoJuego::ordinal_2;
        case 2:
            return TextoJuego::ordinal_3;
        default:
            return TextoJuego::ordinal_4;
    }
}

// ---------------------------------------------------------------- menus

void GUICarrera::AbrirMenu(bool estrategia, bool conduccion, bool ajustes, bool estado) {
    SonidoClic::ActivarSonido(sonido_boton);
    // Freezes game time while the menu is open. BotonCerrarMenus has to undo it, since closing the
    // panels alone leaves the race standing.
    engine::Time::SetTimeScale(0.0f);
    GestionarGUIActivos(estrategia, conduccion, ajustes, estado, false, false, false, 0);
}

void GUICarrera::BotonAbrirMenuAjustesCoche() {
    AbrirMenu(false, false, true, false);
}

void GUICarrera::BotonAbrirMenuEstadoCoche() {
    AbrirMenu(false, false, false, true);
    // The figures are brought up to date on each opening, after the panel has been switched on.
    if (script_menu_estado_coche) script_menu_estado_coche->ActualizarEstado();
}

void GUICarrera::BotonAbrirMenuEstrategiaConduccion() {
    AbrirMenu(false, true, false, false);
}

void GUICarrera::BotonAbrirMenuEstrategiaNeumaticos() {
    AbrirMenu(true, false, false, false);
}

void GUICarrera::BotonCerrarMenus() {
    SonidoClic::ActivarSonido(sonido_boton);
    // Leaves it to VelocidadCarrera to decide the speed to return to, instead of setting a time
    // scale here.
    VelocidadCarrera::Reanudar();
    DesactivarMenus();
}

// The flags are tested in a fixed order and the first true one wins, with the information panel
// tested before the end panel. With none set, this just closes what is open. The index counts only
// for an information panel. The time scale is not touched; that is up to the caller.
void GUICarrera::GestionarGUIActivos(bool activar_menu_estrategia, bool activar_menu_conduccion,
                                     bool activar_menu_ajustes_coche, bool activar_menu_estado_coche,
                                     bool activar_menu_pausa, bool activar_final_carrera,
                                     bool activar_panel_informacion, int indice_panel_informacion) {
    DesactivarMenus();
    if (activar_menu_estrategia) {
        Mostrar(menu_estrategia_neumaticos, true);
        Mostrar(gui_datos_carrera, true);
    } else if (activar_menu_conduccion) {
        Mostrar(menu_estrategia_conduccion, true);
    } else if (activar_menu_ajustes_coche) {
        Mostrar(menu_ajustes_coche, true);
    } else if (activar_menu_estado_coche) {
        Mostrar(menu_estado_coche, true);
    } else if (activar_menu_pausa) {
        Mostrar(menu_pausa, true);
    } else if (activar_panel_informacion) {
        // An index outside 0 to 4 opens nothing.
        if (indice_panel_informacion >= 0 && indice_panel_informacion < kNumeroPanelesInformacion)
            Mostrar(array_paneles_informacion[static_cast<std::size_t>(indice_panel_informacion)], true);
    } else if (activar_final_carrera) {
        Mostrar(gui_final_carrera, true);
    }
    // Looks at the panels themselves, not at the flags, so a missing panel or a bad index does not
    // leave the screen dimmed with nothing on it.
    Mostrar(fondo_atenuado, HayPanelAbierto());
}

// Covers the same panels that DesactivarMenus closes. A new panel has to be added to both, or it
// would open without the dimmed screen or stay open under the next one.
bool GUICarrera::HayPanelAbierto() const {
    for (engine::GameObject* panel : {menu_estrategia_neumaticos, menu_estrategia_conduccion,
                                      menu_ajustes_coche, menu_estado_coche, menu_pausa, gui_final_carrera})
        if (panel && panel->activeSelf()) return true;
    for (engine::GameObject* panel : array_paneles_informacion)
        if (panel && panel->activeSelf()) return true;
    return false;
}

// Hides the panels and the dimmed screen but does not resume the race, so it can also serve as the
// first step of opening another menu.
void GUICarrera::DesactivarMenus() {
    Mostrar(menu_estrategia_neumaticos, false);
    Mostrar(menu_estrategia_conduccion, false);
    Mostrar(menu_ajustes_coche, false);
    Mostrar(menu_estado_coche, false);
    Mostrar(menu_pausa, false);
    Mostrar(gui_final_carrera, false);
    for (engine::GameObject* panel : array_paneles_informacion) Mostrar(panel, false);
    Mostrar(fondo_atenuado, false);
}

// ---------------------------------------------------------------- the race's moments (EnlaceHUDCarrera)

void GUICarrera::ActivarHUDDRS(bool en_zona, bool en_distancia_drs) {
    // Outside the zone the distance flag is ignored, and the colour goes back to its resting state
    // for the next entry.
    if (!en_zona) {
        Mostrar(HUDDRS, false);
        if (panel_drs) panel_drs->color = color_drs_zona;
        return;
    }
    Mostrar(HUDDRS, true);
    if (guitext_informacion_drs)
        guitext_informacion_drs->text = en_distancia_drs ? TextoJuego::drs_on : TextoJuego::drs_zone;
    if (panel_drs) panel_drs->color = en_distancia_drs ? color_drs_activado : color_drs_zona;
}

void GUICarrera::ActualizarHUDMejorTiempoVuelta(float /*tiempo_vuelta*/) {
    float mejor = DatosGenerales::mejor_tiempo_vuelta;
    // A best time of 300 or more counts as no lap set yet. The text is kept in a field because
    // both end-of-session methods copy it.
    texto_mejor_tiempo_vuelta =
        mejor >= 300.0f ? std::string(kSinTiempo) : Cronometro::FormatearTiempo(mejor);
    if (guitext_mejor_tiempo_vuelta) guitext_mejor_tiempo_vuelta->text = texto_mejor_tiempo_vuelta;
}

void GUICarrera::EstablecerTiemposEntrenamientoHudLateral() {
    for (int i = 0; i < kNumeroCoches; ++i) {
        auto k = static_cast<std::size_t>(i);
        // Missing labels are skipped; a -1 in the first column of a row's practice data shows
        // dashes instead of a time.
        if (!array_texto_listado_lateral_tiempos_entrenamiento[k]) continue;
        array_texto_listado_lateral_tiempos_entrenamiento[k]->text =
            DatosGenerales::matriz_datos_entrenamiento[k][0] == -1
                ? std::string(kSinTiempo)
                : Cronometro::FormatearTiempo(DatosGenerales::array_tiempos_entrenamiento[k]);
    }
}

void GUICarrera::EstablecerHUDConduccionSeleccionada() {
    if (guitexture_conduccion)
        guitexture_conduccion->sprite =
            Elemento(array_textures_conduccion, DatosGenerales::conduccion_seleccionada);
}

void GUICarrera::EstablecerHUDNeumaticosMontados() {
    if (guitexture_neumatico_hud_superior_player && array_script_neumaticos[0])
        guitexture_neumatico_hud_superior_player->sprite =
            Elemento(array_texturas_neumaticos, array_script_neumaticos[0]->neumaticos_montados);
}

void GUICarrera::EscribirMinutosPrevistos() {
    // Built from the stored minutes, so a change of language can rewrite the label without a new
    // forecast.
    if (texto_tiempo_previsto)
        texto_tiempo_previsto->text = TextoJuego::en + " " + std::to_string(minutos_previstos_) + " min";
}

void GUICarrera::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                                     float tiempo_inicio, float duracion,
                                                     float duracion_no_lluvia,
                                                     float porcentaje_pista_mojada) {
    // The defaults are the dry session: sun now, sun next, and the dry duration as the time.
    int actual = 0, prevision = 0;
    float m = duracion_no_lluvia;
    // While it rains, the rain picture is current and the time is the rain's duration. Before the
    // rain, the dry-under-rain picture is current and the time is its start. Once it is over, both
    // pictures are the dry one and the dry duration stays.
    if (clima == Clima::lluvioso) {
        if (lloviendo) {
            actual = 2, prevision = 1, m = duracion;
        } else if (!lluvia_finalizada) {
            actual = 1, prevision = 2, m = tiempo_inicio;
        } else {
            actual = 1, prevision = 1;
        }
    }
    if (hud_tiempo_actual) hud_tiempo_actual->sprite = Elemento(array_texturas_tiempo_meteorologico, actual);
    if (hud_tiempo_previsto)
        hud_tiempo_previsto->sprite = Elemento(array_texturas_tiempo_meteorologico, prevision);
    // An m of 90 gives 1.5, times 5 is 7.5, shown as 7 min. The field must be set before the next
    // call, which prints it.
    minutos_previstos_ = static_cast<int>(std::floor(m / 60.0f * 5.0f));
    EscribirMinutosPrevistos();
    // The test belongs here because MostrarIconoPistaMojada dereferences the icon straight away.
    // Any wetness above zero counts, so at 0.4 the icon already blinks while the label reads "0%".
    if (script_icono_pista_mojada) MostrarIconoPistaMojada(porcentaje_pista_mojada > 0.0f);
    if (guitext_porcentaje_pista_mojada)
        guitext_porcentaje_pista_mojada->text =
            std::to_string(static_cast<int>(std::floor(porcentaje_pista_mojada))) + "%";
}

// A dry track shows the wet-track icon faint; a wet one makes it blink around full opacity.
void GUICarrera::MostrarIconoPistaMojada(bool mojada) {
    constexpr float kAlfaPistaSeca = 0.3f;
    IluminacionPeriodicaGUITexture& parpadeo = *script_icono_pista_mojada;
    // If the blink is already running nothing is touched, so repeated weather updates do not reset
    // its opacity halfway through a swing.
    if (mojada && !parpadeo.enabled()) {
        // The blink swings around the opacity it finds when it first starts: full.
        for (engine::Image* icono : parpadeo.array_iconos)
            if (icono) icono->color.a = 1.0f;
        parpadeo.SetEnabled(true);
    }
    if (mojada) return;
    // Stopped before the faint opacity is written, so the blink does not go on changing it.
    if (parpadeo.enabled()) parpadeo.SetEnabled(false);
    for (engine::Image* icono : parpadeo.array_iconos)
        if (icono) icono->color.a = kAlfaPistaSeca;
}

void GUICarrera::ActualizarHUDTemperaturaPista(float temperatura_pista) {
    // Whole degrees print without decimals: 31 reads "31º C" and 31.5 reads "31.5º C".
    if (guitext_temperatura_pista)
        guitext_temperatura_pista->text = FormatoNumero::General(temperatura_pista) + "º C";
}

void GUICarrera::ActivarHUDFinalCarrera(int pos) {
    // The suffix is English in both languages.
    static const char* const kSufijos[] = {"st", "nd", "rd"};
    // pos counts from zero: 0 prints "1 st" and 10 prints "11 th".
    std::string sufijo = pos >= 0 && pos <= 2 ? kSufijos[pos] : "th";
    if (texto_posicion_final_carrera)
        texto_posicion_final_carrera->text =
            TextoJuego::final_carrera + " " + std::to_string(pos + 1) + " " + sufijo;
    // This is the best lap, not the race's total time.
    if (texto_tiempo_final_carrera) texto_tiempo_final_carrera->text = texto_mejor_tiempo_vuelta;
    // Opens the end panel after its texts are set, closing any menu that was open.
    GestionarGUIActivos(false, false, false, false, false, true, false, 0);
}

void GUICarrera::ActivarHUDFinalEntrenamiento() {
    // Writes the same two labels as the race's end but opens no panel itself.
    if (texto_posicion_final_carrera) texto_posicion_final_carrera->text = TextoJuego::final_entrenamiento;
    if (texto_tiempo_final_carrera) texto_tiempo_final_carrera->text = texto_mejor_tiempo_vuelta;
}

std::string GUICarrera::GetArrayTexturasDesgaste(int indice) const {
    // Returns a copy, empty when the index lies outside the table.
    return Elemento(array_texturas_desgaste_neumaticos, indice);
}
