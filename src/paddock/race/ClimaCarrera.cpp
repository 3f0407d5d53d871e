#include "race/ClimaCarrera.h"

#include <algorithm>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/Quaternion.h"
#include "platform/RenderSettings.h"
#include "platform/Time.h"

namespace {
constexpr float kDensidadNiebla = 0.003f;
// Light change per second while the sky darkens or clears.
constexpr float kVelocidadTransicionLuz = 0.1f;
constexpr float kSubidaPorcentajeMojada = 1.0f;
constexpr float kBajadaPorcentajeMojada = 2.0f;
}  // namespace

void ClimaCarrera::Awake() {
    engine::Engine& motor = engine::Engine::Get();
    temperatura_pista = DatosGenerales::temperatura_pista;
    temperatura_actualizada.Emitir(temperatura_pista);
    clima = DatosGenerales::clima;
    lloviendo = DatosGenerales::lloviendo;
    tiempo_inicio_lluvia = DatosGenerales::tiempo_inicio_lluvia;
    duracion_lluvia = DatosGenerales::duracion_lluvia;
    duracion_no_lluvia = DatosGenerales::duracion_no_lluvia;
    // The plan keeps the wet percentage of an earlier draw; only a race that starts in the rain
    // begins on a wet track, so any other plan starts from 0.
    porcentaje_pista_mojada = lloviendo ? DatosGenerales::porcentaje_pista_mojada : 0.0f;
    prevision_actualizada.Emitir(*this);
    if (!luz)
        if (engine::GameObject* objeto_luz = motor.Find("Luz"))
            luz = objeto_luz->GetComponent<engine::Light>();
    if (luz) {
        luz->transform().SetRotation(engine::Quaternion::Euler(angulo_luz, 0.0f, 0.0f));
        luz->shadows = false;
    }
    ConfigurarIluminacion();
}

void ClimaCarrera::ConfigurarIluminacion() {
    using engine::RenderSettings;
    // Fog is set up for the weather but stays off; a scene's own render setting may switch on a
    // distance fog at scene start, and the weather then only gives it the day's colour.
    RenderSettings::fogMode = RenderSettings::FogMode::ExponentialSquared;
    RenderSettings::fogDensity = kDensidadNiebla;
    RenderSettings::fog = false;
    AplicarAspecto();
    if (PlanLluvia() && lloviendo) {
        pista_mojandose = true;
        PistaSeca(false);
    }
}

void ClimaCarrera::AplicarAspecto() {
    using engine::RenderSettings;
    if (PlanLluvia()) {
        RenderSettings::fogColor = color_niebla_lluvia;
        RenderSettings::skybox = skybox_lluvia;
        RenderSettings::ambientLight = lloviendo ? iluminacion_color_lluvia : iluminacion_color_despejado;
        EstablecerIntensidadLuz(lloviendo ? intensidad_luz_lluvia : intensidad_luz_nublado);
    } else {
        RenderSettings::fogColor = color_niebla_despejado;
        RenderSettings::ambientLight = iluminacion_color_despejado;
        RenderSettings::skybox = skybox_soleado;
        EstablecerIntensidadLuz(intensidad_luz_despejado);
    }
}

void ClimaCarrera::EstablecerIntensidadLuz(float intensidad) {
    if (luz) luz->intensity = intensidad;
}

void ClimaCarrera::Start() {
    engine::Engine& motor = engine::Engine::Get();
    // The day's look goes over the scene's render setting, which has started before.
    AplicarAspecto();
    if (!particulas_lluvia) particulas_lluvia = motor.FindAny("ParticulasLluvia");
    MostrarParticulasLluvia(false);
    if (lloviendo) MostrarParticulasLluvia(true);
    PistaSeca(!lloviendo);
}

void ClimaCarrera::Update() {
    const float dt = engine::Time::deltaTime();
    if (PlanLluvia() && !lluvia_finalizada) AvanzarLluvia(dt);
    TransicionClima();
    CalcularPorcentajePistaMojada();
    AvanzarPeriodoSinLluvia(dt);
    tiempo_actualizacion += dt;
    if (tiempo_actualizacion > kIntervaloHUD) {
        tiempo_actualizacion = 0.0f;
        MostrarPrevisionHUD();
    }
}

void ClimaCarrera::AvanzarLluvia(float dt) {
    if (tiempo_inicio_lluvia > 0.0f) {
        tiempo_inicio_lluvia -= dt;
    } else if (!lloviendo) {
        MostrarParticulasLluvia(true);
        lloviendo = true;
        StartRoutine(ActivarPistaMojada(kRetardoPistaMojada));
    } else if (duracion_lluvia > 0.0f) {
        duracion_lluvia -= dt;
    } else {
        // The rain stops for good.
        lloviendo = false;
        StartRoutine(DesactivarPistaMojada(kRetardoPistaSeca));
        lluvia_finalizada = true;
        MostrarParticulasLluvia(false);
    }
}

void ClimaCarrera::AvanzarPeriodoSinLluvia(float dt) {
    if (duracion_no_lluvia > 0.0f && (!PlanLluvia() || lluvia_finalizada)) duracion_no_lluvia -= dt;
    if (duracion_no_lluvia <= 0.0f)
        duracion_no_lluvia = static_cast<float>(engine::Engine::Get().random().Int(200, 299));
}

void ClimaCarrera::MostrarPrevisionHUD() {
    prevision_actualizada.Emitir(*this);
}

void ClimaCarrera::MostrarParticulasLluvia(bool visibles) {
    if (particulas_lluvia) particulas_lluvia->SetActive(visibles);
}

void ClimaCarrera::PistaSeca(bool b) {
    pista_seca = b;
    engine::Random& azar = engine::Engine::Get().random();
    temperatura_pista = static_cast<float>(b ? azar.Int(20, 29) : azar.Int(10, 19));
    temperatura_actualizada.Emitir(temperatura_pista);
}

engine::Routine ClimaCarrera::ActivarPistaMojada(float t) {
    pista_mojandose = true;
    co_await engine::WaitSeconds{t};
    PistaSeca(false);
}

engine::Routine ClimaCarrera::DesactivarPistaMojada(float t) {
    pista_mojandose = false;
    co_await engine::WaitSeconds{t};
    PistaSeca(true);
}

void ClimaCarrera::TransicionClima() {
    if (!PlanLluvia() || !luz) return;
    const float paso = kVelocidadTransicionLuz * engine::Time::deltaTime();
    if (lloviendo && luz->intensity >= intensidad_luz_lluvia)
        luz->intensity -= paso;
    else if (!lloviendo && luz->intensity <= intensidad_luz_nublado)
        luz->intensity += paso;
}

void ClimaCarrera::CalcularPorcentajePistaMojada() {
    const float dt = engine::Time::deltaTime();
    if (pista_seca) {
        if (porcentaje_pista_mojada > 0.0f) porcentaje_pista_mojada = 0.0f;
    } else if (pista_mojandose) {
        if (porcentaje_pista_mojada < kPorcentajeMaximoPistaMojada)
            porcentaje_pista_mojada += kSubidaPorcentajeMojada * dt;
    } else if (porcentaje_pista_mojada > 0.0f) {
        porcentaje_pista_mojada -= kBajadaPorcentajeMojada * dt;
    }
    porcentaje_pista_mojada = std::clamp(porcentaje_pista_mojada, 0.0f, kPorcentajeMaximoPistaMojada);
}
