#pragma once

// A frame timer: accumulates frame time and reports when a delay has passed.
class Corrutina {
public:
    float tiempo_actual = 0.0f;

    // Adds this frame's time; true (and restart from 0) once the sum exceeds `tiempo_espera`.
    bool Esperar(float tiempo_espera);
};
