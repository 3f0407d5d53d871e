#pragma once
#include <memory>
#include <string>

#include "platform/Automation.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"

class Coche;
class GameLogic;
class GestionadorSalida;
class GUICarrera;
class InstanciadorPlayers;
class MensajesCarrera;
class Neumaticos;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The whole race scene (real layout and interface) on the race tests' small circuit, on a fresh
// in-memory career, with helpers to reach the interface by its object paths.
class CarreraGUIPrueba {
public:
    explicit CarreraGUIPrueba(std::uint64_t semilla = 11);
    ~CarreraGUIPrueba();

    // Loads a championship race (or a training run) and runs its first frame.
    void Cargar(bool entrenamiento = false, int vueltas = 3, int idioma = 1);
    void Segundos(float segundos);
    void Frames(int n);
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
};
