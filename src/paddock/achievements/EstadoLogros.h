#pragma once

// The career figures the achievement conditions read, taken at one moment for one car.
struct EstadoLogros {
    bool abandono = false;       // the race just run was a retirement
    int carrera_actual = 0;      // race counter of the car (24 once the championship is run)
    float millas = 0.0f;         // miles driven
    int carreras_ganadas = 0;    // championship races won, all time
    int ganadas_campeonato = 0;  // races won in the current championship
    int campeonatos_ganados = 0;
    int mejoras_minimas = 0;       // unlocked upgrades of the least developed category
    float record_pitstop = 10.0f;  // fastest pit stop of this run, seconds
    int velocidad = 0;             // speed reached as the race stored it, mph
};
