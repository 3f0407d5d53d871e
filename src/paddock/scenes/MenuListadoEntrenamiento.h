#pragma once
#include <array>
#include <vector>

#include "career/DatosGenerales.h"
#include "platform/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The laps of a practice run on the results screen, fastest first, each with its time, tyres and
// the four setup choices; rows of laps not run show "--" and come last.
class MenuListadoEntrenamiento : public engine::Component {
public:
    static constexpr int numero_filas = DatosGenerales::vueltas_entrenamiento_maximas;
    static constexpr int numero_columnas = 7;
    static constexpr float clave_sin_vuelta = 100000.0f;
    using FilaTextos = std::array<engine::Text*, numero_columnas>;
    using Orden = std::array<int, numero_filas>;

    std::vector<engine::GameObject*> array_filas;
    std::vector<FilaTextos> matriz_textos_filas;
    std::array<float, numero_filas> array_tiempos{};

    void Start() override;

    // Lap rows of the training record in the order the list shows them: the exchange sort of the
    // rows by lap time, unrecorded rows keyed last.
    static Orden OrdenarPorBurbuja(const std::array<float, numero_filas>& claves);
    // Sort key of recorded lap row `i`: its time, or clave_sin_vuelta when the row holds no lap.
    static float Clave(int i);

    // Builds the header and the 20 rows inside `padre` and returns the component.
    static MenuListadoEntrenamiento* Construir(engine::GameObject* padre);

private:
    void RellenarFila(FilaTextos& casillas, int i) const;
};
