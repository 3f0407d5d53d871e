#pragma once
#include <string>

// The nine hireable drivers' portraits, painted by code and registered by resource path
// "Pilotos/Retrato_<p>": a head and shoulders in the team suit, with each driver's own helmet
// colours under the arm, on a round badge.
class RetratosPilotos {
public:
    static std::string Ruta(int indice_piloto);
    static void Registrar();
};
