#include "scenes/EtiquetasTextoJuego.h"

engine::Text* EtiquetasTextoJuego::Poner(engine::Text* etiqueta, const std::string* entrada,
                                         std::string sufijo) {
    if (!etiqueta || !entrada) return etiqueta;
    enlaces_.push_back({etiqueta, entrada, std::move(sufijo)});
    etiqueta->text = *entrada + enlaces_.back().sufijo;
    return etiqueta;
}

void EtiquetasTextoJuego::EstablecerTexto() {
    for (const Enlace& e : enlaces_) e.etiqueta->text = *e.entrada + e.sufijo;
}
