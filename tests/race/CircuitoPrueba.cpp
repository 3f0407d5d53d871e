#include "CircuitoPrueba.h"

#include <cmath>
#include <string>

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kPaso = 17.5f;
constexpr float kRadio = 80.0f;
constexpr int kNodosRecta = 32;
constexpr int kNodosCurva = 14;
constexpr int kEntradaPitlane = 88;
constexpr int kNodosPitlane = 34;

std::string Nodo(int i) {
    return "Waypoint_" + std::to_string(i % CircuitoPrueba::kNodosVuelta);
}
std::string NodoPit(int i) {
    return "Waypoint_Pitlane_" + std::to_string(i);
}

engine::Vec3 PosicionVuelta(int i) {
    if (i < kNodosRecta) return {0.0f, 0.0f, kPaso * static_cast<float>(i)};
    i -= kNodosRecta;
    if (i < kNodosCurva) {
        float a = kPi - kPi * static_cast<float>(i) / kNodosCurva;
        return {kRadio + kRadio * std::cos(a), 0.0f, 560.0f + kRadio * std::sin(a)};
    }
    i -= kNodosCurva;
    if (i < kNodosRecta) return {2 * kRadio, 0.0f, 560.0f - kPaso * static_cast<float>(i)};
    i -= kNodosRecta;
    float a = -kPi * static_cast<float>(i) / kNodosCurva;
    return {kRadio + kRadio * std::cos(a), 0.0f, kRadio * std::sin(a)};
}

engine::Vec3 PosicionPitlane(int k) {
    if (k < 3) {
        // Beside the last three nodes of the second bend, on its inside.
        float a = -kPi * static_cast<float>(11 + k) / kNodosCurva;
        return {kRadio + 64.0f * std::cos(a), 0.0f, 64.0f * std::sin(a)};
    }
    // Right of the main straight, the side of the recovery lane the cars leave the pits on.
    return {16.0f, 0.0f, kPaso * static_cast<float>(k - 3)};
}

std::string NombreCoche(int i) {
    return i == 0 ? "Player" : "PlayerIA_" + std::to_string(i - 1);
}
}  // namespace

CircuitoArchivo CircuitoPrueba::Crear(LadoPitlane lado) {
    CircuitoArchivo c;
    c.nombre = "Prueba";
    c.escena = 0;
    c.lado_pitlane = lado;
    const float espejo = SignoLadoPitlane(lado);
    for (int i = 0; i < kNodosVuelta; ++i) {
        NodoCircuito n;
        n.nombre = Nodo(i);
        n.posicion = PosicionVuelta(i);
        n.posicion.x *= espejo;
        n.siguiente = Nodo(i + 1);
        n.waypoint_punto_frenada = (i >= 28 && i <= 31) || (i >= 74 && i <= 77);
        n.waypoint_zona_DRS = i >= 50 && i <= 70;
        n.es_punto_entrada_pitlane = i == kEntradaPitlane;
        c.vuelta.push_back(n);
    }
    for (int k = 0; k < kNodosPitlane; ++k) {
        NodoCircuito n;
        n.nombre = NodoPit(k);
        n.posicion = PosicionPitlane(k);
        n.posicion.x *= espejo;
        bool salida = k == kNodosPitlane - 1;
        n.siguiente = salida ? "Waypoint_31" : NodoPit(k + 1);
        n.es_punto_salida_pitlane = salida;
        n.estamos_pitlane = !salida;
        if (k >= 6 && k < 26) {
            n.es_punto_parada_pitlane = true;
            n.nombre_player_parada = NombreCoche(k - 6);
        }
        c.pitlane.push_back(n);
    }
    for (int j = 0; j < 20; ++j) {
        // Two staggered columns on the lanes the grid gives them (even slots inner, odd outer).
        PuntoParrilla p;
        p.nombre = "PuntoInicioPlayers_" + std::to_string(j);
        p.posicion = {j % 2 == 0 ? -4.0f : 4.0f, 0.0f, 300.0f - 8.0f * static_cast<float>(j)};
        c.parrilla.push_back(p);
    }
    return c;
}
