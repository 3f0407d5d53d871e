/*
 * Runs the start sequence on the game clock. Awake hides the lights, Start gives each one a
 * deadline a second apart, and Update shows each light once its deadline has passed. A second
 * after the fifth deadline, Update sets salida_permitida, which Neumaticos polls before wearing
 * the tyres, and launches two routines that turn the lights green and then hide them.
 */
#include "race/GestionadorSalida.h"

#include <array>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
void Mostrar(engine::Image* luz, bool visible) {
    if (luz) luz->gameObject().SetActive(visible);
}
}  // namespace

void GestionadorSalida::Awake() {
    for (engine::Image* luz : {semaforo_1, semaforo_2, semaforo_3, semaforo_4, semaforo_5})
        Mostrar(luz, false);
}

void GestionadorSalida::Start() {
    salida_permitida = false;
    float ahora = engine::Time::time();
    tiempo_semaforo_1 = ahora + 2.0f;
    tiempo_semaforo_2 = ahora + 3.0f;
    tiempo_semaforo_3 = ahora + 4.0f;
    tiempo_semaforo_4 = ahora + 5.0f;
    tiempo_semaforo_5 = ahora + 6.0f;
    tiempo_salida = ahora + 7.0f;
}

void GestionadorSalida::Update() {
    if (salida_permitida) return;
    float ahora = engine::Time::time();
    // Pointers to the members let one loop read the deadlines and write the flags; index 0 is
    // light 1.
    const std::array<float*, 5> tiempos{&tiempo_semaforo_1, &tiempo_semaforo_2, &tiempo_semaforo_3,
                                        &tiempo_semaforo_4, &tiempo_semaforo_5};
    const std::array<bool*, 5> encendidos{&semaforo_1_desactivado, &semaforo_2_desactivado,
                                          &semaforo_3_desactivado, &semaforo_4_desactivado,
                                          &semaforo_5_desactivado};
    const std::array<engine::Image*, 5> luces{semaforo_1, semaforo_2, semaforo_3, semaforo_4, semaforo_5};
    for (std::size_t i = 0; i < 5; ++i) {
        // The flag turns true once the light has been shown, so it is not activated again every
        // frame.
        if (*tiempos[i] < ahora && !*encendidos[i]) {
            Mostrar(luces[i], true);
            *encendidos[i] = true;
        }
    }
    // The lights are handled first, so even a long frame that passes every deadline shows all five
    // before the release.
    if (tiempo_salida < ahora && semaforo_5_desactivado) {
        salida_permitida = true;
        StartRoutine(PonerSemaforosEnVerde());
        StartRoutine(OcultarSemaforos());
    }
}

engine::Routine GestionadorSalida::PonerSemaforosEnVerde() {
    co_await engine::WaitSeconds{0.0f};
    for (engine::Image* luz : {semaforo_1, semaforo_2, semaforo_3, semaforo_4, semaforo_5})
        if (luz) luz->sprite = textura_verde;
}

engine::Routine GestionadorSalida::OcultarSemaforos() {
    co_await engine::WaitSeconds{1.0f};
    for (engine::Image* luz : {semaforo_1, semaforo_2, semaforo_3, semaforo_4, semaforo_5})
        Mostrar(luz, false);
}
