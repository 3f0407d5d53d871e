#include "art/KitInterfaz.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

const Color KitInterfaz::kPanel = Color::FromRgb(14, 20, 30, 200);
const Color KitInterfaz::kTexto = Color::FromRgb(244, 246, 250);
const Color KitInterfaz::kAcento = Color::FromRgb(255, 206, 48);
const Color KitInterfaz::kBoton = Color::FromRgb(248, 250, 252);

GameObject* KitInterfaz::Lienzo(engine::Engine& e, const std::string& nombre, int orden) {
    GameObject* o = e.CreateObject(nombre);
    o->AddComponent<engine::Canvas>()->sortOrder = orden;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

GameObject* KitInterfaz::Panel(engine::Engine& e, GameObject* padre, const std::string& nombre, Vec2 ancla,
                               Vec2 posicion, Vec2 tamano, Color color) {
    GameObject* o = e.CreateObject(nombre, padre);
    o->AddComponent<RectTransform>()->Place(ancla, posicion, tamano, ancla);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = "UI/Panel";
    img->color = color;
    return o;
}

engine::Text* KitInterfaz::Texto(engine::Engine& e, GameObject* padre, const std::string& nombre,
                                 const std::string& texto, int tamano, Vec2 ancla, Vec2 posicion, Vec2 caja,
                                 engine::Text::Align alineacion) {
    GameObject* o = e.CreateObject(nombre, padre);
    o->AddComponent<RectTransform>()->Place(ancla, posicion, caja, ancla);
    auto* t = o->AddComponent<engine::Text>();
    t->text = texto;
    t->fontSize = tamano;
    t->color = kTexto;
    t->alignment = alineacion;
    return t;
}

engine::Button* KitInterfaz::Boton(engine::Engine& e, GameObject* padre, const std::string& nombre,
                                   const std::string& etiqueta, Vec2 ancla, Vec2 posicion, Vec2 tamano,
                                   Color color) {
    GameObject* o = e.CreateObject(nombre, padre);
    o->AddComponent<RectTransform>()->Place(ancla, posicion, tamano, ancla);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = "UI/Boton";
    img->color = color;
    auto* b = o->AddComponent<engine::Button>();
    auto* t = Texto(e, o, "Texto", etiqueta, 30, {0.5f, 0.5f}, {0, 0}, {tamano.x - 16, tamano.y},
                    engine::Text::Align::MiddleCenter);
    t->color = Color::FromRgb(20, 26, 36);
    t->bold = true;
    t->gameObject().GetComponent<RectTransform>()->Stretch(8, 0, 8, 0);
    return b;
}

engine::Image* KitInterfaz::Icono(engine::Engine& e, GameObject* padre, const std::string& nombre,
                                  const std::string& sprite, Vec2 ancla, Vec2 posicion, float lado) {
    GameObject* o = e.CreateObject(nombre, padre);
    o->AddComponent<RectTransform>()->Place(ancla, posicion, {lado, lado}, ancla);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}
