/*
 * Turns a named race command and its number into the matching button call on whatever component
 * the loaded scene holds. Dar records first and then runs; Ejecutar only runs, by way of small
 * helpers that find the component and report whether there was one. Nombre and DesdeNombre
 * translate between the enum and the text kept in a replay.
 */
#include "scenes/OrdenesPiloto.h"

#include <array>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "race/ControlCocheUsuario.h"
#include "race/GameLogic.h"
#include "race_ui/GUICarrera.h"
#include "race_ui/MensajeCentralInformacion.h"
#include "race_ui/MenuEstrategiaConduccion.h"
#include "race_ui/MenuEstrategiaNeumaticos.h"
#include "scenes/GrabadoraRepeticion.h"

namespace {
// Indexed by the value of Orden, so both lists must keep the same order: elegir_carril has value 6
// and its name sits at index 6.
constexpr std::array<const char*, 8> kNombres = {
    "cerrar_aviso", "elegir_neumaticos", "elegir_conduccion", "abrir_menu_conduccion",
    "cerrar_menus", "parar_en_boxes",    "elegir_carril",     "terminar_entrenamiento"};

// The first in creation order, shown or not, as the policy's links have always been found.
template <class T>
T* BuscarEnEscena(engine::Engine& engine) {
    for (engine::GameObject* o : engine.AllObjects())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* EnLogica(engine::Engine& engine) {
    // A scene without the object and an object without the component both give null, which the
    // callers turn into false.
    engine::GameObject* logica = engine.Find("GameLogic");
    return logica ? logica->GetComponent<T>() : nullptr;
}

// A lane outside 0 to 2 presses nothing and returns false.
bool Carril(ControlCocheUsuario* control, int carril) {
    if (!control) return false;
    if (carril == 0) control->BotonExterior();
    if (carril == 1) control->BotonCentral();
    if (carril == 2) control->BotonInterior();
    return carril >= 0 && carril <= 2;
}

bool TerminarEntrenamiento(GameLogic* game_logic) {
    if (!game_logic) return false;
    // Raised before the call, so whatever FinalizarCarrera runs already finds the flag set.
    DatosGenerales::abandonar_carrera = true;
    game_logic->FinalizarCarrera();
    return true;
}

// The result says only that the menu was found, not that it accepted `valor`.
bool ElegirNeumaticos(GUICarrera* gui, int valor) {
    if (!gui || !gui->menu_estrategia_neumaticos) return false;
    auto* menu = gui->menu_estrategia_neumaticos->GetComponentInChildren<MenuEstrategiaNeumaticos>(true);
    if (menu) menu->BotonSeleccionNeumaticos(valor);
    return menu != nullptr;
}

// Runs `llamada` on `t` when there is one.
template <class T, class F>
bool Con(T* t, F llamada) {
    if (t) llamada(*t);
    return t != nullptr;
}
}  // namespace

void OrdenesPiloto::Dar(engine::Engine& engine, Orden orden, int valor) {
    // The order is noted before it runs and whatever its outcome: the result of Ejecutar is
    // dropped, so one that found no taker is passed to the recorder too.
    GrabadoraRepeticion::AnotarOrden(engine, Nombre(orden), valor);
    Ejecutar(engine, orden, valor);
}

bool OrdenesPiloto::Ejecutar(engine::Engine& engine, Orden orden, int valor) {
    switch (orden) {
        case Orden::cerrar_aviso:
            return Con(BuscarEnEscena<MensajeCentralInformacion>(engine),
                       [](MensajeCentralInformacion& m) { m.BotonCerrar(); });
        case Orden::elegir_neumaticos:
            return ElegirNeumaticos(EnLogica<GUICarrera>(engine), valor);
        case Orden::elegir_conduccion:
            return Con(BuscarEnEscena<MenuEstrategiaConduccion>(engine),
                       [valor](MenuEstrategiaConduccion& m) { m.BotonSeleccionConduccion(valor); });
        case Orden::abrir_menu_conduccion:
            return Con(EnLogica<GUICarrera>(engine),
                       [](GUICarrera& g) { g.BotonAbrirMenuEstrategiaConduccion(); });
        case Orden::cerrar_menus:
            return Con(EnLogica<GUICarrera>(engine), [](GUICarrera& g) { g.BotonCerrarMenus(); });
        case Orden::parar_en_boxes:
            return Con(EnLogica<ControlCocheUsuario>(engine),
                       [](ControlCocheUsuario& c) { c.BotonPararEnBoxes(); });
        case Orden::elegir_carril:
            return Carril(EnLogica<ControlCocheUsuario>(engine), valor);
        case Orden::terminar_entrenamiento:
            return TerminarEntrenamiento(EnLogica<GameLogic>(engine));
    }
    return false;
}

std::string OrdenesPiloto::Nombre(Orden orden) {
    // Indexes without a range check, so `orden` must be one of the enumerators.
    return kNombres[static_cast<std::size_t>(orden)];
}

// Needs an exact match, case included: "elegir_conduccion" is found at index 2 and becomes the
// enumerator of value 2.
std::optional<OrdenesPiloto::Orden> OrdenesPiloto::DesdeNombre(const std::string& nombre) {
    for (std::size_t i = 0; i < kNombres.size(); ++i)
        if (nombre == kNombres[i]) return static_cast<Orden>(i);
    return std::nullopt;
}
