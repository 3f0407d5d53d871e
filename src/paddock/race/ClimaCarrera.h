#pragma once
#include <string>

#include "career/Clima.h"
#include "common/Evento.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SkyMaterial.h"

namespace engine {
class Light;
}

// The race's weather, on the "GameLogic" object: plays out the plan drawn before the race (dry, or rain
// that falls from the start or begins later, lasts a while and stops), keeps whether the track is dry,
// the wet-track percentage, and fades the light with the rain.
//
// The track turns wet 20 s after the rain begins and dry 30 s after it ends.
class ClimaCarrera : public engine::Component {
public:
    static constexpr float kRetardoPistaMojada = 20.0f;
    static constexpr float kRetardoPistaSeca = 30.0f;
    static constexpr float kPorcentajeMaximoPistaMojada = 75.0f;
    static constexpr float kIntervaloHUD = 5.0f;

    // Live weather, copied from the plan of DatosGenerales when the scene is created.
    Clima clima = Clima::soleado;
    bool lloviendo = false;
    float tiempo_inicio_lluvia = 0.0f;
    float duracion_lluvia = 0.0f;
    float duracion_no_lluvia = 0.0f;
    float porcentaje_pista_mojada = 0.0f;
    bool lluvia_finalizada = false;
    bool pista_seca = true;
    bool pista_mojandose = false;
    float tiempo_actualizacion = 0.0f;
    // The last track temperature handed to the HUD.
    float temperatura_pista = 0.0f;

    engine::Light* luz = nullptr;                     // the light of the scene object "Luz"
    engine::GameObject* particulas_lluvia = nullptr;  // the scene object "ParticulasLluvia"

    // Editor values.
    engine::Color color_niebla_lluvia{0.45f, 0.48f, 0.52f, 1.0f};
    engine::Color color_niebla_despejado{0.75f, 0.82f, 0.9f, 1.0f};
    engine::Color iluminacion_color_despejado{0.55f, 0.57f, 0.6f, 1.0f};
    engine::Color iluminacion_color_lluvia{0.32f, 0.34f, 0.38f, 1.0f};
    float intensidad_luz_despejado = 1.1f;
    float intensidad_luz_lluvia = 0.45f;
    float intensidad_luz_nublado = 0.8f;
    float angulo_luz = 50.0f;
    engine::SkyMaterial skybox_lluvia = engine::SkyMaterial::Overcast();
    engine::SkyMaterial skybox_soleado = engine::SkyMaterial::Clear();

    // --- moments the weather raises (the HUD subscribes and reads the fields above)
    // A fresh track temperature.
    Evento<float> temperatura_actualizada;
    // The forecast to show, when the scene is created and every 5 s after.
    Evento<const ClimaCarrera&> prevision_actualizada;

    void Awake() override;
    void Start() override;
    void Update() override;

    Clima GetClima() const { return clima; }
    bool GetLloviendo() const { return lloviendo; }
    bool GetPistaSeca() const { return pista_seca; }
    // Seconds left to the rain (0 or less once it has begun).
    float GetTiempoInicioLluvia() const { return tiempo_inicio_lluvia; }
    bool GetLluviaFinalizada() const { return lluvia_finalizada; }

    // Sets the track dry or wet and shows a fresh track temperature (20..29 dry, 10..19 wet).
    void PistaSeca(bool b);
    // Timed: the track starts getting wetter (drier) at once and turns wet (dry) after t seconds.
    engine::Routine ActivarPistaMojada(float t);
    engine::Routine DesactivarPistaMojada(float t);
    void TransicionClima();
    void CalcularPorcentajePistaMojada();

private:
    bool PlanLluvia() const { return clima == Clima::lluvioso; }
    void ConfigurarIluminacion();
    // The day's fog colour, sky, ambient light and light intensity (no draw from the generator).
    void AplicarAspecto();
    void EstablecerIntensidadLuz(float intensidad);
    void AvanzarLluvia(float dt);
    void AvanzarPeriodoSinLluvia(float dt);
    void MostrarPrevisionHUD();
    void MostrarParticulasLluvia(bool visibles);
};
