#pragma once
#include <optional>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SkyMaterial.h"

// The scene's clear-day look, set when the scene starts: a linear distance fog, the ambient light,
// the intensity of the light of "Luz" (which casts no shadows) and, when given, the sky. In a race
// the weather comes after and lays the day's colours, sky and light over it.
class ConfiguracionRenderSetting : public engine::Component {
public:
    static constexpr float kDensidadNiebla = 0.0001f;

    engine::Color iluminacion_color_despejado{0.55f, 0.57f, 0.6f, 1.0f};
    engine::Color color_niebla_despejado{0.75f, 0.82f, 0.9f, 1.0f};
    float intensidad_luz_despejado = 1.1f;
    float inicio_distancia_niebla = 0.0f;
    float fin_distancia_niebla = 1000.0f;
    bool desactivar_niebla = false;
    std::optional<engine::SkyMaterial> skybox;

    void Start() override;
};
