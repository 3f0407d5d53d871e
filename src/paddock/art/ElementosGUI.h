#pragma once
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// Small factories for the interface objects the race and menu screens are made of. Every element is a
// child object with a RectTransform placed at an anchor of its parent (reference frame 1920x1080).
class ElementosGUI {
public:
    using Vec2 = engine::Vec2;

    // Anchors by name, for readable layouts.
    static constexpr Vec2 kCentro{0.5f, 0.5f};
    static constexpr Vec2 kArribaIzquierda{0.0f, 1.0f};
    static constexpr Vec2 kArriba{0.5f, 1.0f};
    static constexpr Vec2 kArribaDerecha{1.0f, 1.0f};
    static constexpr Vec2 kIzquierda{0.0f, 0.5f};
    static constexpr Vec2 kDerecha{1.0f, 0.5f};
    static constexpr Vec2 kAbajoIzquierda{0.0f, 0.0f};
    static constexpr Vec2 kAbajo{0.5f, 0.0f};
    static constexpr Vec2 kAbajoDerecha{1.0f, 0.0f};

    // An empty object covering its whole parent.
    static engine::GameObject* Contenedor(engine::GameObject* padre, const std::string& nombre);
    // An object placed in its parent, without a picture.
    static engine::GameObject* Objeto(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                      Vec2 posicion, Vec2 tamano);
    // A coloured box (an image without a picture), the background of a panel or a bar.
    static engine::Image* Caja(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                               Vec2 posicion, Vec2 tamano, engine::Color color);
    static engine::Image* Imagen(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                 Vec2 posicion, Vec2 tamano, const std::string& sprite);
    static engine::Text* Texto(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                               Vec2 posicion, Vec2 tamano, const std::string& texto, int tamano_letra,
                               engine::Text::Align alineacion = engine::Text::Align::MiddleCenter,
                               engine::Color color = engine::Color::White());
    // A button with its background picture and a label child named "Texto" (no label when empty).
    static engine::Button* Boton(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                 Vec2 posicion, Vec2 tamano, const std::string& etiqueta,
                                 std::function<void()> accion,
                                 engine::Color fondo = engine::Color::FromRgb(30, 34, 44, 230),
                                 int tamano_letra = 30);

    static engine::RectTransform* Rect(engine::GameObject* o) {
        return o->GetComponent<engine::RectTransform>();
    }
};
