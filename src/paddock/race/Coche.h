#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "career/TipoConduccion.h"
#include "common/Corrutina.h"
#include "common/Evento.h"
#include "platform/Collider.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"
#include "race/ParadaBoxes.h"
#include "track/LadoPitlane.h"

class AjustesCoche;
class ControlCocheUsuario;
class DepositoGasolina;
class EfectoImpacto;
class EstrategiaIA;
class GameLogic;
class GestionadorSalida;
class InstanciadorPlayers;
class ModificadorVelocidadVehiculos;
class Neumaticos;
class Piloto;
class VecindadCoches;
class Waypoint;

// The car agent: steers towards its lane point beside the active track node, moves along its own
// forward axis and brings its speed towards the target the speed calculator gives it. It also
// follows slower cars, overtakes (computer cars), handles incidents and runs its pit stops.
class Coche : public engine::Component {
public:
    // --- role and career values
    int coche_seleccionado = 0;
    std::string nombre_coche;
    bool soy_player = false;
    bool soy_ia = false;
    TipoConduccion conduccion_seleccionada_ia{};
    int indice_dificultad = 0;
    float tiempo_parada_boxes = 8.0f;

    // --- engine
    float estado_motor = 100.0f;
    bool fallo_motor = false;
    int numero_vuelta_fallo_motor_ia = 0;
    bool comprobacion_fallo_motor_ia = false;
    engine::GameObject* particulas_fallo_motor = nullptr;

    // --- base speed of the field (player's car)
    float habilidades_piloto = 0.0f;
    float desarrollo_equipo = 0.0f;
    float mejoras_coche = 0.0f;
    int mejoras_totales_desbloqueadas = 0;
    float velocidad_base_inicio_coche = 65.0f;
    float modificador_agarre_curva = 0.0f;
    float modificador_aceleracion = 0.0f;
    float modificador_velocidad_maxima = 0.0f;
    float modificador_frenos = 0.0f;
    float modificador_desgaste_neumaticos = 0.0f;
    float reduccion_mal_mantenimiento = 0.0f;
    float modificador_velocidad_ia_en_carrera = 0.0f;

    // --- speed
    float velocidad = 0.0f;
    float velocidad_resultante = 0.0f;
    float velocidad_pitlane = 40.0f;
    float reduccion_velocidad_curva = 0.0f;
    bool frenando = false;  // on a braking point above 40 (the braking term applies)
    float velocidad_extra_drs = 0.0f;
    float diferencia_tiempo_coche_delante_player = 0.0f;
    float modificador_velocidad_vuelta = 0.1f;
    float smooth_velocidad_salida = 0.25f;
    float smooth_velocidad_aceleracion = 0.5f;
    float smooth_velocidad_desaceleracion = 1.0f;
    float smooth_cambio_velocidad = 0.5f;
    float velocidad_rotacion_actual = 4.0f;
    bool establecer_velocidad_carrera = false;
    bool velocidad_carrera_establecido = false;

    // --- lanes and nodes
    int carril_actual = 2;
    // The side of the circuit's pit lane: the recovery lane, where a car out of the pits rejoins, lies there.
    LadoPitlane lado_pitlane = LadoPitlane::derecha;
    engine::Vec3 posicion_objetivo{};
    float distancia_a_waypoint = 0.0f;
    float distancia_minima_punto = 15.0f;
    Waypoint* waypoint_activo = nullptr;
    Waypoint* waypoint_anterior = nullptr;
    int distancia_recorrida = 1;
    int posicion = 0;
    float distancia_al_suelo = 0.0f;
    float distancia_total_recorrida_logros = 0.0f;

    // --- timers (platform time of the next run, and the interval)
    float tiempo_calculo_posiciones = 0.0f;
    float retardo_calculo_posiciones = 2.0f;
    float tiempo_calculo_velocidad_player = 0.0f;
    float retardo_calculo_velocidad_player = 2.0f;
    float tiempo_calculo_velocidad_ia = 0.0f;
    float retardo_calculo_velocidad_ia = 10.0f;

    // --- pits
    bool en_parada = false;
    bool ir_a_boxes = false;
    float tiempo_parada = 0.0f;

    // --- traffic, overtaking and incidents
    std::array<engine::GameObject*, 2> array_puntos_raycast_frontales{};
    std::array<engine::GameObject*, 2> array_puntos_raycast_diagonal_delanteros{};
    std::array<engine::GameObject*, 2> array_puntos_raycast_diagonal_traseros{};
    engine::Vec3 raycast_frontal{};
    engine::Vec3 raycast_frontal_diagonal_izquierda{};
    engine::Vec3 raycast_frontal_diagonal_derecha{};
    engine::Vec3 raycast_trasero_diagonal_izquierda{};
    engine::Vec3 raycast_trasero_diagonal_derecha{};
    engine::Vec3 raycast_lateral_izquierda_90_grados{};
    engine::Vec3 raycast_lateral_derecha_90_grados{};
    float distancia_deccion_lateral = 10.0f;
    float distancia_deccion_diagonal = 5.0f;
    std::uint32_t layerMask = 1u << 8;
    bool coche_delante = false;
    engine::GameObject* objeto_coche_delante = nullptr;
    Coche* script_coche_delante = nullptr;
    float velocidad_coche_delante = 0.0f;
    bool adelantando = false;
    float tiempo_adelantamiento = 0.0f;
    Corrutina corrutina_desactivacion_adelantando;
    bool colisionando = false;
    bool restaurando_posicion = false;

    // --- template parts (editor)
    engine::Collider* colider = nullptr;

    // --- links
    Coche* script_coche_player = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    Piloto* script_piloto = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    EstrategiaIA* script_estrategia_ia = nullptr;
    EfectoImpacto* script_efecto_impacto = nullptr;
    AjustesCoche* script_ajustes_coche = nullptr;
    GameLogic* script_gamelogic = nullptr;
    InstanciadorPlayers* script_instanciador_players = nullptr;
    ModificadorVelocidadVehiculos* script_modificador_velocidad_vehiculos = nullptr;
    GestionadorSalida* script_gestionador_salida = nullptr;
    ControlCocheUsuario* script_control_coche_usuario = nullptr;
    VecindadCoches* script_vecindad_coches = nullptr;
    int indice_vecindad = -1;  // this car's slot in the neighbourhood, set by it
    // The steps of the stop routine.
    ParadaBoxes parada_boxes;

    // --- moments the car raises (the HUD and the banner subscribe)
    // The player's car, each time it works out its speed: in a DRS zone, and DRS open (within 1 s).
    Evento<bool, bool> drs_actualizado;
    // The player's engine has failed (once, until a pit stop): the driver's name.
    Evento<const std::string&> motor_roto;
    // The player's car has crashed: the player's name.
    Evento<const std::string&> accidente;

    void Awake() override;
    void Start() override;
    void Update() override;
    // A car that goes (the race ends, the scene changes) while it overtakes lets the others overtake again.
    void OnDestroy() override;

    // --- speed model
    float EstablecerParametroHabilidadesPiloto();
    float EstablecerMejorasDesarrolloEquipo();
    void EstablecerModificadoresAjustesCoche(int coche);
    void EstablecerVelocidadBaseCoches();
    void ResetearTiempoActualizacionVelocidad();
    void EstablecerVelocidadExtraDRS();
    void ModificadorVelocidadIAEnCarrera();
    void EstablecerFalloMotor();
    void ReduccionVelocidadCurva();
    void MoverseHacia(const engine::Vec3& position);
    engine::Vec3 GetPosicionObjetivo() const;
    void CalcularDistanciaRecorrida();
    void PegarAlSuelo();
    void PegarAlSueloDuranteCarrera();
    void ActualizarDistanciaRecorridaLogro();
    engine::Routine EstablecerSmoothVelocidadInicioCarrera(float t);
    void ActivarColisionCoche();
    void DesactivarColisionCoche();

    // --- traffic, overtaking and incidents
    void EvitarColision();
    void SeparacionMinimaVehiculos(float distancia);
    void LiberarVariableAdelantamiento();
    void SetColisionando(bool b);
    bool GetColisionando() const { return colisionando; }
    void ModoColision();
    engine::Routine RestaurarEstadoNormal(float t);

    // --- pits
    // Starts the stop routine in the pit box.
    void EfectuarParada();

    // --- accessors
    float GetVelocidad() const { return velocidad; }
    int GetPosicion() const { return posicion; }
    int GetDistanciaRecorrida() const { return distancia_recorrida; }
    int GetCarrilActual() const { return carril_actual; }
    // The racing lane beside the pit lane, where a computer car rejoins: 0 on the right, 2 on the left.
    int CarrilLadoPitlane() const { return lado_pitlane == LadoPitlane::izquierda ? 2 : 0; }
    float GetEstadoMotor() const { return estado_motor; }
    bool GetFalloMotor() const { return fallo_motor; }
    bool GetIrABoxes() const { return ir_a_boxes; }
    bool GetEnParada() const { return en_parada; }
    float GetTiempoParada() const { return tiempo_parada; }
    TipoConduccion GetConduccionSeleccionadaIA() const { return conduccion_seleccionada_ia; }
    float GetModificadorAgarre() const { return modificador_agarre_curva; }
    float GetModificadorAceleracion() const { return modificador_aceleracion; }
    float GetModificadorVelocidadMaxima() const { return modificador_velocidad_maxima; }
    float GetModificadorFrenos() const { return modificador_frenos; }
    float GetModificadorDesgasteNeumaticos() const { return modificador_desgaste_neumaticos; }
    void SetPosicion(int p) { posicion = p; }
    void SetDistanciaRecorrida(int d) { distancia_recorrida = d; }
    void SetIrABoxes(bool b) { ir_a_boxes = b; }
    void SetModificadorVelocidadVuelta(float m) { modificador_velocidad_vuelta = m; }
    void SetCarrilActual(int c) { carril_actual = c; }

private:
    int icono_carril_mostrado = -1;
    mutable const Waypoint* nodo_punto_objetivo_ = nullptr;
    mutable float desplazamiento_punto_objetivo_ = 0.0f;
    mutable engine::Vec3 punto_objetivo_{};
    void AlcanzarWaypoint();
    void GirarHacia(const engine::Vec3& direccion, float factor);
    void ActualizarVelocidad();
    void CalcularVelocidadPlayer();
    void CalcularVelocidadIA();
    void IntentarAdelantamiento();
};
