#include "race_ui/ListadoResumenCarrera.h"

#include "career/DatosGenerales.h"
#include "platform/GameObject.h"

void ListadoResumenCarrera::Start() {
    if (DatosGenerales::modo == TipoModo::entrenamiento) return;
    for (engine::GameObject* fila : array_lista_elementos)
        if (fila) fila->SetActive(false);
    StartRoutine(MostrarFilas());
}

engine::Routine ListadoResumenCarrera::MostrarFilas() {
    for (engine::GameObject* fila : array_lista_elementos) {
        co_await engine::WaitSeconds{retardo};
        if (fila) fila->SetActive(true);
    }
    if (script_hud_dinero) script_hud_dinero(true);
}
