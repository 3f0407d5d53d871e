#include "ads/TextosBilingues.h"

#include "career/DatosGenerales.h"

engine::Text* TextosBilingues::Poner(engine::Text* etiqueta, std::string espanol, std::string ingles) {
    if (!etiqueta) return etiqueta;
    enlaces_.push_back({etiqueta, std::move(espanol), std::move(ingles)});
    idioma_ = -1;
    Aplicar();
    return etiqueta;
}

void TextosBilingues::Update() {
    if (DatosGenerales::GetIdiomaSeleccionadoGuardado() != idioma_) Aplicar();
}

void TextosBilingues::Aplicar() {
    idioma_ = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    for (const Enlace& e : enlaces_) e.etiqueta->text = idioma_ == 1 ? e.ingles : e.espanol;
}
