#pragma once
#include <vector>

#include "platform/Component.h"
#include "track/PosicionadorAlturaElementoEditor.h"

// A placeholder the scene editor keeps for groups of scenery: it switches itself off and is never
// selected.
class GestionadorGrupoElementosEditor : public engine::Component {
public:
    std::vector<PosicionadorAlturaElementoEditor*> array_script_posicionador_elemento;
    std::vector<engine::GameObject*> array_elementos_seleccionados;

    void Awake() override { SetEnabled(false); }
    bool estaSeleccionado() const { return false; }
};
