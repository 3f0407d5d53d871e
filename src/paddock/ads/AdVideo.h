#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Text.h"

namespace engine {
class Engine;
}
class GestionadorRecompensaVideo;

// The scene object that shows a rewarded video: a short sponsor reel over the scene, which the
// player may skip once it has run a while; when it ends the asking button's reward routine starts.
class AdVideo : public engine::Component {
public:
    static constexpr const char* kObjeto = "AdVideo";
    float duracion = 5.0f;
    float saltable_desde = 3.0f;

    engine::GameObject* carrete = nullptr;
    engine::GameObject* boton_saltar = nullptr;
    engine::Text* guitext_cuenta = nullptr;

    void ShowRewardBasedVideo(GestionadorRecompensaVideo& solicitante);
    void BotonSaltarVideo();
    bool reproduciendo() const { return solicitante_ != nullptr; }

    // The object, its reel hidden, for the scene that holds a rewarded-video button.
    static AdVideo* Construir(engine::Engine& e);

private:
    engine::Routine Reproducir();
    void Terminar();

    GestionadorRecompensaVideo* solicitante_ = nullptr;
    engine::RoutineHandle rutina_;
};
