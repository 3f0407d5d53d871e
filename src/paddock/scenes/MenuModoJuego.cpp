#include "scenes/MenuModoJuego.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "scenes/CambioEscenaMenu.h"
#include "scenes/CompraGuardada.h"
#include "scenes/FormatoDinero.h"
#include "scenes/GestionadorCocheMenu.h"
#include "scenes/HUDDinero.h"
#include "scenes/LogicaEscenaMenuInicio.h"
#include "scenes/Utilidades.h"

void MenuModoJuego::Awake() {
    sonido_pulsacion_ = CambioEscenaMenu::BuscarPulsacion();
    DatosCoches::SetCocheComprado(0);
    DatosCoches::SetCocheComprado(1);
    MarcarCuadro(DatosCoches::GetCocheSeleccionado());
    ActualizarEstadoBotones();
}

void MenuModoJuego::MarcarCuadro(int indice_modo) const {
    for (std::size_t i = 0; i < cuadros_seleccion_modo.size(); ++i)
        if (cuadros_seleccion_modo[i])
            cuadros_seleccion_modo[i]->SetActive(static_cast<int>(i) == indice_modo);
}

void MenuModoJuego::ActualizarEstadoBotones() {
    for (std::size_t i = 0; i < botones_modo_juego.size(); ++i) {
        int coche = static_cast<int>(i);
        bool comprado = coche <= 1 || DatosCoches::GetCocheComprado(coche);
        if (botones_modo_juego[i]) botones_modo_juego[i]->interactable = comprado;
        if (i < botones_comprar_coches.size() && botones_comprar_coches[i])
            botones_comprar_coches[i]->SetActive(!comprado);
        if (!comprado && i < array_guitext_precio_botones_comprar_coche.size() &&
            array_guitext_precio_botones_comprar_coche[i])
            array_guitext_precio_botones_comprar_coche[i]->text =
                FormatoDinero::Miles(DatosCoches::GetCosteDesbloqueoCoche(coche));
    }
}

void MenuModoJuego::RefrescarMenu() const {
    if (script_logica_escena_menu_principal)
        script_logica_escena_menu_principal->ActualizarModoJuegoMenuPrincipal();
}

void MenuModoJuego::BotonModoJuego(int indice_modo) {
    MarcarCuadro(indice_modo);
    if (indice_modo != DatosCoches::GetCocheSeleccionado()) {
        DatosCoches::SetCocheSeleccionado(indice_modo);
        if (script_gestionador_coche_menu) script_gestionador_coche_menu->SetCambiarCoche(indice_modo);
    }
    RefrescarMenu();
    Utilidades::ActivarSonido(sonido_pulsacion_);
}

void MenuModoJuego::BotonDesbloquearCoche(int indice_modo) {
    int precio = std::max(0, DatosCoches::GetCosteDesbloqueoCoche(indice_modo));
    int dinero = DatosGenerales::GetDinero();
    if (dinero < precio) return;
    // The car and its price land together: never bought without being paid for.
    const bool comprado = CompraGuardada::Realizar([&] {
        DatosCoches::SetCocheSeleccionado(indice_modo);
        DatosCoches::SetCocheComprado(indice_modo);
        DatosGenerales::SetDinero(EnteroSaturado::Sumar(dinero, -precio));
        return true;
    });
    if (!comprado) return;
    if (script_hud_dinero) script_hud_dinero->ActualizarHUDDinero(true);
    MarcarCuadro(indice_modo);
    if (script_gestionador_coche_menu) script_gestionador_coche_menu->SetCambiarCoche(indice_modo);
    RefrescarMenu();
    Utilidades::ActivarSonido(sonido_pulsacion_);
    ActualizarEstadoBotones();
}
