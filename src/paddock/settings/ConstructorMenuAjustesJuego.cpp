/*
 * Builds the settings panel's object tree and wires its buttons to the methods of
 * MenuAjustesJuego. Construir makes the overlay, the panel and the menu component, then Columnas
 * lays out two columns of five rows. The row helpers register each title in the menu's etiquetas;
 * those for stepped and switched values return the value's Text, which Columnas stores in the menu
 * so that Refrescar can write to it. No setting is read here: the value texts start blank or as
 * "-" and are filled by the menu.
 */
#include "settings/ConstructorMenuAjustesJuego.h"

#include <string>

#include "art/EncajeEnPantalla.h"
#include "art/KitInterfaz.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "settings/MenuAjustesJuego.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoJuego.h"

using engine::Color;
using engine::GameObject;
using engine::Text;
using engine::Vec2;
using K = KitInterfaz;
using T = TextoAjustesJuego;

namespace {
constexpr Vec2 kCentro{0.5f, 0.5f};
constexpr Vec2 kTamanoPanel{1280, 680};  // the right column's buttons keep a margin to the edge
// The outermost offset is the right column's + button, 310 + 280 = 590 against the panel's half
// width of 640, so a larger offset needs a wider panel.
constexpr float kColumna = 310;          // the columns' centres, either side of the panel's
constexpr float kPrimeraFila = 190;
constexpr float kAltoFila = 92;
constexpr int kLetra = 26;
const Color kFondo = Color::FromRgb(18, 24, 36);  // opaque, like the other overlaid panels
const Color kBotonOscuro = Color::FromRgb(52, 62, 80, 240);

using Accion = void (MenuAjustesJuego::*)();

// What the row helpers share while the panel is built. It is a local of Construir, so a button's
// lambda must copy the menu pointer out of it and not capture the context.
struct Contexto {
    engine::Engine& e;
    GameObject* panel;
    MenuAjustesJuego* menu;
};

// Offset from the panel's centre, with y growing upwards, so later rows lie lower. Column 1, row
// 4, dx 166 gives x = 310 + 166 = 476 and y = 190 - 4 * 92 = -178.
Vec2 Sitio(int columna, int fila, float dx) {
    return {(columna == 0 ? -kColumna : kColumna) + dx, kPrimeraFila - kAltoFila * static_cast<float>(fila)};
}

// Relies on K::Boton giving the button a child named "Texto" that holds its label; the row helpers
// look it up by the same name.
engine::Button* Boton(const Contexto& c, const std::string& nombre, const std::string& etiqueta, Vec2 sitio,
                      Vec2 tamano, std::function<void()> accion) {
    engine::Button* b = K::Boton(c.e, c.panel, nombre, etiqueta, kCentro, sitio, tamano, kBotonOscuro);
    b->AddListener(std::move(accion));
    auto* texto = b->gameObject().Find("Texto")->GetComponent<Text>();
    texto->color = K::kTexto;
    texto->fontSize = kLetra;
    return b;
}

// Takes the address of the text-table entry, not a copy, because Refrescar reads it again after a
// change of language. The string must therefore outlive the menu, as the tables' static members
// do.
Text* Titulo(const Contexto& c, const std::string& nombre, int columna, int fila,
             const std::string* entrada) {
    Text* t = K::Texto(c.e, c.panel, "Titulo" + nombre, *entrada, kLetra, kCentro, Sitio(columna, fila, -135),
                       {310, 60});
    c.menu->etiquetas.push_back({t, entrada});
    return t;
}

// Title, then [−] value [+].
Text* FilaPasos(const Contexto& c, const std::string& nombre, int columna, int fila,
                const std::string* titulo, Accion bajar, Accion subir) {
    Titulo(c, nombre, columna, fila, titulo);
    MenuAjustesJuego* m = c.menu;
    // The actions are member pointers, so this one helper serves every stepped setting.
    Boton(c, "BotonBajar" + nombre, "\u2212", Sitio(columna, fila, 52), {56, 60},
          [m, bajar] { (m->*bajar)(); });
    // Midway between the two buttons: (52 + 280) / 2 = 166. The text stays empty until Refrescar
    // fills it.
    Text* valor = K::Texto(c.e, c.panel, "Valor" + nombre, "", kLetra, kCentro, Sitio(columna, fila, 166),
                           {164, 60}, Text::Align::MiddleCenter);
    valor->color = K::kAcento;
    Boton(c, "BotonSubir" + nombre, "+", Sitio(columna, fila, 280), {56, 60}, [m, subir] { (m->*subir)(); });
    return valor;
}

// Title, then one button that switches the value it shows.
Text* FilaCambio(const Contexto& c, const std::string& nombre, int columna, int fila,
                 const std::string* titulo, Accion cambiar) {
    Titulo(c, nombre, columna, fila, titulo);
    MenuAjustesJuego* m = c.menu;
    // 284 is the span of a stepped row's controls, 280 - 52 between its buttons plus one button's
    // width of 56, so both kinds of row line up.
    engine::Button* b = Boton(c, "BotonCambiar" + nombre, "-", Sitio(columna, fila, 166), {284, 60},
                              [m, cambiar] { (m->*cambiar)(); });
    // The button's own label serves as the value, so it takes the accent colour in place of the
    // one Boton gave it.
    Text* valor = b->gameObject().Find("Texto")->GetComponent<Text>();
    valor->color = K::kAcento;
    return valor;
}

// The names are not registered in etiquetas, so each language keeps its own name whichever is
// chosen. The position in the array is the index passed to BotonSeleccionIdiomas and compared with
// the saved choice, so the order matters.
void Idiomas(const Contexto& c, int columna, int fila) {
    Titulo(c, "Idioma", columna, fila, &T::ajuste_idioma);
    const char* nombres[2] = {"Spanish", "English"};
    MenuAjustesJuego* m = c.menu;
    for (int k = 0; k < 2; ++k) {
        engine::Button* b = Boton(c, "BotonSeleccionIdiomas_" + std::to_string(k), nombres[k],
                                  Sitio(columna, fila, 94 + 144 * static_cast<float>(k)), {140, 60},
                                  [m, k] { m->BotonSeleccionIdiomas(k); });
        // Kept so that Refrescar can recolour both buttons when the choice changes.
        m->boton_idioma[k] = b->GetComponent<engine::Image>();
        m->texto_idioma[k] = b->gameObject().Find("Texto")->GetComponent<Text>();
    }
}

// Ties each row to its menu field and its button methods. A new setting needs a row here, a field
// in the menu and a line in Refrescar, or its value stays blank.
void Columnas(const Contexto& c) {
    MenuAjustesJuego& m = *c.menu;
    using M = MenuAjustesJuego;
    m.guitext_volumen_general = FilaPasos(c, "VolumenGeneral", 0, 0, &T::ajuste_volumen_general,
                                          &M::BotonBajarVolumenGeneral, &M::BotonSubirVolumenGeneral);
    m.guitext_volumen_musica = FilaPasos(c, "VolumenMusica", 0, 1, &T::ajuste_volumen_musica,
                                         &M::BotonBajarVolumenMusica, &M::BotonSubirVolumenMusica);
    m.guitext_volumen_efectos = FilaPasos(c, "VolumenEfectos", 0, 2, &T::ajuste_volumen_efectos,
                                          &M::BotonBajarVolumenEfectos, &M::BotonSubirVolumenEfectos);
    m.guitext_escala_interfaz = FilaPasos(c, "EscalaInterfaz", 0, 3, &T::ajuste_escala_interfaz,
                                          &M::BotonBajarEscalaInterfaz, &M::BotonSubirEscalaInterfaz);
    m.guitext_velocidad_carrera = FilaPasos(c, "VelocidadInicial", 0, 4, &T::ajuste_velocidad_carrera,
                                            &M::BotonBajarVelocidadInicial, &M::BotonSubirVelocidadInicial);
    m.guitext_pantalla =
        FilaCambio(c, "PantallaCompleta", 1, 0, &T::ajuste_pantalla, &M::BotonCambiarPantallaCompleta);
    m.guitext_tamano_ventana = FilaPasos(c, "TamanoVentana", 1, 1, &T::ajuste_tamano_ventana,
                                         &M::BotonBajarTamanoVentana, &M::BotonSubirTamanoVentana);
    m.guitext_sincronizacion_vertical =
        FilaCambio(c, "SincronizacionVertical", 1, 2, &T::ajuste_sincronizacion_vertical,
                   &M::BotonCambiarSincronizacionVertical);
    Idiomas(c, 1, 3);
    m.guitext_paneles_descanso =
        FilaCambio(c, "PanelesDescanso", 1, 4, &T::ajuste_paneles_descanso, &M::BotonCambiarPanelesDescanso);
}
}  // namespace

// Returns the menu with cambiar_idioma and al_cerrar unset, for the caller to fill in where it
// needs them. Show the panel through Mostrar, which writes the values before it activates the
// root.
MenuAjustesJuego* ConstructorMenuAjustesJuego::Construir(GameObject* padre) {
    engine::Engine& e = padre->engine();
    GameObject* raiz = e.CreateObject("MenuAjustesJuego", padre);
    raiz->AddComponent<engine::RectTransform>()->Stretch();
    auto* velo = raiz->AddComponent<engine::Image>();
    velo->color = Color::FromRgb(0, 0, 0, 150);
    GameObject* panel = K::Panel(e, raiz, "Panel", kCentro, {0, 0}, kTamanoPanel, kFondo);
    panel->AddComponent<EncajeEnPantalla>();  // a narrow window at the largest scale
    // Must exist before the rows are built: their lambdas keep this pointer and their titles go
    // into its list.
    auto* menu = raiz->AddComponent<MenuAjustesJuego>();
    menu->raiz = raiz;
    Contexto c{e, panel, menu};
    Text* titulo = K::Texto(e, panel, "Titulo", T::titulo_ajustes, 40, {0.5f, 1.0f}, {0, -24},
                            {kTamanoPanel.x - 60, 60}, Text::Align::MiddleCenter);
    titulo->color = K::kAcento;
    titulo->bold = true;
    menu->etiquetas.push_back({titulo, &T::titulo_ajustes});
    Columnas(c);
    // Empty unless the last state of the settings is a failed save. It ends at 40 + 380 = 420 from
    // the left, short of the close button, which starts at 640 - 150 = 490.
    menu->guitext_aviso =
        K::Texto(e, panel, "Aviso", "", kLetra, {0.0f, 0.0f}, {40, 34}, {380, 60}, Text::Align::MiddleLeft);
    menu->guitext_aviso->color = Color::FromRgb(235, 90, 70);
    engine::Button* cerrar = K::Boton(e, panel, "BotonCerrarAjustes", TextoJuego::boton_cerrar, {0.5f, 0.0f},
                                      {0, 30}, {300, 76}, K::kBoton);
    cerrar->AddListener([menu] { menu->BotonCerrarAjustes(); });
    menu->etiquetas.push_back(
        {cerrar->gameObject().Find("Texto")->GetComponent<Text>(), &TextoJuego::boton_cerrar});
    raiz->SetActive(false);
    return menu;
}
