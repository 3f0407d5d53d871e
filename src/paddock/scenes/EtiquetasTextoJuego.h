#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"

// Labels of a menu scene that show one text-table entry as they stand (panel titles, close
// buttons) and have no binder of their own; a language change sets them again with the binders.
class EtiquetasTextoJuego : public engine::Component {
public:
    // `entrada` is the entry's current copy in the text table (e.g. &TextoJuego::boton_cerrar).
    engine::Text* Poner(engine::Text* etiqueta, const std::string* entrada, std::string sufijo = "");
    void EstablecerTexto();

private:
    struct Enlace {
        engine::Text* etiqueta;
        const std::string* entrada;
        std::string sufijo;
    };
    std::vector<Enlace> enlaces_;
};
