#pragma once
#include <array>

#include "platform/Component.h"

class Coche;
class InstanciadorPlayers;

// Switches the cars between detailed and simple models for the camera distance in use.
class GestionadorRendimientoJuego : public engine::Component {
public:
    static constexpr int kNumeroCoches = 20;

    std::array<Coche*, kNumeroCoches> array_scripts_coches_carrera{};
    InstanciadorPlayers* script_instanciador_players = nullptr;

    void Start() override;

    void MejorarRendimiento(int estado_camara);
};
