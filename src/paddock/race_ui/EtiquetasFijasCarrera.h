#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"

namespace engine {
class GameObject;
}

// The race screen's labels that were built straight from a text-table entry (panel titles, close
// buttons, the pause menu's rows, the failed save notice) and have no binder of their own. Once the
// scene is built (at Start) they are found by their text, shown or not, under this object; a
// language change chosen during the race sets them again.
class EtiquetasFijasCarrera : public engine::Component {
public:
    void Start() override { Recoger(gameObject()); }
    // Binds every label under `raiz` whose text is an entry's current text (or it with ":").
    void Recoger(engine::GameObject& raiz);
    void EstablecerTexto();

private:
    struct Enlace {
        engine::Text* etiqueta;
        const std::string* entrada;
        bool dos_puntos;
    };
    std::vector<Enlace> enlaces_;
};
