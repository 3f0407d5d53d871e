#pragma once
#include "platform/Component.h"

// A one-time marker pointing the way through the championship; once its control has been used in
// championship mode it never shows again.
class GestionadorIndicadorRutaCampeonato : public engine::Component {
public:
    int indice_indicador = 0;

    void Start() override;
    void IndicadorMostrado();
};
