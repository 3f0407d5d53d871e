/*
 * Holds the parts of a message banner, its speeds and the progress of its animation. Whoever
 * builds the banner fills in the interface pointers, and one call to Aparecer is enough: Update
 * carries the sequence through to hiding.
 */
#pragma once
#include <vector>

#include "common/Corrutina.h"
#include "platform/AudioSource.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

// The banner's animation: the background slides open, stays one second fully open, slides shut.
class EfectoMensajesCarrera : public engine::Component {
public:
    engine::Text* guitext = nullptr;
    engine::RectTransform* fondo = nullptr;
    engine::Image* icono = nullptr;
    engine::GameObject* hud_mensaje = nullptr;
    // Chosen through SetColorFondo; an index outside the list keeps the previous colour.
    std::vector<engine::Color> array_colores_fondo;  // 0..2
    engine::Color color_fondo_desaparecer = engine::Color::FromRgb(40, 40, 40, 200);
    float smooth_aparicion = 1600.0f;     // width units per second
    float smooth_desaparicion = 2400.0f;  // width units per second

    // Read from fondo in Awake, so fondo must be set by then or this stays 0.
    float ancho_original = 0.0f;
    engine::Color color_fondo_normal = engine::Color::White();
    // Width reached while opening; aux_des is its counterpart, counting down while closing.
    float aux = 0.0f;
    float aux_des = 0.0f;
    bool aparecer = false;
    bool desaparecer = false;
    // True during the wait between opening and closing.
    bool esperar_con_mensaje_totalmente_visible = false;
    Corrutina corrutina_desactivacion_mensaje;
    engine::AudioSource* sonido_efecto_mensaje = nullptr;  // "SonidoEfectoMensaje"

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetColorFondo(int i);
    void Aparecer();
    void Desaparecer();
    bool GetAparecer() const { return aparecer; }
    bool GetDesaparecer() const { return desaparecer; }

private:
    void SetAnchoFondo(float ancho);
    void SetColorImagenFondo(const engine::Color& c);
    void Abrir();
    void Cerrar();
};
