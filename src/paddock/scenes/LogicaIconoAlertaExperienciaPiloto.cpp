#include "scenes/LogicaIconoAlertaExperienciaPiloto.h"

#include "career/DatosPilotos.h"
#include "platform/Image.h"
#include "scenes/KitMenus.h"

bool LogicaIconoAlertaExperienciaPiloto::HayExperienciaDisponible() {
    return DatosPilotos::GetExperienciaDisponiblePiloto(DatosPilotos::GetPilotoContratado()) > 0;
}

void LogicaIconoAlertaExperienciaPiloto::Start() {
    StartRoutine(Mostrar());
}

engine::Routine LogicaIconoAlertaExperienciaPiloto::Mostrar() {
    if (icono_experiencia_disponible_piloto) icono_experiencia_disponible_piloto->SetActive(false);
    co_await engine::WaitSeconds{espera};
    ActualizarEstadoIconoExperienciaPiloto();
}

void LogicaIconoAlertaExperienciaPiloto::ActualizarEstadoIconoExperienciaPiloto() {
    if (icono_experiencia_disponible_piloto)
        icono_experiencia_disponible_piloto->SetActive(HayExperienciaDisponible());
}

LogicaIconoAlertaExperienciaPiloto* LogicaIconoAlertaExperienciaPiloto::Colocar(engine::GameObject* boton) {
    // The logic sits on the button, which stays shown, so its routine runs while the badge is hidden.
    engine::GameObject* icono =
        &KitMenus::Imagen(boton, "IconoAlertaExperienciaPiloto", "UI/Circulo", {1.0f, 0.5f}, {-16, 0},
                          {48, 48}, engine::Color::FromRgb(230, 40, 40))
             ->gameObject();
    icono->GetComponent<engine::Image>()->raycastTarget = false;
    KitMenus::Texto(icono, "Signo", "+", 34, {0.5f, 0.5f}, {0, 0}, {48, 48},
                    engine::Text::Align::MiddleCenter)
        ->bold = true;
    KitMenus::Latido(icono);
    auto* logica = boton->AddComponent<LogicaIconoAlertaExperienciaPiloto>();
    logica->icono_experiencia_disponible_piloto = icono;
    return logica;
}
