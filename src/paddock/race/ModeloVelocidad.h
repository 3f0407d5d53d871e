#pragma once
#include "career/TipoConduccion.h"
#include "career/TipoNeumatico.h"

// The speed model worked out from plain values, with no scene or store behind it: the field's base
// speed, a computer car's catch-up term, the braking term and a car's target speed. The car agent and
// the speed calculator gather the values and keep the results.
class ModeloVelocidad {
public:
    static constexpr float kVelocidadMinima = 50.0f;
    static constexpr float kVelocidadMaxima = 80.0f;

    // What the field's base speed is built from: the player's car.
    struct Base {
        float velocidad_base_inicio_coche = 0.0f;  // of the car template
        float habilidades_piloto = 0.0f;
        float desarrollo_equipo = 0.0f;
        float mejoras_coche = 0.0f;
        float modificador_velocidad_maxima = 0.0f;
        float modificador_aceleracion = 0.0f;
    };

    // One car's condition when its target speed is worked out.
    struct Condicion {
        float velocidad_base = 0.0f;  // the field's base plus the car's DRS bonus or catch-up term
        float reduccion_mal_mantenimiento = 0.0f;
        float estado_neumaticos = 100.0f;
        float gasolina = 100.0f;
        TipoConduccion conduccion = TipoConduccion::equilibrado;
        TipoNeumatico neumatico = TipoNeumatico::medios;
        bool fallo_motor = false;
        bool pista_seca = true;
    };

    // One sixty-fourth of a speed unit per headquarters level.
    static float TerminoDesarrolloEquipo(int nivel_desarrollo_equipo);
    // A fixed gain per upgrade level unlocked.
    static float TerminoMejoras(int mejoras_desbloqueadas);
    static float VelocidadBaseCampo(const Base& base);
    // The gap in lap distance to the player, scaled by the difficulty and held to -2..3.
    static float Recuperacion(int dificultad, int distancia_player, int distancia_coche);
    // Added to the target at a braking point: the setup's grip, acceleration and brakes, less 40.
    static float TerminoFrenada(float agarre_curva, float aceleracion, float frenos);
    // Tyres, fuel, maintenance, driving style and compound on the base, held to 50..80; 50 with a
    // failed engine.
    static float VelocidadObjetivo(const Condicion& condicion);
};
