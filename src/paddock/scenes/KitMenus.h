#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

class EfectosImagenUI;

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

// The pieces every menu scene is made of, in the art kit's look: rounded translucent panels with
// a yellow title, bright rounded buttons with dark labels, plain labels and lists of rows. Sizes
// are in the 1920x1080 reference frame; text is never smaller than the kit's smallest size so it
// still reads at 1280x720. A piece sits `posicion` away from its anchor in the parent by the same
// point of itself (a top-left anchor places its top-left corner).
class KitMenus {
public:
    using Vec2 = engine::Vec2;

    static const engine::Color kFondoPanel;

    // A panel that fills the page: opaque, so the backdrop band does not show through it.

    static const engine::Color kFondoPagina;
    static const engine::Color kBoton;
    static const engine::Color kBotonOscuro;
    static const engine::Color kEtiquetaBoton;
    static const engine::Color kTexto;
    static const engine::Color kResalte;
    static const engine::Color kApagado;
    static constexpr int kLetraMinima = 26;

    // A rounded panel; with a title, a "Titulo" label across its top.
    static engine::GameObject* Panel(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                     Vec2 posicion, Vec2 tamano, const std::string& titulo = "",
                                     engine::Color color = kFondoPanel);
    // A panel in the middle of the screen over a dim that takes the clicks meant for what is behind.
    static engine::GameObject* PanelSuperpuesto(engine::GameObject* padre, const std::string& nombre,
                                                Vec2 tamano, const std::string& titulo);
    // A button named after the operation it calls, with a "Texto" label (none when empty).
    static engine::Button* Boton(engine::GameObject* padre, const std::string& nombre,
                                 const std::string& etiqueta, Vec2 ancla, Vec2 posicion, Vec2 tamano,
                                 std::function<void()> accion, engine::Color color = kBoton, int letra = 30);
    // The label of a button made above (its "Texto" child).
    static engine::Text* EtiquetaDe(engine::Button* boton);
    static engine::Text* Texto(engine::GameObject* padre, const std::string& nombre, const std::string& texto,
                               int letra, Vec2 ancla, Vec2 posicion, Vec2 caja,
                               engine::Text::Align alineacion = engine::Text::Align::MiddleLeft,
                               engine::Color color = kTexto);
    static engine::Image* Imagen(engine::GameObject* padre, const std::string& nombre,
                                 const std::string& sprite, Vec2 ancla, Vec2 posicion, Vec2 tamano,
                                 engine::Color color = engine::Color::White());
    // `filas` rows of `alto_fila` from the top of a box, in alternating shades, named "Fila_<k>".
    static std::vector<engine::GameObject*> Lista(engine::GameObject* padre, const std::string& nombre,
                                                  Vec2 ancla, Vec2 posicion, float ancho, float alto_fila,
                                                  int filas);
    // Makes a badge beat gently (its size pulses a few per cent), so a waiting offer or warning
    // catches the eye.
    static EfectosImagenUI* Latido(engine::GameObject* insignia);
    // Turns a picture clockwise for ever (loading wheels).
    static EfectosImagenUI* Giro(engine::GameObject* rueda, float grados_por_segundo);
    // A thin frame of four lines round a box, hidden or shown as one (selection borders).
    static engine::GameObject* Borde(engine::GameObject* padre, const std::string& nombre, Vec2 ancla,
                                     Vec2 posicion, Vec2 tamano, engine::Color color = kResalte,
                                     float grosor = 6);
};
