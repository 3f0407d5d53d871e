#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"

class Coche;
class Neumaticos;
class Piloto;

// Builds the cars of a race from the templates, registers them by car index (0 = the player's car)
// and puts them on the grid.
class InstanciadorPlayers : public engine::Component {
public:
    static constexpr int kNumeroCoches = 20;
    // The computer cars cycle through this many livery materials, one per palette colour.
    static constexpr int kNumeroLibreasIA = 8;

    // For each championship car (0, 1, 2): the player's template and the computer cars' template.
    engine::Template plantilla_player_coche_0;
    engine::Template plantilla_ia_coche_0;
    engine::Template plantilla_player_coche_1;
    engine::Template plantilla_ia_coche_1;
    engine::Template plantilla_player_coche_2;
    engine::Template plantilla_ia_coche_2;

    std::array<engine::GameObject*, kNumeroCoches> array_coches_carrera{};
    std::array<Coche*, kNumeroCoches> array_scripts_coches{};
    std::array<std::string, kNumeroCoches> array_nombres_coches{};
    std::array<int, kNumeroCoches> array_id_coches{};
    std::array<Neumaticos*, kNumeroCoches> array_scripts_neumaticos{};
    std::array<Piloto*, kNumeroCoches> array_scripts_pilotos{};
    std::array<engine::GameObject*, kNumeroCoches> array_punto_inicio_players{};
    int indice_posicion_salida_player = 0;
    // The livery material given to each computer car (empty for the player's car).
    std::array<std::string, kNumeroCoches> array_materiales_ia{};

    void Awake() override;

    const std::array<engine::GameObject*, kNumeroCoches>& GetPlayers() const { return array_coches_carrera; }
    const std::array<Coche*, kNumeroCoches>& GetScriptsCochesPlayers() const { return array_scripts_coches; }
    const std::array<Neumaticos*, kNumeroCoches>& GetScriptsNeumaticosPlayers() const {
        return array_scripts_neumaticos;
    }
    Coche* GetScriptCocheSegunIDObjeto(int id_car) const;
    void ColocarCochesSalida();
    void AplicarMaterialesIA();

private:
    const engine::Template& PlantillaPlayer(int coche) const;
    const engine::Template& PlantillaIA(int coche) const;
    void RegistrarCoche(int i, engine::GameObject* objeto);
    void ColocarEnSlot(int i, int slot, int carril);
    static void AplicarMaterial(engine::GameObject& pieza, const std::string& ruta_material);
};
