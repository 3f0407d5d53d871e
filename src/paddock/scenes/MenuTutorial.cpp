#include "scenes/MenuTutorial.h"

#include "scenes/CambioEscenaMenu.h"
#include "scenes/Utilidades.h"

void MenuTutorial::Start() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    for (std::size_t i = 0; i < array_botones_abrir_paneles.size(); ++i) ColorearBoton(i, false);
    ColorearBoton(0, true);
}

void MenuTutorial::ColorearBoton(std::size_t i, bool activado) {
    if (i < array_botones_abrir_paneles.size() && array_botones_abrir_paneles[i])
        array_botones_abrir_paneles[i]->color = activado ? color_boton_activado : color_boton_desactivado;
    if (i < array_textos_botones_abrir_paneles.size() && array_textos_botones_abrir_paneles[i])
        array_textos_botones_abrir_paneles[i]->color =
            activado ? color_texto_activado : color_texto_desactivado;
}

void MenuTutorial::BotonAbrirPanel(int indice_panel) {
    Utilidades::ActivarSonido(sonido_pulsacion_);
    for (engine::GameObject* pagina : array_paneles_tutorial)
        if (pagina) pagina->SetActive(false);
    for (std::size_t i = 0; i < array_botones_abrir_paneles.size(); ++i) ColorearBoton(i, false);
    if (indice_panel < 0) return;
    auto k = static_cast<std::size_t>(indice_panel);
    if (k < array_paneles_tutorial.size() && array_paneles_tutorial[k])
        array_paneles_tutorial[k]->SetActive(true);
    ColorearBoton(k, true);
}
