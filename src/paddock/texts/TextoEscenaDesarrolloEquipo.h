#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Text.h"

// Labels of the team headquarters scene: the four area levels, the car's general performance
// bonus and the pit-stop time, values in yellow. It reads what the scene has stored in the career,
// so the scene calls EstablecerTexto again after every purchase.
class TextoEscenaDesarrolloEquipo : public engine::Component {
public:
    static constexpr int niveles_por_area = 16;

    engine::Text* guitext_nivel_ingenieria = nullptr;
    engine::Text* guitext_nivel_aerodinamica = nullptr;
    engine::Text* guitext_formacion_ingenieros = nullptr;
    engine::Text* guitext_formacion_mecanicos = nullptr;
    engine::Text* guitext_nivel_mejora_rendimiento_coche = nullptr;
    engine::Text* guitext_tiempo_parada_boxes = nullptr;
    engine::Text* guitext_informacion_nivel_mejora_rendimiento_coche = nullptr;
    engine::Text* guitext_informacion_tiempo_parada_boxes = nullptr;

    void Start() override { EstablecerTexto(); }
    void EstablecerTexto();

private:
    // The next level to buy in an area (0-16): levels are bought in order, so the first one not
    // bought.
    static int SiguienteNivel(bool (*desbloqueado)(int indice));
    static std::string TextoNivel(const std::string& titulo, int nivel);
};
