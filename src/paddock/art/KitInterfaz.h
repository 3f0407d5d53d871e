#pragma once
#include <string>

#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
}  // namespace engine

// Shorthands for building interface pieces in the game's one style: dark translucent rounded
// panels, white text, bright rounded buttons with dark labels, icons from the art kit.
class KitInterfaz {
public:
    static const engine::Color kPanel;
    static const engine::Color kTexto;
    static const engine::Color kAcento;
    static const engine::Color kBoton;

    static engine::GameObject* Lienzo(engine::Engine& e, const std::string& nombre, int orden = 0);
    static engine::GameObject* Panel(engine::Engine& e, engine::GameObject* padre, const std::string& nombre,
                                     engine::Vec2 ancla, engine::Vec2 posicion, engine::Vec2 tamano,
                                     engine::Color color = kPanel);
    static engine::Text* Texto(engine::Engine& e, engine::GameObject* padre, const std::string& nombre,
                               const std::string& texto, int tamano, engine::Vec2 ancla,
                               engine::Vec2 posicion, engine::Vec2 caja,
                               engine::Text::Align alineacion = engine::Text::Align::MiddleLeft);
    static engine::Button* Boton(engine::Engine& e, engine::GameObject* padre, const std::string& nombre,
                                 const std::string& etiqueta, engine::Vec2 ancla, engine::Vec2 posicion,
                                 engine::Vec2 tamano, engine::Color color = kBoton);
    static engine::Image* Icono(engine::Engine& e, engine::GameObject* padre, const std::string& nombre,
                                const std::string& sprite, engine::Vec2 ancla, engine::Vec2 posicion,
                                float lado);
};
