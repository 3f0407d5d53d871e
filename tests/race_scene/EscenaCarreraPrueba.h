#pragma once
#include <memory>
#include <string>

#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "sim/PoliticaPiloto.h"
#include "track/LadoPitlane.h"

class Coche;
class GameLogic;
class GestionadorSalida;
class GUICarrera;
class InstanciadorPlayers;
class MensajesCarrera;
class Neumaticos;

namespace engine {
class GameObject;
}  // namespace engine

// A whole race scene on the test circuit, on a fresh in-memory career: the real race layout with
// every component and its interface, built and loaded like "EscenaJuego_" + n, with helpers to
// reach the interface by its object paths. The race tests and the interface tests share it.
class EscenaCarreraPrueba {
public:
    // Whether the panels and the tyre menu that open are closed after every frame (as paddock-sim's
    // "none" policy does, so the race never waits for a player), or left for the test to drive.
    enum class Paneles { cerrar, dejar };

    explicit EscenaCarreraPrueba(std::uint64_t semilla = 7, Paneles paneles = Paneles::cerrar);
    ~EscenaCarreraPrueba();

    // Prepares a championship race (or a training run) with `vueltas` laps in language `idioma`,
    // loads it and runs its first frame.
    void Cargar(bool entrenamiento = false, int vueltas = 2, int idioma = 0);
    // One frame (then the panels are closed, if so chosen).
    void Paso();
    void Frames(int n);
    void Segundos(float segundos);
    // Runs frames until the race has ended or `segundos` of game time have passed.
    void CorrerHastaFinal(float segundos = 900.0f);
    // The test circuit's mirror image, with the pit lane on the left; before Cargar.
    void PitlaneIzquierda() { lado_pitlane_ = LadoPitlane::izquierda; }
    // Runs until the start lights have released the cars.
    void HastaSalida();
    // The start reminder will not open (tests that race on after the start).
    void SinRecordatorioInicio();

    engine::Engine& motor() { return motor_; }
    engine::Automation& automatizacion() { return automatizacion_; }
    GameLogic& game_logic() const;
    GUICarrera& gui() const;
    MensajesCarrera& mensajes() const;
    InstanciadorPlayers& registro() const;
    GestionadorSalida& salida() const;
    Coche& coche(int i) const;
    Neumaticos& neumaticos(int i) const;
    // The object at a path under the race canvas ("Menus/MenuPausa"), shown or not.
    engine::GameObject* Objeto(const std::string& ruta) const;
    bool Visible(const std::string& ruta) const;
    bool Pulsar(const std::string& ruta);
    std::string Texto(const std::string& ruta) const;

private:
    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_;
    engine::Automation automatizacion_{motor_};
    Paneles paneles_;
    LadoPitlane lado_pitlane_ = LadoPitlane::derecha;
    PoliticaPiloto politica_{false};
};
