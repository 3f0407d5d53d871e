#pragma once
#include <array>

// Career statistics and the 24 achievement flags of each car, plus the player's speed record of
// this run. Every getter reads with default 0; nothing is validated or clamped.
class DatosEstadisticos {
public:
    DatosEstadisticos() = delete;

    static constexpr int numero_logros = 24;

    static bool GetLogrosDesbloqueados(int indice, int indice_coche);
    static void SetLogrosDesbloqueados(int indice, int indice_coche);
    static int GetCampeonatosGanados(int indice_coche);
    static void SetCampeonatosGanados(int c, int indice_coche);
    static float GetMillasRealizadas(int indice_coche);
    static void SetMillasRealizadas(float k, int indice_coche);
    static int GetCarrerasGanadasTotales(int indice_coche);
    static void SetCarrerasGanadasTotales(int c, int indice_coche);
    static int GetCarrerasGanadasCampeonato(int indice_coche);
    static void SetCarrerasGanadasCampeonato(int c, int indice_coche);
    static int GetVelocidadMaximaconseguida(int indice_coche);
    static void SetVelocidadMaximaconseguida(int v, int indice_coche);
    static int GetCarrerasTotalesJuego(int indice_coche);
    static void SetCarrerasTotalesJuego(int i, int indice_coche);

    // The speed achievements: a stored speed above `umbral` mph unlocks achievement `logro`.
    // Highest first: the first threshold passed whose achievement is still locked decides.
    struct UmbralVelocidad {
        int umbral;
        int logro;
    };
    static constexpr std::array<UmbralVelocidad, 5> umbrales_velocidad = {
        {{250, 23}, {230, 22}, {220, 21}, {200, 20}, {190, 19}}};

    // Speed value that the end of a championship race stores for `velocidad_record`: the lowest
    // threshold + 1 that unlocks every still-locked speed achievement up to the record; 0 when
    // nothing is to be stored.
    static int ValorRecordVelocidad(float velocidad_record, int indice_coche);
    // Applies it: stores the value when there is one.
    static void ComprobarRecordVelocidad(int indice_coche);

    // Highest speed shown on the player's speedometer since the game started.
    static inline float velocidad_record_player = 0.0f;
};
