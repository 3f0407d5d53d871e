#include "effects/DesactivarPorTiempo.h"

#include "platform/GameObject.h"

void DesactivarPorTiempo::Start() {
    StartRoutine(Ocultar());
}

engine::Routine DesactivarPorTiempo::Ocultar() {
    co_await engine::WaitSeconds{tiempo};
    gameObject().SetActive(false);
}
