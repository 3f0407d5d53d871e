#include "scenes/LogicaEscenaOpciones.h"

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/KitMenus.h"
#include "scenes/MarcoEscenaMenu.h"
#include "texts/TextoJuego.h"
#include "texts/TextoTutoriales.h"

void LogicaEscenaOpciones::Start() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
}

void LogicaEscenaOpciones::BotonSeleccionIdiomas(int indice_idioma) {
    if (indice_idioma != 0 && indice_idioma != 1) return;
    DatosGenerales::SetIdiomaSeleccionadoGuardado(indice_idioma);
    TextoJuego::EstablecerIdioma(indice_idioma);
    TextoTutoriales::EstablecerIdioma(indice_idioma);
    CambioEscenaMenu::Cargar(*this, sonido_pulsacion_, "EscenaMenuPrincipal");
}

void LogicaEscenaOpciones::Construir(engine::Engine& e) {
    MarcoEscenaMenu::Opciones opciones;
    opciones.titulo = TextoJuego::boton_opciones;
    opciones.atras_y_menu = false;
    MarcoEscenaMenu::Piezas piezas = MarcoEscenaMenu::Construir(e, opciones);
    auto* logica = piezas.lienzo->AddComponent<LogicaEscenaOpciones>();
    engine::GameObject* panel = KitMenus::Panel(piezas.gui_escena, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 440},
                                                TextoJuego::boton_opciones);
    const char* idiomas[2] = {"Spanish", "English"};
    for (int k = 0; k < 2; ++k)
        KitMenus::Boton(
            panel, "BotonSeleccionIdiomas_" + std::to_string(k), idiomas[k], {0.5f, 0.5f},
            {-200.0f + 400.0f * static_cast<float>(k), -30}, {340, 110},
            [logica, k] { logica->BotonSeleccionIdiomas(k); }, KitMenus::kBoton, 36);
    MarcoEscenaMenu::AsignarTeclas({}, {"GUIEscena/Panel/BotonSeleccionIdiomas_0"});
}
