#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Text.h"

// Title and row labels of the driver-name editor: row 0 names the player, rows 1-19 the computer
// drivers 0-18, numbered with two digits.
class TextoMenuEditorNombres : public engine::Component {
public:
    static constexpr int numero_filas = 20;

    engine::Text* guitext_titulo = nullptr;
    std::array<engine::Text*, numero_filas> array_guitext_filas{};

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();

    // "Driver PLAYER:" for row 0, "Driver IA 01:" ... "Driver IA 19:" for the others.
    static std::string TextoFila(int fila);
};
