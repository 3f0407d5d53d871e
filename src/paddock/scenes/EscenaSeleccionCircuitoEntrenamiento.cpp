#include "scenes/EscenaSeleccionCircuitoEntrenamiento.h"

#include <string>

#include "art/DibujosCarga.h"
#include "career/DatosGenerales.h"
#include "effects/DesactivarPorTiempo.h"
#include "effects/GUILoading.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "scenes/DibujosContornosCircuitos.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaEscenaCircuitos.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoJuego.h"

namespace {
constexpr int kColumnas = 6;
constexpr float kAnchoBoton = 296, kAltoBoton = 206, kPaso = 310, kPasoFila = 218;

// One circuit button: the outline over the circuit's name and its calendar number.
void BotonCircuito(engine::GameObject* panel, LogicaEscenaCircuitos* logica, int calendario, int k) {
    const float x = (static_cast<float>(k % kColumnas) - (kColumnas - 1) / 2.0f) * kPaso;
    const int fila = k / kColumnas;
    const float y = -20 - kPasoFila * static_cast<float>(fila);
    engine::Button* boton = KitMenus::Boton(
        panel, "BotonCircuitoSeleccionado_" + std::to_string(k), "", {0.5f, 1}, {x, y},
        {kAnchoBoton, kAltoBoton}, [logica, k] { logica->BotonCircuitoSeleccionado(k); },
        KitMenus::kBotonOscuro);
    engine::GameObject* o = &boton->gameObject();
    KitMenus::Imagen(o, "Contorno", DibujosContornosCircuitos::Ruta(k + 24 * calendario), {0.5f, 1}, {0, -8},
                     {DibujosContornosCircuitos::kAncho, DibujosContornosCircuitos::kAlto})
        ->raycastTarget = false;
    const auto& nombres = calendario == 0 ? DatosGenerales::array_nombres_circuitos
                                          : DatosGenerales::array_nombres_circuitos_F1_2022;
    KitMenus::Texto(o, "Nombre", std::to_string(k + 1) + ". " + nombres[static_cast<std::size_t>(k)],
                    KitMenus::kLetraMinima, {0.5f, 0}, {0, 4}, {kAnchoBoton - 16, 44},
                    engine::Text::Align::MiddleCenter)
        ->bold = true;
}
}  // namespace

void EscenaSeleccionCircuitoEntrenamiento::Construir(engine::Engine& e) {
    DibujosContornosCircuitos::Registrar();
    MarcoEscenaMenu::Piezas marco = MarcoEscenaMenu::Construir(e, {TextoJuego::boton_entrenamiento});
    auto* logica = marco.gui_escena->AddComponent<LogicaEscenaCircuitos>();
    logica->titulo = marco.titulo;
    // Each calendar on an opaque page: the backdrop's band and gold line pass under the buttons.
    for (int calendario = 0; calendario < 2; ++calendario) {
        engine::GameObject* panel =
            KitMenus::Panel(marco.gui_escena, "PanelCircuitos_" + std::to_string(calendario), {0.5f, 1},
                            {0, 0}, {1900, 900}, "", KitMenus::kFondoPagina);
        logica->paneles_circuitos[static_cast<std::size_t>(calendario)] = panel;
        for (int k = 0; k < DatosGenerales::numero_circuitos; ++k)
            BotonCircuito(panel, logica, calendario, k);
    }
    engine::GameObject* pie =
        KitMenus::Panel(marco.gui_escena, "Panel", {0.5f, 0}, {0, 8}, {460, 80}, "", engine::Color::Clear());
    KitMenus::Boton(pie, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, {0.5f, 0.5f}, {0, 0},
                    {420, 72}, [logica] { logica->BotonMenuPrincipal(); });
    // A hint beside the footer that clears itself after a few seconds.
    engine::Text* consejo =
        KitMenus::Texto(marco.gui_escena, "ConsejoEntrenamiento", TextoJuego::info_boton_entrenamiento, 34,
                        {0, 0}, {40, 20}, {620, 56}, engine::Text::Align::MiddleLeft, KitMenus::kResalte);
    consejo->gameObject().AddComponent<DesactivarPorTiempo>()->tiempo = 6.0f;
    engine::GameObject* cargando = KitMenus::PanelSuperpuesto(marco.lienzo, "GUILoading", {600, 200}, "");
    DibujosCarga::Registrar();
    engine::Image* rueda = KitMenus::Imagen(cargando->Find("Panel"), "RuedaCarga", DibujosCarga::kRueda,
                                            {0.5f, 0.5f}, {-200, 0}, {110, 110});
    rueda->raycastTarget = false;
    KitMenus::Giro(&rueda->gameObject(), 300.0f);
    KitMenus::Texto(cargando->Find("Panel"), "Texto", "", 44, {0.5f, 0.5f}, {60, 0}, {400, 120},
                    engine::Text::Align::MiddleCenter, KitMenus::kResalte)
        ->gameObject()
        .AddComponent<GUILoading>();
    logica->gui_loading = cargando;
    MarcoEscenaMenu::AsignarTeclas({}, {});
}
