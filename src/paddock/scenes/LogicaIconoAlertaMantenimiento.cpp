#include "scenes/LogicaIconoAlertaMantenimiento.h"

#include "career/DatosCoches.h"
#include "platform/Image.h"
#include "scenes/KitMenus.h"

void LogicaIconoAlertaMantenimiento::Start() {
    StartRoutine(MostrarTrasRetardo());
}

engine::Routine LogicaIconoAlertaMantenimiento::MostrarTrasRetardo() {
    if (icono_atencion_mantenimiento) icono_atencion_mantenimiento->SetActive(false);
    co_await engine::WaitSeconds{kRetardoInicial};
    ActualizarEstadoIconoMantenimiento();
}

void LogicaIconoAlertaMantenimiento::ActualizarEstadoIconoMantenimiento() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    mostrar_aviso_mantenimiento = NecesitaMantenimiento(coche_seleccionado);
    if (icono_atencion_mantenimiento) icono_atencion_mantenimiento->SetActive(mostrar_aviso_mantenimiento);
}

bool LogicaIconoAlertaMantenimiento::NecesitaMantenimiento(int coche) {
    for (int i = 0; i < DatosCoches::numero_elementos_mantenimiento; ++i)
        if (DatosCoches::GetEstadoMantenimiento(i, coche) <= kEstadoAviso) return true;
    return false;
}

LogicaIconoAlertaMantenimiento* LogicaIconoAlertaMantenimiento::Colocar(engine::GameObject* boton) {
    // The logic stays on the button, so its routine runs while the badge itself is hidden.
    auto* logica = boton->AddComponent<LogicaIconoAlertaMantenimiento>();
    engine::Image* icono = KitMenus::Imagen(boton, "IconoAlertaMantenimiento", "UI/Circulo", {1.0f, 1.0f},
                                            {12, 12}, {46, 46}, engine::Color::FromRgb(230, 40, 40));
    icono->raycastTarget = false;
    KitMenus::Texto(&icono->gameObject(), "Signo", "!", 34, {0.5f, 0.5f}, {0, 0}, {46, 46},
                    engine::Text::Align::MiddleCenter)
        ->bold = true;
    KitMenus::Latido(&icono->gameObject());
    // Hidden until its logic has looked at the car.
    icono->gameObject().SetActive(false);
    logica->icono_atencion_mantenimiento = &icono->gameObject();
    return logica;
}
