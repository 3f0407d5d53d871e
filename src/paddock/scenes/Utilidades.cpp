#include "scenes/Utilidades.h"

#include <utility>

#include "common/SonidoClic.h"
#include "platform/Engine.h"

bool Utilidades::cargando_escena = false;

namespace {

// Clears the pending flag when the load routine ends, also when its object goes away before the
// wait is over (a scene change from elsewhere): a flag left set would block every later load.
struct CargaPendiente {
    CargaPendiente() { Utilidades::cargando_escena = true; }
    ~CargaPendiente() { Utilidades::cargando_escena = false; }
    CargaPendiente(const CargaPendiente&) = delete;
    CargaPendiente& operator=(const CargaPendiente&) = delete;
};

}  // namespace

engine::Routine Utilidades::CargarEscena(std::string escena, float retardo) {
    if (cargando_escena) co_return;
    CargaPendiente pendiente;
    co_await engine::WaitSeconds{retardo};
    engine::Engine::Get().LoadScene(escena);
}

void Utilidades::ActivarSonido(engine::AudioSource* sonido) {
    SonidoClic::ActivarSonido(sonido);
}
