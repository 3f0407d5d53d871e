#pragma once
#include "platform/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The projected income statement of one race: what the sponsors under contract pay, every
// objective bonus as if earned, the prize of a win at the highest difficulty, the team's expenses
// of the last race and the driver's salary, and the balance. Recomputed every time it is shown.
class MenuFinanzas : public engine::Component {
public:
    engine::Text* guitext_valor_prima_por_etapa = nullptr;
    engine::Text* guitext_valor_prima_por_objetivos = nullptr;
    engine::Text* guitext_valor_ingresos_por_posicion = nullptr;
    engine::Text* guitext_valor_gastos_equipo = nullptr;
    engine::Text* guitext_valor_gastos_piloto = nullptr;
    engine::Text* guitext_balance = nullptr;
    int dinero_etapa_completada = 0;
    int dinero_objetivo_patrocinador = 0;

    void OnEnable() override;
    void CalcularIngresos();

    // The figures shown: position income of a win at the highest difficulty, the expenses charged
    // at the last result of this run, the hired driver's salary and the balance.
    static int IngresosPorPosicion();
    static int GastosPiloto();
    int Balance() const;

    // Builds the panel (labels and amounts of the three sections) inside `padre`.
    static MenuFinanzas* Construir(engine::GameObject* padre);
};
