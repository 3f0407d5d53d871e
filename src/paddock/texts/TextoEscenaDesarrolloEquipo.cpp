/*
 * Builds the headquarters labels from two sources, the game's texts and the progress stored in the
 * career. Each area level is found by probing that area's unlock getter, then wrapped in colour
 * markup. Nothing is cached, so every call shows the career as it stands.
 */
#include "texts/TextoEscenaDesarrolloEquipo.h"

#include <string>

#include "career/DatosGenerales.h"
#include "texts/Etiqueta.h"
#include "texts/FormatoDecimal.h"
#include "texts/TextoJuego.h"

void TextoEscenaDesarrolloEquipo::EstablecerTexto() {
    Etiqueta::Poner(guitext_nivel_ingenieria,
                    TextoNivel(TextoJuego::titulo_nivel_ingenieria,
                               SiguienteNivel(&DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas)));
    Etiqueta::Poner(guitext_nivel_aerodinamica,
                    TextoNivel(TextoJuego::titulo_nivel_aerodinamica,
                               SiguienteNivel(&DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas)));
    Etiqueta::Poner(
        guitext_formacion_ingenieros,
        TextoNivel(TextoJuego::titulo_formacion_ingenieros,
                   SiguienteNivel(&DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas)));
    Etiqueta::Poner(
        guitext_formacion_mecanicos,
        TextoNivel(TextoJuego::titulo_formacion_mecanicos,
                   SiguienteNivel(&DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas)));

    // Each level is worth a tenth of a percent. Level 3 gives 0.30000000000000004 as a double,
    // which FormatoDecimal prints as 0.3.
    const double rendimiento = DatosGenerales::GetNivelDesarrolloEquipo() * 0.1;
    Etiqueta::Poner(guitext_nivel_mejora_rendimiento_coche,
                    TextoJuego::titulo_nivel_mejora_rendimiento_coche + "<color=#ffff00>" +
                        FormatoDecimal::Texto(rendimiento) + "%</color>");
    Etiqueta::Poner(guitext_tiempo_parada_boxes,
                    TextoJuego::titulo_tiempo_parada_boxes + "<color=#ffff00>+ - " +
                        FormatoDecimal::Texto(DatosGenerales::GetTiempoParadaBoxes()) + " seg</color>");
    Etiqueta::Poner(guitext_informacion_nivel_mejora_rendimiento_coche,
                    TextoJuego::informacion_nivel_mejora_rendimiento_coche);
    Etiqueta::Poner(guitext_informacion_tiempo_parada_boxes, TextoJuego::informacion_tiempo_parada_boxes);
}

// With levels 0 to 4 unlocked it returns 5, which is also the number bought. A full area returns
// 16, and testing the bound first keeps the getter from being asked about index 16.
int TextoEscenaDesarrolloEquipo::SiguienteNivel(bool (*desbloqueado)(int indice)) {
    int nivel = 0;
    while (nivel < niveles_por_area && desbloqueado(nivel)) ++nivel;
    return nivel;
}

// Level 5 gives the title, a colon and a yellow 5.
std::string TextoEscenaDesarrolloEquipo::TextoNivel(const std::string& titulo, int nivel) {
    return titulo + ": <color=#ffff00>" + std::to_string(nivel) + "</color>";
}
