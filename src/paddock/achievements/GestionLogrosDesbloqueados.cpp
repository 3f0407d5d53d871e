#include "achievements/GestionLogrosDesbloqueados.h"

#include "achievements/GestionadorMensajesLogros.h"
#include "career/DatosCoches.h"
#include "platform/Engine.h"
#include "texts/TextoJuego.h"

void GestionLogrosDesbloqueados::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
}

void GestionLogrosDesbloqueados::Start() {
    BuscarMensajero();
}

void GestionLogrosDesbloqueados::BuscarMensajero() {
    if (!script_gestionador_mensajes_logros)
        script_gestionador_mensajes_logros = engine::Engine::Get().FindComponent<GestionadorMensajesLogros>();
}

bool GestionLogrosDesbloqueados::ComprobarAlgunLogroDesbloqueado() const {
    return !CondicionesLogros::Pendientes(coche_seleccionado).empty();
}

std::vector<int> GestionLogrosDesbloqueados::MostrarMensajesLogros() {
    std::vector<int> logros = CondicionesLogros::Desbloquear(coche_seleccionado);
    MostrarMensajes(logros);
    return logros;
}

void GestionLogrosDesbloqueados::MostrarMensajes(const std::vector<int>& logros) {
    logros_desbloqueados.insert(logros_desbloqueados.end(), logros.begin(), logros.end());
    BuscarMensajero();
    if (!script_gestionador_mensajes_logros) return;
    for (int a : logros) {
        if (a < 0 || a >= kNumeroLogros) continue;
        script_gestionador_mensajes_logros->MostrarNuevoMensajeLogro(
            TituloLogro(a),
            script_gestionador_mensajes_logros->array_texturas_logros[static_cast<std::size_t>(a)]);
    }
}

bool GestionLogrosDesbloqueados::CondicionCumplida(int logro, int coche) {
    return CondicionesLogros::Cumple(logro, CondicionesLogros::Leer(coche));
}

std::string GestionLogrosDesbloqueados::TituloLogro(int logro) {
    return TextoJuego::GetTituloLogro(logro);
}
