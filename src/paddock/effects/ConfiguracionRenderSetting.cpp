#include "effects/ConfiguracionRenderSetting.h"

#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/RenderSettings.h"

void ConfiguracionRenderSetting::Start() {
    using engine::RenderSettings;
    RenderSettings::fogMode = RenderSettings::FogMode::Linear;
    RenderSettings::fogStartDistance = inicio_distancia_niebla;
    RenderSettings::fogEndDistance = fin_distancia_niebla;
    RenderSettings::fogDensity = kDensidadNiebla;
    RenderSettings::fogColor = color_niebla_despejado;
    if (skybox) RenderSettings::skybox = *skybox;
    RenderSettings::fog = !desactivar_niebla;
    RenderSettings::ambientLight = iluminacion_color_despejado;
    engine::GameObject* objeto_luz = engine::Engine::Get().Find("Luz");
    if (auto* luz = objeto_luz ? objeto_luz->GetComponent<engine::Light>() : nullptr) {
        luz->intensity = intensidad_luz_despejado;
        luz->shadows = false;
    }
}
