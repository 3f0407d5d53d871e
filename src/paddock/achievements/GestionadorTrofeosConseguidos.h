#pragma once
#include <vector>

#include "platform/Component.h"

// The trophy cabinet: one trophy shown per championship the selected car has won, in display
// order, the rest of the places left empty.
class GestionadorTrofeosConseguidos : public engine::Component {
public:
    std::vector<engine::GameObject*> array_trofeos;
    int coche_seleccionado = 0;

    void Awake() override;
    void Start() override;
};
