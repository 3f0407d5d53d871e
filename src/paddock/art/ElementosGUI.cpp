#include "art/ElementosGUI.h"

#include <utility>

#include "platform/Engine.h"

engine::GameObject* ElementosGUI::Contenedor(engine::GameObject* padre, const std::string& nombre) {
    engine::GameObject* o = engine::Engine::Get().CreateObject(nombre, padre);
    o->AddComponent<engine::RectTransform>()->Stretch();
    return o;
}

engine::GameObject* ElementosGUI::Objeto(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                         Vec2 posicion, Vec2 tamano) {
    engine::GameObject* o = engine::Engine::Get().CreateObject(nombre, padre);
    o->AddComponent<engine::RectTransform>()->Place(ancla, posicion, tamano);
    return o;
}

engine::Image* ElementosGUI::Caja(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                  Vec2 posicion, Vec2 tamano, engine::Color color) {
    auto* imagen = Objeto(padre, nombre, ancla, posicion, tamano)->AddComponent<engine::Image>();
    imagen->color = color;
    imagen->raycastTarget = false;
    return imagen;
}

engine::Image* ElementosGUI::Imagen(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                    Vec2 posicion, Vec2 tamano, const std::string& sprite) {
    engine::Image* imagen = Caja(padre, nombre, ancla, posicion, tamano, engine::Color::White());
    imagen->sprite = sprite;
    return imagen;
}

engine::Text* ElementosGUI::Texto(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                  Vec2 posicion, Vec2 tamano, const std::string& texto, int tamano_letra,
                                  engine::Text::Align alineacion, engine::Color color) {
    auto* t = Objeto(padre, nombre, ancla, posicion, tamano)->AddComponent<engine::Text>();
    t->text = texto;
    t->fontSize = tamano_letra;
    t->alignment = alineacion;
    t->color = color;
    return t;
}

engine::Button* ElementosGUI::Boton(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                    Vec2 posicion, Vec2 tamano, const std::string& etiqueta,
                                    std::function<void()> accion, engine::Color fondo, int tamano_letra) {
    engine::GameObject* o = Objeto(padre, nombre, ancla, posicion, tamano);
    o->AddComponent<engine::Image>()->color = fondo;
    auto* boton = o->AddComponent<engine::Button>();
    if (accion) boton->AddListener(std::move(accion));
    if (!etiqueta.empty()) {
        engine::Text* t = Texto(o, "Texto", kCentro, {0, 0}, tamano, etiqueta, tamano_letra);
        Rect(&t->gameObject())->Stretch(8, 4, 8, 4);
    }
    return boton;
}
