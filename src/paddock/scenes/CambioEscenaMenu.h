#pragma once
#include <string>

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

// The menus' way of changing scene: the click first, then the guarded load after the click's
// length, so the click is heard before the scene goes.
class CambioEscenaMenu {
public:
    // The click source of the loaded scene ("SonidoPulsacion"), or null when it has none.
    static engine::AudioSource* BuscarPulsacion();
    // The click's length in seconds (0 without a source or clip).
    static float DuracionPulsacion(const engine::AudioSource* pulsacion);
    // Plays the click, then starts the load on `quien` (which must stay shown until it happens).
    static void Cargar(engine::Component& quien, engine::AudioSource* pulsacion, const std::string& escena);
    // The load after the click's length, without playing it.
    static void CargarSinPulsacion(engine::Component& quien, const engine::AudioSource* pulsacion,
                                   const std::string& escena);
};
