#pragma once
#include <string>

#include "platform/Component.h"

// The driver of a race car: the name shown in race messages, taken from the car object's name.
class Piloto : public engine::Component {
public:
    std::string nombre_piloto;

    void Start() override;

    const std::string& GetNombrePiloto() const { return nombre_piloto; }
};
