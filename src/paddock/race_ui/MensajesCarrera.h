#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Text.h"

class Coche;
class EfectoMensajesCarrera;
class ParadaBoxes;

// The race news banner: one message at a time; a message posted while one is on screen is lost.
// At scene start it subscribes to the pit stops and warnings of every car of "GameLogic" and words
// them.
class MensajesCarrera : public engine::Component {
public:
    engine::Text* guitext_texto_mensaje = nullptr;
    engine::Image* guitexture_icono_mensaje = nullptr;
    engine::Image* guitexture_fondo_mensaje = nullptr;
    engine::GameObject* hud_mensaje = nullptr;
    std::vector<std::string> array_iconos_mensajes;  // icon pictures 0..3
    EfectoMensajesCarrera* script_efecto_mensaje = nullptr;

    bool mostrando_mensaje = false;

    void Start() override;
    void Update() override;

    void MostrarNuevoMensaje(const std::string& texto, int indice_icono, int indice_color_fondo);

private:
    void SuscribirNoticias(ParadaBoxes& parada);
    void SuscribirAvisos(Coche& coche);
};
