#include "sim/PilotoHabil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "career/DatosGenerales.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "race/Coche.h"
#include "race/ControlCocheUsuario.h"
#include "race/DepositoGasolina.h"
#include "race/GameLogic.h"
#include "race/Neumaticos.h"
#include "track/Waypoint.h"

namespace {
constexpr float kInfinito = std::numeric_limits<float>::max();
// Sideways place of each racing lane beside its node (outer lane on the right).
constexpr std::array<float, 3> kDesplazamientoCarril = {4.0f, 0.0f, -4.0f};
// A lane change takes about this long to cross over; the car settles before it moves again.
constexpr float kPausaEntreCambios = 1.5f;
// The stop is weighed this many nodes before the pit entry, so the request is for that entry.
constexpr int kNodosAntesDeEntrada = 3;
// What the pit lane adds to the race besides the stand in the box: the run at 40 through the lane
// and the rejoin from the recovery lane (a stop lap of the first races is 10 to 15 s slower than the
// others with an 8-s stand).
constexpr float kRecorridoPitlane = 6.0f;
// A car farther than this, ahead or behind, plays no part in a lane choice.
constexpr float kAlcance = 40.0f;

bool Ocupa(const PilotoHabil::CocheVisto& c, int carril) {
    return c.carril == carril || c.carril_ocupado == carril;
}

// The distance to the nearest car in `carril` from `desde` ahead on; infinite when there is none.
float LibreDelante(const PilotoHabil::Trafico& t, int carril, float desde) {
    float libre = kInfinito;
    for (const PilotoHabil::CocheVisto& c : t.coches)
        if (Ocupa(c, carril) && c.delante > desde) libre = std::min(libre, c.delante);
    return libre;
}

bool Despejado(const PilotoHabil::Trafico& t, int carril) {
    for (const PilotoHabil::CocheVisto& c : t.coches)
        if (Ocupa(c, carril) && c.delante >= -PilotoHabil::kHuecoDetras &&
            c.delante <= PilotoHabil::kHuecoDelante)
            return false;
    return true;
}

int CarrilMasCercano(float lateral) {
    int mejor = 1;
    for (int c = 0; c < 3; ++c)
        if (std::abs(lateral - kDesplazamientoCarril[static_cast<std::size_t>(c)]) <
            std::abs(lateral - kDesplazamientoCarril[static_cast<std::size_t>(mejor)]))
            mejor = c;
    return mejor;
}

engine::Vec3 Plano(engine::Vec3 v) {
    v.y = 0.0f;
    float largo = v.Length();
    return largo > 1e-6f ? v * (1.0f / largo) : v;
}

// Nodes from `nodo` to the pit entry (0 on it), counted up to `limite`.
int NodosHastaEntrada(const Waypoint* nodo, int limite) {
    int nodos = 0;
    for (const Waypoint* w = nodo; w && !w->es_punto_entrada_pitlane && nodos <= limite; w = w->next) ++nodos;
    return nodos;
}

// Seconds a stretch [desde, hasta] overlaps [inicio, fin].
float Solape(float desde, float hasta, float inicio, float fin) {
    return std::max(0.0f, std::min(hasta, fin) - std::max(desde, inicio));
}

// Seconds until a level falling at `por_segundo` drops below `umbral`.
float HastaUmbral(float nivel, float por_segundo, float umbral) {
    if (nivel < umbral) return 0.0f;
    return por_segundo > 0.0f ? (nivel - umbral) / por_segundo : kInfinito;
}
}  // namespace

std::optional<int> PilotoHabil::CarrilParaAdelantar(const Trafico& t) {
    if (t.carril < 0 || t.carril > 2) return std::nullopt;
    const CocheVisto* delante = nullptr;
    for (const CocheVisto& c : t.coches)
        if (Ocupa(c, t.carril) && c.delante > 0.0f && c.delante <= kVistaDelante &&
            (!delante || c.delante < delante->delante))
            delante = &c;
    if (!delante || delante->velocidad >= t.velocidad_objetivo - kMargenVelocidad) return std::nullopt;
    std::optional<int> mejor;
    float mejor_libre = delante->delante;  // a lane is worth it only with more room than this one
    for (int lado : {t.carril - 1, t.carril + 1}) {
        if (lado < 0 || lado > 2 || !Despejado(t, lado)) continue;
        float libre = LibreDelante(t, lado, kHuecoDelante);
        if (libre > mejor_libre) {
            mejor = lado;
            mejor_libre = libre;
        }
    }
    return mejor;
}

int PilotoHabil::CarrilDesdeRecuperacion(const Trafico& t, int carril_lado_pitlane) {
    const int orden[3] = {carril_lado_pitlane, 1, 2 - carril_lado_pitlane};
    for (int carril : orden)
        if (Despejado(t, carril)) return carril;
    return carril_lado_pitlane;
}

float PilotoHabil::PerdidaSinParar(const Desgaste& d, float desde) {
    float fin = d.segundos_restantes;
    float v = std::max(d.velocidad_objetivo, 1.0f);
    float gastados = HastaUmbral(d.neumaticos, d.neumaticos_por_segundo, kNeumaticosGastados);
    float rotos = HastaUmbral(d.neumaticos, d.neumaticos_por_segundo, 5.0f);
    float vacio = HastaUmbral(d.gasolina, d.gasolina_por_segundo, kGasolinaVacia);
    // Worn tyres cost 5 of speed, worn out 10; an empty tank 30.
    return 5.0f / v * Solape(desde, fin, gastados, fin) + 5.0f / v * Solape(desde, fin, rotos, fin) +
           30.0f / v * Solape(desde, fin, vacio, fin);
}

bool PilotoHabil::PararEnLaProximaEntrada(const Desgaste& d) {
    if (d.segundos_restantes <= d.segundos_hasta_entrada) return false;  // the flag comes first
    if (d.motor_roto) return true;
    // Waiting a lap is as good while the tyres and fuel last to the entry after this one.
    float siguiente = std::min(d.segundos_hasta_entrada + d.segundos_por_vuelta, d.segundos_restantes);
    bool pierde_antes = d.neumaticos - d.neumaticos_por_segundo * siguiente < kNeumaticosGastados ||
                        d.gasolina - d.gasolina_por_segundo * siguiente <= kGasolinaVacia;
    return pierde_antes && PerdidaSinParar(d, d.segundos_hasta_entrada) > d.coste_parada;
}

void PilotoHabil::Aplicar(engine::Engine& motor, GameLogic& game_logic, Coche& player,
                          ControlCocheUsuario& control, float ahora) {
    motor_ = &motor;
    if (!player.establecer_velocidad_carrera || !player.waypoint_activo) return;
    if (!inicio_) inicio_ = ahora;
    if (!control.enabled() || player.colisionando || control.desactivar_botones_carriles) return;
    if (player.waypoint_activo->estamos_pitlane || player.en_parada) return;
    Trafico trafico = LeerTrafico(game_logic, player);
    if (player.carril_actual == 3) {
        SalirDeRecuperacion(game_logic, player);
        return;
    }
    Adelantar(trafico, ahora);
    DecidirParada(game_logic, player, control, ahora);
}

PilotoHabil::Trafico PilotoHabil::LeerTrafico(const GameLogic& game_logic, const Coche& player) const {
    Trafico t;
    t.carril = player.carril_actual;
    t.velocidad_objetivo = player.velocidad_resultante;
    const engine::Transform& yo = player.transform();
    engine::Vec3 adelante = Plano(yo.forward());
    engine::Vec3 derecha = Plano(yo.right());
    // The player's own sideways place, from its node (it may be crossing between lanes).
    const engine::Transform& nodo = player.waypoint_activo->transform();
    float lateral_propio = engine::Vec3::Dot(yo.position() - nodo.position(), Plano(nodo.right()));
    for (std::size_t i = 1; i < game_logic.array_scripts_coches_carrera.size(); ++i) {
        const Coche* c = game_logic.array_scripts_coches_carrera[i];
        // A car whose volume is off (in the pit lane, bound for it, on the recovery lane) can be
        // neither touched nor followed.
        if (!c || c->en_parada || (c->colider && !c->colider->enabled())) continue;
        engine::Vec3 d = c->transform().position() - yo.position();
        CocheVisto visto;
        visto.delante = engine::Vec3::Dot(d, adelante);
        if (std::abs(visto.delante) > kAlcance) continue;
        visto.carril_ocupado = CarrilMasCercano(lateral_propio + engine::Vec3::Dot(d, derecha));
        visto.carril =
            c->carril_actual >= 0 && c->carril_actual <= 2 ? c->carril_actual : visto.carril_ocupado;
        visto.velocidad = c->velocidad;
        t.coches.push_back(visto);
    }
    return t;
}

void PilotoHabil::Adelantar(const Trafico& trafico, float ahora) {
    if (ahora - ultimo_cambio_ < kPausaEntreCambios) return;
    if (std::optional<int> carril = CarrilParaAdelantar(trafico)) {
        PulsarCarril(*carril);
        ultimo_cambio_ = ahora;
    }
}

void PilotoHabil::SalirDeRecuperacion(const GameLogic& game_logic, const Coche& player) {
    // On the pit exit node the car is held on the recovery lane whatever is pressed.
    if (player.waypoint_activo->es_punto_salida_pitlane) return;
    PulsarCarril(CarrilDesdeRecuperacion(LeerTrafico(game_logic, player), player.CarrilLadoPitlane()));
}

PilotoHabil::Desgaste PilotoHabil::LeerDesgaste(const GameLogic& game_logic, const Coche& player,
                                                float ahora) const {
    Desgaste d;
    int por_vuelta = std::max(game_logic.numero_posicionadores_vuelta, 1);
    // The pace: the best lap once there is one, else the race so far.
    float avanzados = static_cast<float>(std::max(player.distancia_recorrida - 1, 1));
    float por_nodo = DatosGenerales::mejor_tiempo_vuelta < 300.0f
                         ? DatosGenerales::mejor_tiempo_vuelta / static_cast<float>(por_vuelta)
                         : (ahora - inicio_.value_or(ahora)) / avanzados;
    int nodos = NodosHastaEntrada(player.waypoint_activo, 2 * por_vuelta);
    float recorrido = static_cast<float>(player.distancia_recorrida - 1) / static_cast<float>(por_vuelta);
    float vueltas_restantes =
        std::max(0.0f, static_cast<float>(DatosGenerales::numero_vueltas_circuito) - recorrido);
    d.segundos_hasta_entrada = static_cast<float>(nodos) * por_nodo;
    d.segundos_por_vuelta = static_cast<float>(por_vuelta) * por_nodo;
    d.segundos_restantes = vueltas_restantes * d.segundos_por_vuelta;
    d.velocidad_objetivo = player.velocidad_resultante;
    d.motor_roto = player.fallo_motor;
    if (const Neumaticos* n = player.script_neumaticos) {
        d.neumaticos = n->estado_neumaticos;
        d.neumaticos_por_segundo = std::max(n->desgaste_neumaticos, Neumaticos::kDesgasteMinimo) *
                                   Neumaticos::kFactorDesgastePorSegundo;
    }
    if (const DepositoGasolina* g = player.script_deposito_gasolina) {
        d.gasolina = g->GetEstadoDepositoGasolina();
        d.gasolina_por_segundo = player.velocidad_resultante * DepositoGasolina::kConsumoPorUnidad;
    }
    d.coste_parada = DatosGenerales::GetTiempoParadaBoxes() + kRecorridoPitlane;
    return d;
}

void PilotoHabil::DecidirParada(const GameLogic& game_logic, const Coche& player,
                                ControlCocheUsuario& control, float ahora) {
    if (player.ir_a_boxes || control.boton_ir_a_boxes_activado) return;
    if (NodosHastaEntrada(player.waypoint_activo, kNodosAntesDeEntrada) > kNodosAntesDeEntrada) return;
    if (PararEnLaProximaEntrada(LeerDesgaste(game_logic, player, ahora)))
        OrdenesPiloto::Dar(*motor_, OrdenesPiloto::Orden::parar_en_boxes);
}

// 0 the outer lane, 1 the centre, 2 the inner one, as the lane buttons.
void PilotoHabil::PulsarCarril(int carril) {
    OrdenesPiloto::Dar(*motor_, OrdenesPiloto::Orden::elegir_carril, carril);
}
