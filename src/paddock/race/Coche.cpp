#include "race/Coche.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "race/AjustesCoche.h"
#include "race/ControlCocheUsuario.h"
#include "race/DepositoGasolina.h"
#include "race/EfectoImpacto.h"
#include "race/EstrategiaIA.h"
#include "race/GameLogic.h"
#include "race/GestionadorSalida.h"
#include "race/GiroVertical.h"
#include "race/InstanciadorPlayers.h"
#include "race/ModeloVelocidad.h"
#include "race/ModificadorVelocidadVehiculos.h"
#include "race/Neumaticos.h"
#include "race/Piloto.h"
#include "race/SondasTrafico.h"
#include "race/VecindadCoches.h"
#include "track/CargadorCircuito.h"
#include "track/Circuito.h"
#include "track/Waypoint.h"

namespace {
constexpr float kVelocidadMaxima = 80.0f;
constexpr float kVelocidadMinimaCarrera = 40.0f;
constexpr float kVelocidadLimitePitlane = 40.0f;
constexpr float kDistanciaSeparacionMinima = 8.0f;

float Suavizar(float valor, float objetivo, float ritmo) {
    return valor + (objetivo - valor) * std::clamp(ritmo * engine::Time::deltaTime(), 0.0f, 1.0f);
}

bool ModoCarrera() {
    return DatosGenerales::modo == TipoModo::carrera;
}
}  // namespace

void Coche::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    indice_dificultad = DatosGenerales::GetDificultad();
    tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
    if (!script_neumaticos) script_neumaticos = GetComponent<Neumaticos>();
    if (!script_piloto) script_piloto = GetComponent<Piloto>();
    if (!script_deposito_gasolina) script_deposito_gasolina = GetComponent<DepositoGasolina>();
    if (!script_estrategia_ia) script_estrategia_ia = GetComponent<EstrategiaIA>();
    if (!script_efecto_impacto) script_efecto_impacto = GetComponent<EfectoImpacto>();
    if (!script_ajustes_coche) script_ajustes_coche = GetComponent<AjustesCoche>();
    if (gameObject().tag == "Player" && script_neumaticos)
        script_neumaticos->SetNeumaticosMontados(static_cast<int>(DatosCoches::neumaticos_seleccionados));
}

void Coche::Start() {
    engine::Engine& engine = engine::Engine::Get();
    soy_player = gameObject().tag == "Player";
    soy_ia = gameObject().tag == "PlayerIA";
    if (soy_ia)
        if (engine::GameObject* player = engine.FindWithTag("Player"))
            script_coche_player = player->GetComponent<Coche>();
    layerMask = 1u << 8;
    nombre_coche = gameObject().name;
    smooth_cambio_velocidad = smooth_velocidad_salida;
    if (engine::GameObject* inicio = engine.Find("Waypoint_19"))
        waypoint_activo = inicio->GetComponent<Waypoint>();
    if (engine::GameObject* raiz = engine.Find(CargadorCircuito::kNombreRaiz))
        if (auto* circuito = raiz->GetComponent<Circuito>()) lado_pitlane = circuito->archivo.lado_pitlane;
    waypoint_anterior = waypoint_activo;

    if (engine::GameObject* logica = engine.Find("GameLogic")) {
        script_gamelogic = logica->GetComponent<GameLogic>();
        script_instanciador_players = logica->GetComponent<InstanciadorPlayers>();
        script_modificador_velocidad_vehiculos = logica->GetComponent<ModificadorVelocidadVehiculos>();
        script_gestionador_salida = logica->GetComponent<GestionadorSalida>();
        script_vecindad_coches = logica->GetComponent<VecindadCoches>();
        if (soy_player) script_control_coche_usuario = logica->GetComponent<ControlCocheUsuario>();
    }

    if (soy_player) {
        mejoras_totales_desbloqueadas = DatosCoches::CalcularMejorasTotalesDesbloqueadas(coche_seleccionado);
        habilidades_piloto = EstablecerParametroHabilidadesPiloto();
        desarrollo_equipo = EstablecerMejorasDesarrolloEquipo();
        mejoras_coche = ModeloVelocidad::TerminoMejoras(mejoras_totales_desbloqueadas);
        EstablecerModificadoresAjustesCoche(coche_seleccionado);
        EstablecerVelocidadBaseCoches();
        reduccion_mal_mantenimiento = DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche();
        if (script_control_coche_usuario) script_control_coche_usuario->EstablecerIconoBotones(carril_actual);
        icono_carril_mostrado = carril_actual;
    } else {
        engine::Random& azar = engine.random();
        conduccion_seleccionada_ia = static_cast<TipoConduccion>(azar.Int(0, 2));
        numero_vuelta_fallo_motor_ia = azar.Int(5, 14);
    }
}

// ------------------------------------------------------------------ base speed of the field

float Coche::EstablecerParametroHabilidadesPiloto() {
    // The driver term would read three float skill keys that no part of the career ever writes,
    // so it is always 0; the store is not asked for them.
    return 0.0f;
}

float Coche::EstablecerMejorasDesarrolloEquipo() {
    return ModeloVelocidad::TerminoDesarrolloEquipo(DatosGenerales::GetNivelDesarrolloEquipo());
}

void Coche::EstablecerModificadoresAjustesCoche(int /*coche*/) {
    modificador_agarre_curva = modificador_aceleracion = modificador_velocidad_maxima = 0.0f;
    modificador_frenos = modificador_desgaste_neumaticos = 0.0f;
    if (script_ajustes_coche) {
        const std::array<int, DatosCoches::numero_areas_ajuste> elecciones = {
            script_ajustes_coche->indice_ajustes_motor, script_ajustes_coche->indice_ajustes_transmision,
            script_ajustes_coche->indice_ajustes_suspension,
            script_ajustes_coche->indice_ajustes_aerodinamica};
        using P = DatosCoches::PropiedadAjuste;
        modificador_agarre_curva = DatosCoches::SumaModificadoresAjustes(P::agarre_curva, elecciones);
        modificador_aceleracion = DatosCoches::SumaModificadoresAjustes(P::aceleracion, elecciones);
        modificador_velocidad_maxima = DatosCoches::SumaModificadoresAjustes(P::velocidad_maxima, elecciones);
        modificador_frenos = DatosCoches::SumaModificadoresAjustes(P::frenos, elecciones);
        modificador_desgaste_neumaticos =
            DatosCoches::SumaModificadoresAjustes(P::desgaste_neumaticos, elecciones);
    }
    if (script_neumaticos) script_neumaticos->RecalcularParametrosNeumaticos();
    EstablecerVelocidadBaseCoches();
}

void Coche::EstablecerVelocidadBaseCoches() {
    DatosCoches::velocidad_base_coches = ModeloVelocidad::VelocidadBaseCampo(
        {velocidad_base_inicio_coche, habilidades_piloto, desarrollo_equipo, mejoras_coche,
         modificador_velocidad_maxima, modificador_aceleracion});
}

void Coche::ResetearTiempoActualizacionVelocidad() {
    tiempo_calculo_velocidad_ia = engine::Time::time() + retardo_calculo_velocidad_ia;
}

// ------------------------------------------------------------------ target speed terms

void Coche::EstablecerVelocidadExtraDRS() {
    if (posicion > 0 && script_gamelogic)
        diferencia_tiempo_coche_delante_player = script_gamelogic->GetDiferenciaTiempoCoche(posicion) -
                                                 script_gamelogic->GetDiferenciaTiempoCoche(posicion - 1);
    bool en_zona = waypoint_activo && waypoint_activo->waypoint_zona_DRS;
    bool en_distancia = en_zona && posicion > 0 && diferencia_tiempo_coche_delante_player < 1.0f;
    velocidad_extra_drs = en_distancia ? 2.0f : 0.0f;
    drs_actualizado.Emitir(en_zona, en_distancia);
}

void Coche::ModificadorVelocidadIAEnCarrera() {
    if (!script_coche_player) return;
    modificador_velocidad_ia_en_carrera = ModeloVelocidad::Recuperacion(
        indice_dificultad, script_coche_player->distancia_recorrida, distancia_recorrida);
}

void Coche::EstablecerFalloMotor() {
    if (fallo_motor) return;
    if (soy_player) {
        if (DatosGenerales::conduccion_seleccionada == TipoConduccion::apretar) {
            estado_motor -= 0.25f * engine::Time::deltaTime();
            if (estado_motor < 4.0f) estado_motor = 4.0f;
        }
        if (estado_motor < 5.0f) {
            fallo_motor = true;
            const std::string nombre = script_piloto ? script_piloto->nombre_piloto : std::string();
            motor_roto.Emitir(nombre);
            if (particulas_fallo_motor) particulas_fallo_motor->SetActive(true);
        }
        return;
    }
    if (comprobacion_fallo_motor_ia || !script_gamelogic ||
        script_gamelogic->lap != numero_vuelta_fallo_motor_ia)
        return;
    comprobacion_fallo_motor_ia = true;
    if (engine::Engine::Get().random().Int(0, 5) != 0) return;
    fallo_motor = true;
    if (particulas_fallo_motor) particulas_fallo_motor->SetActive(true);
    if (script_estrategia_ia) script_estrategia_ia->SetEfectuarParada();
}

void Coche::ReduccionVelocidadCurva() {
    frenando = waypoint_activo && waypoint_activo->waypoint_punto_frenada && velocidad > 40.0f;
    if (!frenando) {
        reduccion_velocidad_curva = 0.0f;
        return;
    }
    reduccion_velocidad_curva = ModeloVelocidad::TerminoFrenada(modificador_agarre_curva,
                                                                modificador_aceleracion, modificador_frenos);
}

// ------------------------------------------------------------------ frame loop

void Coche::Update() {
    if (adelantando && corrutina_desactivacion_adelantando.Esperar(2.0f)) {
        adelantando = false;
        LiberarVariableAdelantamiento();
    }
    CalcularDistanciaRecorrida();
    if (colisionando) {
        ModoColision();
        return;
    }
    bool salida = script_gestionador_salida && script_gestionador_salida->salida_permitida;
    if (salida && waypoint_activo) {
        posicion_objetivo = GetPosicionObjetivo();
        distancia_a_waypoint = engine::Vec3::Distance(transform().position(), posicion_objetivo);
        EstablecerFalloMotor();
        if (ModoCarrera()) EvitarColision();
        MoverseHacia(posicion_objetivo);
        ReduccionVelocidadCurva();
        if (distancia_a_waypoint < distancia_minima_punto) AlcanzarWaypoint();
        if (establecer_velocidad_carrera) ActualizarVelocidad();
    }
    if (salida && !establecer_velocidad_carrera) {
        establecer_velocidad_carrera = true;
        StartRoutine(EstablecerSmoothVelocidadInicioCarrera(5.0f));
    }
    if (velocidad_carrera_establecido) {
        if (reduccion_velocidad_curva != 0.0f)
            smooth_cambio_velocidad = smooth_velocidad_desaceleracion * (velocidad > 70.0f ? 2.0f : 1.0f);
        else
            smooth_cambio_velocidad = smooth_velocidad_aceleracion;
    }
}

void Coche::AlcanzarWaypoint() {
    if (waypoint_activo->GetEsPuntoParadaPitLane(nombre_coche) && ParadaBoxes::PuedeIniciarParada(*this))
        EfectuarParada();
    if (ParadaBoxes::QuiereIrABoxes(*this)) ir_a_boxes = true;
    if (Waypoint* siguiente = waypoint_activo->ActivarSiguienteWaypoint(ir_a_boxes))
        waypoint_activo = siguiente;
}

void Coche::ActualizarVelocidad() {
    float ahora = engine::Time::time();
    if (soy_player && ahora > tiempo_calculo_velocidad_player) {
        tiempo_calculo_velocidad_player = ahora + retardo_calculo_velocidad_player;
        CalcularVelocidadPlayer();
    } else if (en_parada) {
        velocidad_resultante = 0.0f;
    } else if (soy_ia && ahora > tiempo_calculo_velocidad_ia) {
        tiempo_calculo_velocidad_ia = ahora + retardo_calculo_velocidad_ia;
        CalcularVelocidadIA();
    }
    if (waypoint_activo->es_punto_entrada_pitlane && ir_a_boxes && carril_actual != 1) carril_actual = 1;

    if (waypoint_activo->estamos_pitlane) {
        velocidad = Suavizar(velocidad, velocidad_pitlane, smooth_cambio_velocidad);
        DesactivarColisionCoche();
        if (soy_player && script_control_coche_usuario)
            script_control_coche_usuario->DesactivarBotonesCarrilesEntradaPitlane();
    } else if (waypoint_activo->es_punto_salida_pitlane || carril_actual == 3) {
        if (soy_player) {
            carril_actual = 3;
            velocidad = Suavizar(velocidad, kVelocidadLimitePitlane, smooth_cambio_velocidad);
            if (script_control_coche_usuario) script_control_coche_usuario->ActivarBotonesCarriles();
        } else {
            carril_actual = CarrilLadoPitlane();
        }
    } else if (coche_delante && velocidad >= velocidad_coche_delante) {
        smooth_cambio_velocidad = smooth_velocidad_desaceleracion;
        velocidad = Suavizar(velocidad, velocidad_coche_delante, 10.0f * smooth_cambio_velocidad);
        SeparacionMinimaVehiculos(kDistanciaSeparacionMinima);
        coche_delante = false;
    } else {
        velocidad =
            Suavizar(velocidad, velocidad_resultante + reduccion_velocidad_curva, smooth_cambio_velocidad);
    }

    // A car in the pit lane, on the recovery lane or bound for the pits cannot touch anyone.
    if (!waypoint_activo->estamos_pitlane && carril_actual != 3 && !ir_a_boxes)
        ActivarColisionCoche();
    else if (!waypoint_activo->estamos_pitlane)
        DesactivarColisionCoche();
    int icono = waypoint_activo->estamos_pitlane || carril_actual == 3 ? 3 : carril_actual;
    // The icons stay as they are while the lane does not change.
    if (soy_player && script_control_coche_usuario && icono != icono_carril_mostrado) {
        script_control_coche_usuario->EstablecerIconoBotones(icono);
        icono_carril_mostrado = icono;
    }
}

void Coche::CalcularVelocidadPlayer() {
    EstablecerVelocidadExtraDRS();
    if (!script_modificador_velocidad_vehiculos) return;
    float neumaticos = script_neumaticos ? script_neumaticos->estado_neumaticos : 100.0f;
    TipoNeumatico compuesto =
        script_neumaticos ? script_neumaticos->neumaticos_montados : TipoNeumatico::medios;
    float gasolina =
        script_deposito_gasolina ? script_deposito_gasolina->GetEstadoDepositoGasolina() : 100.0f;
    velocidad_resultante = script_modificador_velocidad_vehiculos->EstablecerVelocidadVehiculo(
        DatosCoches::velocidad_base_coches + velocidad_extra_drs, fallo_motor,
        DatosGenerales::conduccion_seleccionada, compuesto, reduccion_mal_mantenimiento, neumaticos,
        gasolina);
}

void Coche::CalcularVelocidadIA() {
    ModificadorVelocidadIAEnCarrera();
    if (!script_modificador_velocidad_vehiculos) return;
    float neumaticos = script_neumaticos ? script_neumaticos->estado_neumaticos : 100.0f;
    TipoNeumatico compuesto =
        script_neumaticos ? script_neumaticos->neumaticos_montados : TipoNeumatico::medios;
    velocidad_resultante = script_modificador_velocidad_vehiculos->EstablecerVelocidadVehiculo(
        DatosCoches::velocidad_base_coches + modificador_velocidad_ia_en_carrera, fallo_motor,
        conduccion_seleccionada_ia, compuesto, 0.0f, neumaticos, 100.0f);
}

engine::Routine Coche::EstablecerSmoothVelocidadInicioCarrera(float t) {
    co_await engine::WaitSeconds{t};
    velocidad_carrera_establecido = true;
    smooth_cambio_velocidad = smooth_velocidad_aceleracion;
}

// ------------------------------------------------------------------ moving

engine::Vec3 Coche::GetPosicionObjetivo() const {
    if (!waypoint_activo) return transform().position();
    static constexpr float kDesplazamientoCarril[3] = {4.0f, 0.0f, -4.0f};
    // The recovery lane runs beyond the outer lane on the pit side; a computer car in a collision
    // gets out of the way on the other side.
    float recuperacion = 8.0f * SignoLadoPitlane(lado_pitlane);
    int carril = std::clamp(carril_actual, 0, 3);
    float x = (soy_ia && colisionando) ? -recuperacion
              : carril == 3            ? recuperacion
                                       : kDesplazamientoCarril[carril];
    // Track nodes never move once aligned, so a lane point is worked out once per node and lane.
    if (waypoint_activo != nodo_punto_objetivo_ || x != desplazamiento_punto_objetivo_) {
        nodo_punto_objetivo_ = waypoint_activo;
        desplazamiento_punto_objetivo_ = x;
        punto_objetivo_ = waypoint_activo->transform().TransformPoint({x, 0.0f, 0.0f});
    }
    return punto_objetivo_;
}

void Coche::MoverseHacia(const engine::Vec3& position) {
    engine::Transform& t = transform();
    engine::Vec3 direccion = position - t.position();
    direccion.y = 0.0f;
    if (direccion.SqrLength() >= 1e-10f) {
        GirarHacia(direccion, velocidad_rotacion_actual * engine::Time::deltaTime());
        PegarAlSueloDuranteCarrera();
    }
    bool salida = script_gestionador_salida && script_gestionador_salida->salida_permitida;
    if (en_parada || !salida) return;
    float minima = velocidad_carrera_establecido ? kVelocidadMinimaCarrera : 0.0f;
    velocidad = std::clamp(velocidad, minima, kVelocidadMaxima);
    float dt = engine::Time::deltaTime();
    if (soy_player) {
        t.Translate(t.forward() * ((velocidad + modificador_velocidad_vuelta) * dt));
        distancia_total_recorrida_logros += velocidad * dt;
    } else {
        t.Translate(t.forward() * (velocidad * dt));
    }
}

void Coche::GirarHacia(const engine::Vec3& direccion, float factor) {
    engine::Transform& t = transform();
    engine::Quaternion actual = t.rotation();
    factor = std::clamp(factor, 0.0f, 1.0f);
    if (std::fabs(actual.x) > 1e-6f || std::fabs(actual.z) > 1e-6f) {
        // Tilted (only before the first move, if the grid slot was on a slope): the general rotation.
        engine::Quaternion giro =
            engine::Quaternion::Slerp(actual, engine::Quaternion::LookRotation(direccion), factor);
        t.SetRotation(engine::Quaternion::Euler(0.0f, giro.EulerAngles().y, 0.0f));
        return;
    }
    // A car turns about the vertical only, so the spherical interpolation between its heading and the
    // target's is the same fraction of the shorter turn between the two.
    t.SetRotation(GiroVertical::Girar(actual, direccion, factor));
}

void Coche::CalcularDistanciaRecorrida() {
    if (waypoint_activo == waypoint_anterior) return;
    waypoint_anterior = waypoint_activo;
    ++distancia_recorrida;
    if (!soy_player || !ModoCarrera() || !script_gamelogic) return;
    float ahora = engine::Time::time();
    if (ahora > tiempo_calculo_posiciones) {
        script_gamelogic->CalcularPosiciones();
        tiempo_calculo_posiciones = ahora + retardo_calculo_posiciones;
    }
}

void Coche::PegarAlSuelo() {
    engine::Transform& t = transform();
    engine::RaycastHit hit;
    // The car's own volume is not the road.
    bool propio = colider && colider->raycastTarget;
    if (colider) colider->raycastTarget = false;
    bool tocado = engine::Engine::Get().physics().Raycast(t.position() + engine::Vec3::Up(),
                                                          engine::Vec3::Down(), 100.0f, hit);
    if (colider) colider->raycastTarget = propio;
    if (!tocado || !hit.gameObject || hit.gameObject->tag != "Carretera") return;
    distancia_al_suelo = hit.point.y + 0.15f;
    engine::Vec3 p = t.position();
    t.SetPosition({p.x, distancia_al_suelo, p.z});
    engine::Vec3 eje = engine::Vec3::Cross(engine::Vec3::Up(), hit.normal);
    if (eje.SqrLength() > 1e-12f)
        t.SetRotation(
            engine::Quaternion::AngleAxis(engine::Vec3::Angle(engine::Vec3::Up(), hit.normal), eje) *
            t.rotation());
}

void Coche::PegarAlSueloDuranteCarrera() {
    engine::Vec3 p = transform().position();
    if (p.y != distancia_al_suelo) transform().SetPosition({p.x, distancia_al_suelo, p.z});
}

void Coche::ActualizarDistanciaRecorridaLogro() {
    float millas = DatosEstadisticos::GetMillasRealizadas(coche_seleccionado);
    DatosEstadisticos::SetMillasRealizadas(millas + distancia_total_recorrida_logros * 0.001f * 0.621371f,
                                           coche_seleccionado);
}

void Coche::ActivarColisionCoche() {
    if (colider && !colider->enabled()) colider->SetEnabled(true);
}

void Coche::DesactivarColisionCoche() {
    if (colider && colider->enabled()) colider->SetEnabled(false);
}

void Coche::EfectuarParada() {
    StartRoutine(parada_boxes.EfectuarParada(*this));
}

// ------------------------------------------------------------------ traffic and overtaking

void Coche::EvitarColision() {
    engine::RaycastHit hit;
    coche_delante = false;
    if (SondasTrafico::SondaFrontal(*this, hit)) {
        objeto_coche_delante = hit.gameObject;
        script_coche_delante =
            script_instanciador_players
                ? script_instanciador_players->GetScriptCocheSegunIDObjeto(hit.gameObject->instanceId())
                : nullptr;
        if (script_coche_delante && script_coche_delante->carril_actual == carril_actual) {
            coche_delante = true;
            velocidad_coche_delante = script_coche_delante->velocidad;
        }
    }
    float ahora = engine::Time::time();
    if (ahora <= tiempo_adelantamiento || DatosCoches::coche_adelantando) return;
    if (soy_ia && coche_delante) {
        // The side directions only matter to the side probes, so they are worked out just before them.
        SondasTrafico::CalcularDirecciones(*this);
        IntentarAdelantamiento();
    }
    tiempo_adelantamiento = ahora + static_cast<float>(engine::Engine::Get().random().Int(2, 4));
}

void Coche::IntentarAdelantamiento() {
    int nuevo_carril = carril_actual;
    if (carril_actual == 2) {
        if (SondasTrafico::LadoDespejado(*this, true)) nuevo_carril = 1;
    } else if (carril_actual == 1) {
        if (SondasTrafico::LadoDespejado(*this, false))
            nuevo_carril = 2;
        else if (SondasTrafico::LadoDespejado(*this, true))
            nuevo_carril = 0;
    } else if (carril_actual == 0) {
        if (SondasTrafico::LadoDespejado(*this, false)) nuevo_carril = 1;
    }
    if (nuevo_carril == carril_actual) return;
    carril_actual = nuevo_carril;
    adelantando = true;
    DatosCoches::coche_adelantando = true;
}

void Coche::SeparacionMinimaVehiculos(float distancia) {
    if (!objeto_coche_delante) return;
    if (engine::Vec3::Distance(transform().position(), objeto_coche_delante->transform().position()) <
        distancia)
        velocidad = Suavizar(velocidad, velocidad_coche_delante - 10.0f, 20.0f * smooth_cambio_velocidad);
}

void Coche::LiberarVariableAdelantamiento() {
    DatosCoches::coche_adelantando = false;
}

void Coche::OnDestroy() {
    if (adelantando) LiberarVariableAdelantamiento();
}

// ------------------------------------------------------------------ incidents

void Coche::SetColisionando(bool b) {
    colisionando = b;
    if (b && soy_player) accidente.Emitir(DatosPilotos::nombre_player_actual);
}

void Coche::ModoColision() {
    velocidad = Suavizar(velocidad, 1.0f, 0.2f);
    if (soy_player && script_control_coche_usuario) script_control_coche_usuario->SetEnabled(false);
    carril_actual = 3;
    if (script_efecto_impacto && !script_efecto_impacto->GetActivarImpacto())
        script_efecto_impacto->ActivarImpacto(velocidad);
    posicion_objetivo = GetPosicionObjetivo();
    if (waypoint_activo &&
        engine::Vec3::Distance(transform().position(), posicion_objetivo) < distancia_minima_punto)
        if (Waypoint* siguiente = waypoint_activo->ActivarSiguienteWaypoint(ir_a_boxes))
            waypoint_activo = siguiente;
    MoverseHacia(posicion_objetivo);
    if (!restaurando_posicion) {
        restaurando_posicion = true;
        StartRoutine(RestaurarEstadoNormal(3.0f));
    }
}

engine::Routine Coche::RestaurarEstadoNormal(float t) {
    co_await engine::WaitSeconds{t};
    restaurando_posicion = false;
    colisionando = false;
    if (soy_player && script_control_coche_usuario) script_control_coche_usuario->SetEnabled(true);
    if (script_efecto_impacto) script_efecto_impacto->DesactivarImpacto();
}
