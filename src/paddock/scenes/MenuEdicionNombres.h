#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/InputField.h"
#include "platform/Text.h"

// The driver-name editor: row 0 is the player's driver, row k the computer driver k - 1. A row
// shows its name, or its input field while it is being edited.
class MenuEdicionNombres : public engine::Component {
public:
    std::vector<engine::Text*> texto_nombre;
    std::vector<engine::GameObject*> array_nombre;
    std::vector<engine::InputField*> array_input_field_nombre;

    void Awake() override;
    void AbrirInputFieldNombre(int indice);
    void FinalizarEdicionNombre();
    int filaAbierta() const { return fila_abierta_; }

private:
    void MostrarFila(std::size_t fila, bool editando) const;

    int fila_abierta_ = -1;
};
