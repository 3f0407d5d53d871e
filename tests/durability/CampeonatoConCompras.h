#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceEntry.h"

// A short championship of car 0 played by the real tools on a career folder: each race by
// paddock-sim, and between races every kind of purchase (upgrade, repair, headquarters, skill,
// sponsor, hire, car 2) by the game's headless run pressing the scene's buttons from a script.
// Each step is one process, so a test can kill any of them at any moment.
class CampeonatoConCompras {
public:
    using Estado = std::map<std::string, engine::PreferenceValue>;
    struct Paso {
        std::string nombre;
        std::vector<std::string> orden;  // the program and its arguments; the folder is appended
        bool carrera = false;
    };

    // The steps, with their scripts written in `guiones`.
    explicit CampeonatoConCompras(const std::filesystem::path& guiones);
    const std::vector<Paso>& pasos() const { return pasos_; }

    // The career the championship starts from, written in `datos`: money for every purchase, a
    // worn part to repair, experience to spend and sponsor offers open.
    static void Preparar(const std::filesystem::path& datos);
    // Runs step `paso` on the career in `datos`; with `matar_tras` kills it with SIGKILL after that
    // many seconds. The exit status, or -1 when killed before it ended.
    static int Ejecutar(const Paso& paso, const std::filesystem::path& datos,
                        std::optional<double> matar_tras = std::nullopt);
    // Starts the game headless for a moment, as a player does (a race stored but not settled is
    // settled then).
    static int Lanzar(const std::filesystem::path& datos);
    // The career in `datos` as a new start of the game reads it.
    static Estado Leer(const std::filesystem::path& datos);

private:
    void Compra(const std::filesystem::path& guiones, const std::string& nombre, const std::string& escena,
                const std::vector<std::string>& pulsaciones);
    void Carrera(int semilla);

    std::vector<Paso> pasos_;
};
