#include "texts/TextoMenuMantenimiento.h"

#include "texts/Etiqueta.h"
#include "texts/TextoJuego.h"

void TextoMenuMantenimiento::EstablecerTexto() {
    Etiqueta::Poner(guitext_info_detallada_mantenimiento_del_vehiculo,
                    TextoJuego::info_detallada_mantenimiento_del_vehiculo);
    Etiqueta::Poner(guitext_prestaciones_rendimiento, TextoJuego::prestaciones_rendimiento);
}
