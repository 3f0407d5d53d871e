#pragma once
#include <string>

#include "platform/Text.h"

// How binders write into a screen's labels. A label the screen does not have (left unset by the
// scene) is skipped, so one binder serves every variant of its screen.
class Etiqueta {
public:
    Etiqueta() = delete;

    static void Poner(engine::Text* etiqueta, const std::string& texto) {
        if (etiqueta) etiqueta->text = texto;
    }
};
