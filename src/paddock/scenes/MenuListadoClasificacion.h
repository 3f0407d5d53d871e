#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The standings of the selected car's current championship: one row per car slot with its driver,
// the points of each of the 24 races and the total, sorted by total, the player's row in its own
// colour. Rebuilt from the score store every time the panel is shown.
class MenuListadoClasificacion : public engine::Component {
public:
    static constexpr int numero_columnas = 27;
    static constexpr int numero_filas = 20;
    using FilaTextos = std::array<engine::Text*, numero_columnas>;

    engine::GameObject* cabecera = nullptr;
    FilaTextos textos_cabecera{};
    std::vector<engine::GameObject*> array_filas;
    std::vector<FilaTextos> matriz_textos_filas;
    std::vector<int> array_puntuaciones_totales;
    engine::Color color_casilla_player = engine::Color::FromRgb(255, 206, 48, 210);
    engine::Color color_casilla_ia = engine::Color::FromRgb(24, 32, 46, 200);
    engine::Text* guitext_titulo = nullptr;
    int coche_seleccionado = 0;
    std::string nombre_piloto_player;
    std::string codigo_comprobador = "665544";

    void Awake() override { EstablecerCabecera(); }
    void OnEnable() override { ActualizarListado(); }

    void EstablecerCabecera();
    void ActualizarListado();
    void OrdenarPorBurbuja();
    void EstablecerColorCasillaPlayer();

    // Builds the panel (title, header and 20 rows) inside `padre` and returns its component.
    static MenuListadoClasificacion* Construir(engine::GameObject* padre);

private:
    // The first 27 text cells under a row object; missing cells stay null and are skipped.
    static FilaTextos Casillas(const engine::GameObject* fila);
    void RecogerCasillas();
    void RellenarFila(std::size_t i);
};
