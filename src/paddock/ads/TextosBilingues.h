#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Text.h"

// Labels written in both languages that follow the saved language while they are shown, so a panel
// that stays up over a language change (the consent form) never keeps the old one.
class TextosBilingues : public engine::Component {
public:
    // Sets `etiqueta` now and again whenever the language changes.
    engine::Text* Poner(engine::Text* etiqueta, std::string espanol, std::string ingles);
    void Update() override;

private:
    struct Enlace {
        engine::Text* etiqueta;
        std::string espanol;
        std::string ingles;
    };
    void Aplicar();

    std::vector<Enlace> enlaces_;
    int idioma_ = -1;
};
