#pragma once
#include <array>
#include <string>

#include "career/Clima.h"
#include "career/TipoConduccion.h"
#include "career/TipoModo.h"
#include "career/TraspasoCarrera.h"
#include "platform/Quaternion.h"

// Career state shared by every scene (money, championship progress, headquarters, difficulty,
// language, first-run flags), the calendars and money constants, and the per-run fields through
// which the pre-race scene, the race and the results scene hand data to each other.
// Persisted getters and setters go to the preference store at once on every call.
class DatosGenerales {
public:
    DatosGenerales() = delete;

    static constexpr int numero_circuitos = 24;
    static constexpr int numero_coches_carrera = 20;
    static constexpr int vueltas_entrenamiento_maximas = 20;
    static constexpr int columnas_datos_entrenamiento = 6;

    // --- persisted accessors ---------------------------------------------------------------
    static int GetDinero();
    static void SetDinero(int dinero);
    static int GetIndicadorCampeonatoMostrado(int indice_indicador);
    static void SetIndicadorCampeonatoMostrado(int indice_indicador, int i);
    static bool GetMejorasSedeIngenieriaDesbloqueadas(int indice);
    static bool GetMejorasSedeAerodinamicaDesbloqueadas(int indice);
    static bool GetMejorasSedeFormacionIngenierosDesbloqueadas(int indice);
    static bool GetMejorasSedeFormacionMecanicosDesbloqueadas(int indice);
    static void SetMejorasSedeIngenieriaDesbloqueadas(int indice);
    static void SetMejorasSedeAerodinamicaDesbloqueadas(int indice);
    static void SetMejorasSedeFormacionIngenierosDesbloqueadas(int indice);
    static void SetMejorasSedeFormacionMecanicosDesbloqueadas(int indice);
    static float GetTiempoParadaBoxes();
    static void SetTiempoParadaBoxes(float t);
    static int GetNivelDesarrolloEquipo();
    static void SetNivelDesarrolloEquipo(int n);
    // Difficulty 0-2; a stored value outside that range reads as the nearest end, because every
    // screen and the race use it as a table index.
    static int GetDificultad();
    static void SetDificultad(int indice);
    static int GetIdiomaSeleccionadoGuardado();
    static void SetIdiomaSeleccionadoGuardado(int i);
    static bool GetIdiomaEstablecido();
    static void SetIdiomaEstablecido();
    static int GetConsejosMostrados();
    static void SetConsejosMostrados(int i);
    static int GetCarreraActual(int indice_coche);
    static void SetCarreraActual(int c, int indice_coche);

    // Championship points of race car `indice_player` (0 = the player) in race `indice_circuito`
    // of championship `indice_coche`; written by the race, totalled by the results scene.
    static int GetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche);
    static void SetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche, int puntos);
    // Running total of every championship point the player ever scored.
    static int GetPuntosTotalesGlobales();
    static void SetPuntosTotalesGlobales(int puntos);

    // --- computed operations -----------------------------------------------------------------
    // Race counter to 0 and all 480 points keys of the car to 0, in one transaction.
    static void ReiniciarCampeonato(int indice_coche);
    static void EstablecerVueltasCarrera(int carrera_actual);
    // The laps of race scene `escena` (0-47), however the race was entered: those of its circuit as
    // the selected car's championship runs it (the endurance car half as many again on the classic
    // calendar). For the scene of the current race these are the laps the pre-race scene sets.
    static void EstablecerVueltasEscena(int escena);
    static int GetNumeroVueltasCircuito();
    static std::string CarreraACargar();
    static std::string CarreraEntrenamientoACargar();
    static void SetCircuitoEntrenamiento(int indice);
    static int GetCircuitoEntrenamiento();
    static void GuardarDatosVueltaEntrenamiento(int lap, float tiempo, int neumaticos, int set_motor,
                                                int set_transmision, int set_suspension,
                                                int set_aerodinamica);
    static void LimpiarDatosEntrenamiento();
    static std::string GetNombreCircuitoActual(int indice);

    // Calendar look-ups for any car, used by the operations above and by the career tool.
    // A calendar position outside 0-23 is taken as the nearest end so no lookup leaves the table.
    static int VueltasCircuito(int indice_coche, int carrera);
    static std::string NombreCircuito(int indice_coche, int carrera);
    static std::string EscenaCarrera(int indice_coche, int carrera);

    // --- per-run fields ----------------------------------------------------------------------
    // The race's hand-over, and its fields under the names the scenes and the race use.
    static inline TraspasoCarrera traspaso;
    static inline TipoModo& modo = traspaso.modo;
    static inline int& numero_vueltas_circuito = traspaso.numero_vueltas_circuito;
    static inline bool& abandonar_carrera = traspaso.abandonar_carrera;
    static inline int& posicion_player_ultima_carrera = traspaso.posicion_player_ultima_carrera;
    static inline float& mejor_tiempo_vuelta = traspaso.mejor_tiempo_vuelta;
    static inline bool& campeonato_ganado = traspaso.campeonato_ganado;
    static inline HistorialCarrera& historial_carrera = traspaso.historial;
    static inline bool venimos_de_configuracion_coche = false;
    static inline bool panel_modo_juego_mostrado_inicio = false;
    static inline engine::Quaternion rotacion_camara_menus = engine::Quaternion::Identity();
    // Championship points by finishing position 0-19.
    static constexpr std::array<int, numero_coches_carrera> array_puntuaciones_conseguidas = {
        25, 18, 15, 10, 8, 6, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    static inline const std::array<std::string, numero_circuitos> array_nombres_circuitos = {
        "Australia", "Bélgica", "Brasil",   "China",   "Corea",  "G. Bretaña", "India",  "Singapur",
        "Mónaco",    "USA",     "Abu Dabi", "Barein",  "Canadá", "Hungría",    "Italia", "Malasia",
        "España",    "Turquía", "Alemania", "Austria", "Rusia",  "México",     "Japón",  "Argentina"};
    static inline const std::array<std::string, numero_circuitos> array_nombres_circuitos_F1_2022 = {
        "Barein",  "Australia",  "Arabia Saudí", "Italia",     "USA",      "España",
        "Mónaco",  "Azerbaiyán", "Canadá",       "G. Bretaña", "Austria",  "Francia",
        "Hungría", "Bélgica",    "Paises Bajos", "Argentina",  "Singapur", "Japón",
        "México",  "Brasil",     "Malasia",      "Tuquía",     "Alemania", "Abu Dabi"};
    static constexpr int dinero_base_etapa_por_posicion = 500;
    static constexpr int dinero_campeonato_ganado = 50000;
    static constexpr int dinero_campeonato_finalizado = 10000;
    static constexpr int coste_mejora_equipo = 20000;
    // Four headquarters areas of sixteen levels.
    static constexpr int nivel_desarrollo_equipo_maximo = 64;
    static inline int gastos_actuales_equipo = 0;
    static constexpr int gastos_minimo_equipo = 5000;
    static inline bool reproducir_musica_menus = true;

    // Weather forecast of the next race and weather state of the race.
    static inline Clima clima = Clima::soleado;
    static inline float tiempo_inicio_lluvia = 0.0f;
    static inline float duracion_lluvia = 0.0f;
    static inline float duracion_no_lluvia = 0.0f;
    static inline float temperatura_pista = 0.0f;
    static inline float porcentaje_pista_mojada = 0.0f;
    static inline bool lloviendo = false;

    static inline TipoConduccion conduccion_seleccionada = TipoConduccion::apretar;
    static inline float record_pitstop = 10.0f;
    static inline int indice_circuito_entrenamiento = 0;
    // Training lap times (seconds) and, per lap row: lap index, tyre compound, then the engine,
    // transmission, suspension and aerodynamics setup choices. Empty rows hold 300 s and -1.
    using FilaEntrenamiento = std::array<int, columnas_datos_entrenamiento>;
    static inline std::array<float, vueltas_entrenamiento_maximas> array_tiempos_entrenamiento = [] {
        std::array<float, vueltas_entrenamiento_maximas> tiempos{};
        tiempos.fill(300.0f);
        return tiempos;
    }();
    static inline std::array<FilaEntrenamiento, vueltas_entrenamiento_maximas> matriz_datos_entrenamiento =
        [] {
            std::array<FilaEntrenamiento, vueltas_entrenamiento_maximas> matriz{};
            for (auto& fila : matriz) fila.fill(-1);
            return matriz;
        }();

private:
    // Laps of the classic calendar (car 0; car 1 adds half again) and of the 2022 calendar (car 2).
    static constexpr std::array<int, numero_circuitos> array_numero_vueltas_circuitos = {
        10, 7, 8, 7, 8, 9, 7, 5, 6, 6, 6, 6, 10, 7, 8, 7, 8, 9, 7, 5, 6, 6, 6, 6};
    static constexpr std::array<int, numero_circuitos> array_numero_vueltas_circuitos_F1_2022 = {
        6, 7, 8, 6, 8, 5, 7, 5, 6, 8, 6, 7, 8, 7, 8, 7, 8, 9, 7, 5, 6, 7, 6, 6};
};
