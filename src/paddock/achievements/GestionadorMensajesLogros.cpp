#include "achievements/GestionadorMensajesLogros.h"

#include "achievements/DibujosLogros.h"
#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

std::array<std::string, CondicionesLogros::numero_logros> GestionadorMensajesLogros::TexturasPorDefecto() {
    std::array<std::string, CondicionesLogros::numero_logros> rutas;
    for (int a = 0; a < CondicionesLogros::numero_logros; ++a)
        rutas[static_cast<std::size_t>(a)] = DibujosLogros::Ruta(a);
    return rutas;
}

void GestionadorMensajesLogros::Start() {
    engine::Engine& e = engine::Engine::Get();
    e.clock().SetTimeScale(1.0f);
    e.audio().masterVolume = 1.0f;
    DatosGenerales::reproducir_musica_menus = true;
    if (engine::GameObject* sonido = e.FindAny("SonidoEfectoLogro"))
        sonido_logro = sonido->GetComponent<engine::AudioSource>();
    cola_mensajes.fill(MensajeLogro{});
    mensajes_en_cola = false;
    if (icono_logro) icono_logro->gameObject().SetActive(false);
    if (texto_logro) texto_logro->gameObject().SetActive(false);
}

void GestionadorMensajesLogros::Update() {
    if (mensajes_en_cola && !mostrando_mensaje) {
        Mostrar(cola_mensajes[0].texto, cola_mensajes[0].textura_icono);
        EliminarMensajeCola();
        if (mensajes_en_cola) return;
    }
    if (ultimo_mensaje_mostrado) {
        ultimo_mensaje_mostrado = false;
        if (boton_cerrar_mensaje_logro) boton_cerrar_mensaje_logro->gameObject().SetActive(true);
    }
}

void GestionadorMensajesLogros::MostrarNuevoMensajeLogro(const std::string& m, const std::string& t) {
    if (!mostrando_mensaje) {
        Mostrar(m, t);
        return;
    }
    if (boton_cerrar_mensaje_logro) boton_cerrar_mensaje_logro->gameObject().SetActive(false);
    ColocarMensajeCola(MensajeLogro{m, t});
}

void GestionadorMensajesLogros::ColocarMensajeCola(const MensajeLogro& msj) {
    for (MensajeLogro& entrada : cola_mensajes) {
        if (!entrada.vacio()) continue;
        entrada = msj;
        mensajes_en_cola = true;
        return;
    }
    // A full queue drops the message; its achievement is unlocked all the same.
}

void GestionadorMensajesLogros::EliminarMensajeCola() {
    for (std::size_t i = 0; i + 1 < cola_mensajes.size(); ++i) cola_mensajes[i] = cola_mensajes[i + 1];
    cola_mensajes.back() = MensajeLogro{};
    if (cola_mensajes[0].vacio()) {
        mensajes_en_cola = false;
        ultimo_mensaje_mostrado = true;
    }
}

engine::Routine GestionadorMensajesLogros::DesactivarMensaje() {
    co_await engine::WaitSeconds{tiempo_mensaje};
    mostrando_mensaje = false;
}

void GestionadorMensajesLogros::Mostrar(const std::string& m, const std::string& t) {
    if (sonido_logro) sonido_logro->PlayOneShot(sonido_logro->clip, 1.0f);
    if (texto_logro) {
        texto_logro->text = m;
        texto_logro->gameObject().SetActive(true);
    }
    if (icono_logro) {
        icono_logro->sprite = t;
        // Off and on again, so the picture's appearance effect runs for this message too.
        icono_logro->gameObject().SetActive(false);
        icono_logro->gameObject().SetActive(true);
    }
    mostrando_mensaje = true;
    StartRoutine(DesactivarMensaje());
}
