#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Runs a program once per job, each in a process of its own, at most a given number at a time.
// What a job prints goes to unnamed temporary files, so a job that prints a lot never waits on
// the others; each job is reported as it ends.
class EjecutorLote {
public:
    struct Resultado {
        // The job's exit status; -1 when it did not exit by itself (a signal), 127 when it could not
        // be started.
        int estado = 0;
        std::string salida;
        std::string errores;
    };
    using AlTerminar = std::function<void(std::size_t trabajo, const Resultado& resultado)>;

    // Runs `programa` with each job's arguments (argv[0] is `nombre`), at most `procesos` at once.
    static void Ejecutar(const std::string& programa, const std::string& nombre,
                         const std::vector<std::vector<std::string>>& trabajos, int procesos,
                         const AlTerminar& al_terminar);
};
