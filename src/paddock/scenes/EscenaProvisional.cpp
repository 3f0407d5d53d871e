#include "scenes/EscenaProvisional.h"

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "scenes/KitMenus.h"
#include "scenes/LogicaBarraSuperiorMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoJuego.h"

engine::GameObject* EscenaProvisional::Construir(engine::Engine& e, const std::string& titulo) {
    MarcoEscenaMenu::Piezas piezas = MarcoEscenaMenu::Construir(e, {titulo});
    engine::GameObject* panel =
        KitMenus::Panel(piezas.gui_escena, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 420}, titulo);
    LogicaBarraSuperiorMenus* barra = piezas.logica_barra;
    // The top bar's back knows the way: straight home, or through the break from car development.
    KitMenus::Boton(panel, "BotonMenuPrincipal", TextoJuego::boton_menu_principal, {0.5f, 0.0f}, {0, 60},
                    {420, 90}, [barra] { barra->CodigoBotonAtras(); });
    MarcoEscenaMenu::AsignarTeclas(
        {}, {"GUIEscena/Panel/BotonIniciarCarrera", "GUIEscena/Panel/BotonMenuPrincipal"});
    return piezas.gui_escena;
}
