#include "texts/TextoEscenaPreviaPartida.h"

#include <string>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

namespace {

std::string EnAmarillo(const std::string& texto) {
    return "<color=#ffff00>" + texto + "</color>";
}

std::string TituloConduccion(TipoConduccion conduccion) {
    switch (conduccion) {
        case TipoConduccion::conservador:
            return TextoJuego::titulo_mapa_motor_conservador;
        case TipoConduccion::equilibrado:
            return TextoJuego::titulo_mapa_motor_equilibrado;
        case TipoConduccion::apretar:
            return TextoJuego::titulo_mapa_motor_agresivo;
    }
    return {};
}

}  // namespace

void TextoEscenaPreviaPartida::EstablecerTexto() {
    Etiqueta::Poner(guitext_boton_continuar, TextoJuego::boton_continuar);
    Etiqueta::Poner(guitext_boton_menu_dificultad, TextoJuego::boton_continuar);
    Etiqueta::Poner(guitext_boton_iniciar_carrera, TextoJuego::boton_iniciar_carrera);
    Etiqueta::Poner(guitext_boton_estrategia, TextoJuego::boton_estrategia);
    Etiqueta::Poner(guitext_boton_conduccion, TextoJuego::boton_conduccion);
    Etiqueta::Poner(guitext_titulo_configuracion_seleccionada, TextoJuego::titulo_configuracion_seleccionada);
    EstablecerHUDConduccionSeleccionada();
    EstablecerHUDNeumaticosSeleccionados();
}

void TextoEscenaPreviaPartida::EstablecerHUDConduccionSeleccionada() {
    Etiqueta::Poner(guitext_conduccion_seleccionada,
                    EnAmarillo(TituloConduccion(DatosGenerales::conduccion_seleccionada)));
}

void TextoEscenaPreviaPartida::EstablecerHUDNeumaticosSeleccionados() {
    const int neumatico = static_cast<int>(DatosCoches::neumaticos_seleccionados);
    Etiqueta::Poner(guitext_neumaticos_seleccionados,
                    EnAmarillo(TextoJuego::GetNombreNeumaticoSeleccionado(neumatico)));
}
