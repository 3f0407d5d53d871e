#pragma once

namespace engine {
class GameObject;
}

// Builds the race scene's interface, sounds and cameras and wires them to the race components.
// Call it from the race scene builder after the "GameLogic" object and its race components exist
// (it adds GUICarrera, MensajesCarrera, GestionadorRendimientoJuego and ControlCamara there, and
// fills the editor links of the race components that point at interface objects). Everything it
// creates is laid out in the 1920x1080 reference frame.
//
// Paths of the controls, for scripts and automation (all under "CanvasCarrera/"):
//   lanes and pits   Controles/BotonCarrilInterior, Controles/BotonCarrilCentral,
//                    Controles/BotonCarrilExterior, Controles/BotonBoxes
//   menu buttons     HUD/BotonMenuAjustesCoche, HUD/BotonMenuEstadoCoche, HUD/BotonMenuConduccion,
//                    HUD/BotonMenuNeumaticos, HUD/BotonPausa, HUD/BotonVistaFrontal, HUD/BotonVistaTrasera
//   tyre menu        Menus/MenuEstrategiaNeumaticos/BotonNeumatico_0 .. _5, .../BotonCerrar
//   style menu       Menus/MenuEstrategiaConduccion/BotonConduccion_0 .. _2, .../BotonCerrar
//   setup menu       Menus/MenuAjustesCoche/BotonPanel_0 .. _3,
//                    Menus/MenuAjustesCoche/PanelAjustes_N/BotonSet_0 .. _2, .../BotonCerrar
//   status menu      Menus/MenuEstadoCoche/BotonCerrar
//   pause menu       Menus/MenuPausa/BotonContinuar, Menus/MenuPausa/BotonAbandonar
//   central panels   Menus/PanelInformacion_0 .. _4 (0 the start reminder), each with BotonCerrar
//   end panel        Menus/GUIFinalCarrera (PosicionFinal, TiempoFinal)
class ConstructorGUICarrera {
public:
    // Returns the root of the race canvas ("CanvasCarrera").
    static engine::GameObject* Construir(engine::GameObject& game_logic);
};
