#include "scenes/KitMenus.h"

#include <utility>

#include "art/ElementosGUI.h"
#include "art/EncajeEnPantalla.h"
#include "art/KitInterfaz.h"
#include "effects/EfectosImagenUI.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

using engine::Color;
using engine::GameObject;
using E = ElementosGUI;

namespace {
// Every piece of the kit sits by the same point of itself as its anchor in the parent.
template <class T>
T* Anclar(T* pieza, engine::Vec2 ancla) {
    pieza->gameObject().template GetComponent<engine::RectTransform>()->pivot = ancla;
    return pieza;
}
GameObject* Anclar(GameObject* pieza, engine::Vec2 ancla) {
    pieza->GetComponent<engine::RectTransform>()->pivot = ancla;
    return pieza;
}
}  // namespace

const Color KitMenus::kFondoPanel = KitInterfaz::kPanel;
const Color KitMenus::kFondoPagina = Color::FromRgb(14, 20, 30);
const Color KitMenus::kBoton = KitInterfaz::kBoton;
const Color KitMenus::kBotonOscuro = Color::FromRgb(52, 62, 80, 240);
const Color KitMenus::kEtiquetaBoton = Color::FromRgb(20, 26, 36);
const Color KitMenus::kTexto = KitInterfaz::kTexto;
const Color KitMenus::kResalte = KitInterfaz::kAcento;
const Color KitMenus::kApagado = Color::FromRgb(150, 156, 168);

GameObject* KitMenus::Panel(GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 posicion,
                            Vec2 tamano, const std::string& titulo, Color color) {
    GameObject* panel = KitInterfaz::Panel(padre->engine(), padre, nombre, ancla, posicion, tamano, color);
    if (!titulo.empty())
        Texto(panel, "Titulo", titulo, 40, E::kArriba, {0, -46}, {tamano.x - 60, 60},
              engine::Text::Align::MiddleCenter, kResalte)
            ->bold = true;
    return panel;
}

GameObject* KitMenus::PanelSuperpuesto(GameObject* padre, const std::string& nombre, Vec2 tamano,
                                       const std::string& titulo) {
    GameObject* raiz = E::Contenedor(padre, nombre);
    auto* velo = raiz->AddComponent<engine::Image>();
    velo->color = Color::FromRgb(0, 0, 0, 150);
    // Whole on the screen even where a larger interface scale leaves it less room.
    Panel(raiz, "Panel", E::kCentro, {0, 0}, tamano, titulo, Color::FromRgb(18, 24, 36))
        ->AddComponent<EncajeEnPantalla>();
    raiz->SetActive(false);
    return raiz;
}

engine::Button* KitMenus::Boton(GameObject* padre, const std::string& nombre, const std::string& etiqueta,
                                Vec2 ancla, Vec2 posicion, Vec2 tamano, std::function<void()> accion,
                                Color color, int letra) {
    engine::Button* b =
        KitInterfaz::Boton(padre->engine(), padre, nombre, etiqueta, ancla, posicion, tamano, color);
    if (accion) b->AddListener(std::move(accion));
    engine::Text* t = EtiquetaDe(b);
    t->fontSize = letra;
    // Dark buttons carry light labels.
    if (color.r + color.g + color.b < 1.5f) t->color = kTexto;
    if (etiqueta.empty()) t->gameObject().SetActive(false);
    return b;
}

engine::Text* KitMenus::EtiquetaDe(engine::Button* boton) {
    GameObject* o = boton ? boton->gameObject().Find("Texto") : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

engine::Text* KitMenus::Texto(GameObject* padre, const std::string& nombre, const std::string& texto,
                              int letra, Vec2 ancla, Vec2 posicion, Vec2 caja, engine::Text::Align alineacion,
                              Color color) {
    return Anclar(E::Texto(padre, nombre, ancla, posicion, caja, texto, letra, alineacion, color), ancla);
}

engine::Image* KitMenus::Imagen(GameObject* padre, const std::string& nombre, const std::string& sprite,
                                Vec2 ancla, Vec2 posicion, Vec2 tamano, Color color) {
    engine::Image* img = Anclar(E::Imagen(padre, nombre, ancla, posicion, tamano, sprite), ancla);
    img->color = color;
    return img;
}

std::vector<GameObject*> KitMenus::Lista(GameObject* padre, const std::string& nombre, Vec2 ancla,
                                         Vec2 posicion, float ancho, float alto_fila, int filas) {
    GameObject* lista = Anclar(
        E::Objeto(padre, nombre, ancla, posicion, {ancho, alto_fila * static_cast<float>(filas)}), ancla);
    std::vector<GameObject*> out;
    for (int k = 0; k < filas; ++k) {
        float y = -alto_fila * (static_cast<float>(k) + 0.5f);
        Color tono = k % 2 ? Color::FromRgb(255, 255, 255, 18) : Color::FromRgb(255, 255, 255, 34);
        out.push_back(
            &E::Caja(lista, "Fila_" + std::to_string(k), E::kArriba, {0, y}, {ancho, alto_fila - 4}, tono)
                 ->gameObject());
    }
    return out;
}

GameObject* KitMenus::Borde(GameObject* padre, const std::string& nombre, Vec2 ancla, Vec2 posicion,
                            Vec2 tamano, Color color, float grosor) {
    GameObject* marco = Anclar(E::Objeto(padre, nombre, ancla, posicion, tamano), ancla);
    const float w = tamano.x, h = tamano.y, g = grosor;
    E::Caja(marco, "Arriba", E::kArriba, {0, -g / 2}, {w, g}, color);
    E::Caja(marco, "Abajo", E::kAbajo, {0, g / 2}, {w, g}, color);
    E::Caja(marco, "Izquierda", E::kIzquierda, {g / 2, 0}, {g, h}, color);
    E::Caja(marco, "Derecha", E::kDerecha, {-g / 2, 0}, {g, h}, color);
    return marco;
}

namespace {
// Moves the pivot to the middle of the box without moving the box, so it beats and turns in place.
void PivoteCentral(GameObject* o) {
    auto* rt = o->GetComponent<engine::RectTransform>();
    if (!rt) return;
    rt->anchoredPosition.x += (0.5f - rt->pivot.x) * rt->sizeDelta.x;
    rt->anchoredPosition.y += (0.5f - rt->pivot.y) * rt->sizeDelta.y;
    rt->pivot = {0.5f, 0.5f};
}
}  // namespace

EfectosImagenUI* KitMenus::Latido(GameObject* insignia) {
    PivoteCentral(insignia);
    auto* efecto = insignia->AddComponent<EfectosImagenUI>();
    efecto->escalar_activado = true;
    efecto->velocidad_escala = 5.0f;
    efecto->rango_escala = 0.08f;
    return efecto;
}

EfectosImagenUI* KitMenus::Giro(GameObject* rueda, float grados_por_segundo) {
    PivoteCentral(rueda);
    auto* efecto = rueda->AddComponent<EfectosImagenUI>();
    efecto->giro_derecha = true;
    efecto->velocidad_giro = grados_por_segundo;
    return efecto;
}
