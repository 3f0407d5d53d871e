#include "texts/TextoMenuMejoras.h"

#include <string>

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuMejoras::EstablecerTexto() {
    // The exhaust category is sold to the player as energy recovery.
    const std::array<const std::string*, numero_categorias> nombres = {
        &TextoJuego::boton_activar_panel_aerodinamica, &TextoJuego::boton_activar_panel_motor,
        &TextoJuego::boton_activar_panel_neumaticos,   &TextoJuego::boton_activar_panel_suspension,
        &TextoJuego::boton_activar_panel_transmision,  &TextoJuego::boton_activar_panel_frenos,
        &TextoJuego::boton_activar_panel_gasolina,     &TextoJuego::boton_activar_panel_energia};
    for (std::size_t i = 0; i < nombres.size(); ++i)
        Etiqueta::Poner(array_guitext_categorias[i], *nombres[i]);
}
