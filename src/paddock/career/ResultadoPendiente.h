#pragma once
#include <optional>

// The championship race of a car whose result is stored and not yet settled. The race end records
// it in the transaction that stores the result; the settlement clears it in the transaction that
// books the race; so a game killed between the two finds it at its next start and settles that
// race instead of running it again.
class ResultadoPendiente {
public:
    ResultadoPendiente() = delete;

    // What the race hands over to its result, as DatosGenerales holds it in the race's run.
    struct Traspaso {
        int carrera = 0;   // calendar index of the race run
        int posicion = 0;  // 0-based, 0 the winner
        bool abandono = false;
        float mejor_vuelta = 300.0f;
        float record_boxes = 10.0f;
    };

    // Records DatosGenerales' hand-over as the result of race `carrera` of car `coche`, awaiting
    // settlement. Written through the store, so inside an open transaction it joins it.
    static void Guardar(int coche, int carrera);
    // The result of car `coche` awaiting settlement, if any; damaged values read as the nearest valid.
    static std::optional<Traspaso> Leer(int coche);
    // The result of car `coche` no longer awaits settlement.
    static void Borrar(int coche);
    // Puts a stored hand-over back into DatosGenerales, as the race left it.
    static void Restaurar(const Traspaso& traspaso);
};
