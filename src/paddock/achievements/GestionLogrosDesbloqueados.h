#pragma once
#include <vector>

#include "platform/Component.h"

// The achievement check of the result scene: which locked achievements of the selected car now
// meet their condition, and unlocking them. The messages that announce them come with the
// achievement screens; until then the unlocked ones are only listed in `logros_desbloqueados`.
class GestionLogrosDesbloqueados : public engine::Component {
public:
    static constexpr int kNumeroLogros = 24;

    int coche_seleccionado = 0;
    // Achievements unlocked by MostrarMensajesLogros on this screen, in index order.
    std::vector<int> logros_desbloqueados;

    void Awake() override;

    bool ComprobarAlgunLogroDesbloqueado() const;
    void MostrarMensajesLogros();

    // Whether achievement `logro` of car `coche` meets its condition now (locked or not).
    static bool CondicionCumplida(int logro, int coche);
};
