/*
 * Holds the HUD's widgets, ready-made texts, state and links as public fields, with the methods
 * that buttons, events and other components call. Widgets and pictures default to null or empty,
 * and the methods skip most that are not set. Arrays of kNumeroCoches are indexed by car, with the
 * player at 0, except for the list's saved slots, which go by place. The private methods are the
 * steps of the timed refreshes and of opening menus, and rely on Start having run.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "career/Clima.h"
#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// Forward declarations are enough here, because the class holds only pointers to these types.
class Coche;
class Cronometro;
class DepositoGasolina;
class GameLogic;
class IluminacionPeriodicaGUITexture;
class InstanciadorPlayers;
class MensajesCarrera;
class MenuAjustesCoche;
class MenuEstadoCoche;
class Neumaticos;

// The race HUD: speed, lap time and counter, bars, tyres, DRS, weather, the side list, the
// in-race menus and the end panel. It reads the race and changes nothing but the speed record.
class GUICarrera : public engine::Component {
public:
    // Sizes the per-car arrays, which must match the spawner's for Start to copy them. Row 0 is
    // the player and 1 to 19 are the other drivers.
    static constexpr int kNumeroCoches = 20;
    // Valid panel indices run from 0 to 4; GestionarGUIActivos opens nothing for others.
    static constexpr int kNumeroPanelesInformacion = 5;

    // --- panels
    engine::GameObject* menu_estrategia_neumaticos = nullptr;
    engine::GameObject* menu_estrategia_conduccion = nullptr;
    engine::GameObject* menu_ajustes_coche = nullptr;
    engine::GameObject* menu_estado_coche = nullptr;
    engine::GameObject* menu_pausa = nullptr;
    // Shown together with the tyre strategy menu. It does not count as an open panel when the
    // dimmed screen is decided.
    engine::GameObject* gui_datos_carrera = nullptr;
    engine::GameObject* gui_final_carrera = nullptr;
    std::array<engine::GameObject*, kNumeroPanelesInformacion> array_paneles_informacion{};
    // The dimmed screen under whichever panel or menu is open.
    engine::GameObject* fondo_atenuado = nullptr;
    // Start shows this list in a race and the practice one below in any other mode, never both.
    engine::GameObject* gui_listado_lateral = nullptr;
    engine::GameObject* gui_listado_lateral_tiempos_entrenamiento = nullptr;

    // --- single widgets
    engine::Text* hud_velocidad_player = nullptr;
    engine::Text* guitext_crono_actual = nullptr;
    engine::Text* guitext_mejor_tiempo_vuelta = nullptr;
    engine::Text* guitext_lap = nullptr;
    // Its width at scene start stands for 100 per cent and sets the scale of both bars.
    engine::RectTransform* barra_estado_deposito_gasolina = nullptr;
    // Only its width is read, to find the left edge both bars keep.
    engine::RectTransform* fondo_barra_estado_deposito_gasolina = nullptr;
    // Drawn with the fuel bar's scale and left edge, whatever its own starting width and position.
    engine::RectTransform* barra_estado_motor = nullptr;
    engine::Image* guitexture_neumatico_hud_superior_player = nullptr;
    engine::Text* guitext_desgaste_neumaticos_player = nullptr;
    engine::Image* guitexture_conduccion = nullptr;
    std::vector<std::string> array_textures_conduccion;  // by TipoConduccion
    engine::GameObject* HUDDRS = nullptr;
    engine::Text* guitext_informacion_drs = nullptr;
    engine::Image* panel_drs = nullptr;
    // Used inside the zone without the distance for DRS, and as the resting colour outside it.
    engine::Color color_drs_zona{};
    engine::Color color_drs_activado{};
    engine::Image* hud_tiempo_actual = nullptr;
    engine::Image* hud_tiempo_previsto = nullptr;
    std::vector<std::string> array_texturas_tiempo_meteorologico;  // 0 sunny, 1 dry under rain, 2 rain
    engine::Text* texto_tiempo_previsto = nullptr;
    engine::Text* guitext_porcentaje_pista_mojada = nullptr;
    IluminacionPeriodicaGUITexture* script_icono_pista_mojada = nullptr;
    engine::Text* guitext_temperatura_pista = nullptr;
    engine::Text* texto_posicion_final_carrera = nullptr;
    engine::Text* texto_tiempo_final_carrera = nullptr;
    // These icons get the picture of the selected car at scene start; null entries are skipped.
    std::vector<engine::Image*> array_iconos_coche_control_usuario;
    std::vector<std::string> array_texturas_icono_coche_controles;  // by championship car
    std::vector<std::string> array_texturas_desgaste_neumaticos;    // progress pictures 0..101

    // --- side list, one row per car index
    std::array<engine::RectTransform*, kNumeroCoches> array_guitextures_filas_listado{};
    // Entry 0 also supplies the player's name in the messages about places, and the others supply
    // the name of the driver passed.
    std::array<engine::Text*, kNumeroCoches> array_guitext_pilotos{};
    std::array<engine::Text*, kNumeroCoches> array_guitext_diferencia_tiempos{};
    std::array<engine::Image*, kNumeroCoches> array_guitextures_neumaticos{};
    std::vector<std::string> array_texturas_neumaticos;  // by TipoNeumatico
    std::array<engine::Text*, kNumeroCoches> array_guitext_desgaste_neumaticos{};
    std::array<engine::GameObject*, kNumeroCoches> array_indicadores_pit{};
    std::array<engine::Text*, kNumeroCoches> array_texto_listado_lateral_tiempos_entrenamiento{};

    // --- ready-made texts, built at scene start
    std::vector<std::string> array_enteros_string;                // 300
    std::vector<std::string> array_porcentaje_neumaticos_string;  // 101
    // Indexed by tenths of a second: 0 to 599, then one closing entry for longer gaps.
    std::vector<std::string> array_tiempos_listado_string;        // 601
    // Indexed by place, not by car: entry 2 is where the car in place 2 is drawn.
    std::array<engine::Vec2, kNumeroCoches> array_posiciones_originales_listado{};

    // --- state
    float posicion_x_origen_barras = 0.0f;
    // Bar width for one per cent, fixed at scene start.
    float factor_disminucion_barra_deposito_gasolina = 0.0f;
    // The last place seen, counted from zero. Entry 0 is compared at each refresh of the list to
    // detect a change.
    std::array<int, kNumeroCoches> array_posicion_actual{};
    // The lap last written and announced. Starting at 0 makes the first lap count as a change.
    int lap_actual = 0;
    std::string texto_mejor_tiempo_vuelta;
    // Despite the name, it holds the driver of the car directly behind the player after an
    // overtaking.
    std::string nombre_piloto_delante_player;
    std::string diferencia_tiempo;
    // Time at which the slow refresh is next due; retardo_0 is its interval, one second by
    // default.
    float tiempo_0 = 0.0f;
    float retardo_0 = 1.0f;
    // The same pair for the fast refresh, five times a second by default.
    float tiempo_1 = 0.0f;
    float retardo_1 = 0.2f;
    // Grows only while the car moves, and returns to 0 when a new range is drawn.
    float tiempo_cambio_efecto_cuentakilometros = 0.0f;
    // Largest swing of the speed readout, before its final scaling.
    int rango = 0;
    // The speed as computed for the display, which can exceed the last number the label can show.
    int velocidad_actual_player = 0;

    // --- links
    Cronometro* script_cronometro = nullptr;
    // May be set beforehand; if null, Start looks for it on the same object.
    InstanciadorPlayers* script_instanciador_players = nullptr;
    MensajesCarrera* script_mensajes_carrera = nullptr;
    MenuAjustesCoche* script_menu_ajustes_coche = nullptr;
    MenuEstadoCoche* script_menu_estado_coche = nullptr;
    // Start overwrites this and the fuel link, so a value set earlier does not last.
    GameLogic* script_game_logic = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    engine::AudioSource* sonido_boton = nullptr;
    // Pointers copied from the spawner at scene start. Entries may be null and are tested before
    // use.
    std::array<engine::GameObject*, kNumeroCoches> array_coches_carrera{};
    std::array<Coche*, kNumeroCoches> array_script_coches{};
    std::array<Neumaticos*, kNumeroCoches> array_script_neumaticos{};

    void Start() override;
    void Update() override;

    // --- buttons
    void BotonAbrirMenuAjustesCoche();
    void BotonAbrirMenuEstadoCoche();
    void BotonAbrirMenuEstrategiaConduccion();
    void BotonAbrirMenuEstrategiaNeumaticos();
    void BotonCerrarMenus();

    // --- called by other components
    void GestionarGUIActivos(bool activar_menu_estrategia, bool activar_menu_conduccion,
                             bool activar_menu_ajustes_coche, bool activar_menu_estado_coche,
                             bool activar_menu_pausa, bool activar_final_carrera,
                             bool activar_panel_informacion, int indice_panel_informacion);
    void DesactivarMenus();
    void ActivarHUDDRS(bool en_zona, bool en_distancia_drs);
    // The argument is not used: the time comes from DatosGenerales, which must hold the new best
    // before this is called.
    void ActualizarHUDMejorTiempoVuelta(float tiempo_vuelta = 0.0f);
    void EstablecerTiemposEntrenamientoHudLateral();
    void EstablecerHUDConduccionSeleccionada();
    void EstablecerHUDNeumaticosMontados();
    void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                             float tiempo_inicio, float duracion, float duracion_no_lluvia,
                                             float porcentaje_pista_mojada);
    // The forecast's "in N min" in the current language (after a language change).
    void EscribirMinutosPrevistos();
    void ActualizarHUDTemperaturaPista(float temperatura_pista);
    // pos is the finishing place counted from zero.
    void ActivarHUDFinalCarrera(int pos);
    void ActivarHUDFinalEntrenamiento();
    std::string GetArrayTexturasDesgaste(int indice) const;
    // Takes the number minus one: 0 gives the ending for first.
    std::string ObtenerTerminacionOrdinalNumero(int num) const;
    std::string ConversorTiempoAString(float t) const;
    void InicializarArrayTiemposListado();

private:
    // Kept from the last forecast so that its label can be rewritten in another language.
    int minutos_previstos_ = 0;
    // Requires script_icono_pista_mojada to be set.
    void MostrarIconoPistaMojada(bool mojada);
    void ConstruirTablasTexto();
    void RefrescoSegundo();
    void RefrescoRapido();
    void ActualizarBarras();
    void ActualizarVelocidad();
    void MostrarCocheParado();
    void ActualizarListadoLateral();
    void ActualizarTextoNeumaticosPlayer();
    // Expects the player's place held between 0 and 19.
    void ActualizarMensajePosicion(int p);
    float EfectoCuentakilometros(float v);
    void ActualizarTextoLap();
    // The lap the label and the banner show: the controller's, but never past the race's last.
    int LapMostrado() const;
    // Stops game time as well as opening the menu, so it is paired with BotonCerrarMenus.
    void AbrirMenu(bool estrategia, bool conduccion, bool ajustes, bool estado);
    bool HayPanelAbierto() const;
};
