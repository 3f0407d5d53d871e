#pragma once
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "sim/PoliticaPiloto.h"

class Coche;
class GameLogic;
class InstanciadorPlayers;

// A whole race scene on the test circuit, on a fresh in-memory career: the real race layout with
// every component, built and loaded like "EscenaJuego_" + n.
class EscenaCarreraPrueba {
public:
    explicit EscenaCarreraPrueba(std::uint64_t semilla = 7);
    ~EscenaCarreraPrueba();

    // Prepares a championship race (or a training run) with `vueltas` laps and loads it.
    void Cargar(bool entrenamiento = false, int vueltas = 2);
    // One frame, then the panels and the tyre menu that opened are closed (as paddock-sim's "none"
    // policy does), so the race never waits for a player.
    void Paso();
    // Runs frames until the race has ended or `segundos` of game time have passed.
    void CorrerHastaFinal(float segundos = 900.0f);
    void Segundos(float segundos);

    engine::Engine& motor() { return motor_; }
    GameLogic& game_logic() const;
    InstanciadorPlayers& registro() const;
    Coche& coche(int i) const;

private:
    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_;
    PoliticaPiloto politica_{false};
};
