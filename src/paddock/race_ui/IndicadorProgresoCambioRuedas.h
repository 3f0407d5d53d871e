#pragma once
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

class Coche;
class GUICarrera;
class InstanciadorPlayers;

// Progress picture and seconds counter shown while the player's car stands in its pit box.
class IndicadorProgresoCambioRuedas : public engine::Component {
public:
    engine::Image* guitexture_progreso = nullptr;
    engine::Text* texto_tiempo = nullptr;
    InstanciadorPlayers* script_instanciador_players = nullptr;
    GUICarrera* script_gui_carrera = nullptr;

    float progreso = 0.0f;
    float tiempo_progreso = 0.0f;
    float tiempo_parada = 0.1f;
    float velocidad_progreso = 1000.0f;
    bool progreso_finalizado = false;
    Coche* script_coche_player = nullptr;

    void Start() override;
    void Update() override;

    void Iniciar();
    void DesactivarHUDProgreso();

private:
    void TomarTiempoParada();
};
