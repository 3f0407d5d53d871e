#pragma once

// The values of the player's settings, as the game starts without a settings file.
struct ValoresAjustes {
    int volumen_general = 100;  // per cent
    int volumen_musica = 100;
    int volumen_efectos = 100;
    bool pantalla_completa = false;
    int ancho_ventana = 1280;
    int alto_ventana = 720;
    bool sincronizacion_vertical = true;
    float escala_interfaz = 1.0f;
    int velocidad_carrera = 1;
    bool operator==(const ValoresAjustes&) const = default;
};
