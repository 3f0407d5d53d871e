#pragma once
#include <array>
#include <string>

#include "achievements/CondicionesLogros.h"
#include "achievements/MensajeLogro.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

// Shows the messages of newly unlocked achievements on the results screen, one after another:
// title and picture, the achievement sound, at least two seconds each. Messages that arrive while
// one is on screen wait in a queue of 40; the close button stays hidden until the last has started.
class GestionadorMensajesLogros : public engine::Component {
public:
    static constexpr int numero_mensajes_cola = 40;
    static constexpr float tiempo_mensaje = 2.0f;

    engine::Image* icono_logro = nullptr;
    engine::Text* texto_logro = nullptr;
    // The pictures by achievement index; the game's badges unless the scene sets others.
    std::array<std::string, CondicionesLogros::numero_logros> array_texturas_logros = TexturasPorDefecto();
    engine::Button* boton_cerrar_mensaje_logro = nullptr;
    std::array<MensajeLogro, numero_mensajes_cola> cola_mensajes{};
    bool mensajes_en_cola = false;
    bool mostrando_mensaje = false;
    bool ultimo_mensaje_mostrado = false;
    engine::AudioSource* sonido_logro = nullptr;

    void Start() override;
    void Update() override;

    void MostrarNuevoMensajeLogro(const std::string& m, const std::string& t);
    void ColocarMensajeCola(const MensajeLogro& msj);
    void EliminarMensajeCola();
    engine::Routine DesactivarMensaje();

private:
    static std::array<std::string, CondicionesLogros::numero_logros> TexturasPorDefecto();
    void Mostrar(const std::string& m, const std::string& t);
};
