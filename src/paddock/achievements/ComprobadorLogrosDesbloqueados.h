#pragma once
#include <array>
#include <string>

#include "achievements/CondicionesLogros.h"
#include "platform/Component.h"

namespace engine {
class Image;
}

// The achievements screen: each of the 24 slots shows its achievement's picture once the selected
// car has unlocked it, and the locked picture until then.
class ComprobadorLogrosDesbloqueados : public engine::Component {
public:
    std::array<engine::Image*, CondicionesLogros::numero_logros> array_guitextures_logros{};
    std::array<std::string, CondicionesLogros::numero_logros> array_texturas_logros{};
    std::string textura_logro_vacio;
    // Shows every picture as unlocked (for looking at the artwork).
    bool prueba_todo_desbloqueado = false;

    void Start() override;
};
