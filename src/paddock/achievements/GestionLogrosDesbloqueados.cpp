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
    logros_desbloqueados.insert(logros_desbloqueados.end(), logros.begin(), logros.end());
    BuscarMensajero();
    if (script_gestionador_mensajes_logros)
        for (int a : logros)
            script_gestionador_mensajes_logros->MostrarNuevoMensajeLogro(
                TituloLogro(a),
                script_gestionador_mensajes_logros->array_texturas_logros[static_cast<std::size_t>(a)]);
    return logros;
}

bool GestionLogrosDesbloqueados::CondicionCumplida(int logro, int coche) {
    return CondicionesLogros::Cumple(logro, CondicionesLogros::Leer(coche));
}

std::string GestionLogrosDesbloqueados::TituloLogro(int logro) {
    static const std::array<const std::string*, CondicionesLogros::numero_logros> titulos = {
        &TextoJuego::titulo_logro_0,  &TextoJuego::titulo_logro_1,  &TextoJuego::titulo_logro_2,
        &TextoJuego::titulo_logro_3,  &TextoJuego::titulo_logro_4,  &TextoJuego::titulo_logro_5,
        &TextoJuego::titulo_logro_6,  &TextoJuego::titulo_logro_7,  &TextoJuego::titulo_logro_8,
        &TextoJuego::titulo_logro_9,  &TextoJuego::titulo_logro_10, &TextoJuego::titulo_logro_11,
        &TextoJuego::titulo_logro_12, &TextoJuego::titulo_logro_13, &TextoJuego::titulo_logro_14,
        &TextoJuego::titulo_logro_15, &TextoJuego::titulo_logro_16, &TextoJuego::titulo_logro_17,
        &TextoJuego::titulo_logro_18, &TextoJuego::titulo_logro_19, &TextoJuego::titulo_logro_20,
        &TextoJuego::titulo_logro_21, &TextoJuego::titulo_logro_22, &TextoJuego::titulo_logro_23};
    if (logro < 0 || logro >= CondicionesLogros::numero_logros) return {};
    return *titulos[static_cast<std::size_t>(logro)];
}
