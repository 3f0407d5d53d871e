#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

// The livery textures and colour palettes of the three championship cars, shared by every scene
// once built, and the player's body materials ("MaterialesPlayer/MaterialCarroceriaPlayerCoche_" + c)
// dressed with the saved livery.
class ColoresCarroceriaCoches : public engine::Component {
public:
    static constexpr int kNumeroLibreas = 8;
    using TablaTexturas = std::array<std::string, kNumeroLibreas>;
    using TablaColores = std::array<engine::Color, kNumeroLibreas>;

    static TablaTexturas array_texturas_carrocerias_coche_0;
    static TablaTexturas array_texturas_carrocerias_coche_1;
    static TablaTexturas array_texturas_carrocerias_coche_2;
    static TablaColores array_colores_carrocerias_coche_0;
    static TablaColores array_colores_carrocerias_coche_1;
    static TablaColores array_colores_carrocerias_coche_2;

    // Editor palettes, up to eight colours each.
    std::vector<engine::Color> array_colores_0;
    std::vector<engine::Color> array_colores_1;
    std::vector<engine::Color> array_colores_2;

    void Awake() override;

    static std::string RutaTextura(int coche, int indice);
    static std::string RutaMaterialPlayer(int coche);
    // Palette entries of a car: the grid cycles computer liveries through this many materials.
    static int NumeroColores(int coche);

private:
    static void CopiarPaleta(const std::vector<engine::Color>& origen, TablaColores& destino);
    static void RepararLibreaGuardada(int coche);
};
