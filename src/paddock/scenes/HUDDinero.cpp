#include "scenes/HUDDinero.h"

#include <cmath>

#include "career/DatosGenerales.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/FormatoDinero.h"
#include "scenes/Utilidades.h"

void HUDDinero::Start() {
    if (!guitext_dinero) return;
    Refrescar();
    tamano_final_ = guitext_dinero->fontSize;
}

void HUDDinero::ActualizarHUDDinero(bool b) {
    if (!guitext_dinero) return;
    if (b) {
        tamano_actual_ = 3.0f * static_cast<float>(tamano_final_);
        guitext_dinero->fontSize = 3 * tamano_final_;
        animando_ = true;
    }
    Refrescar();
}

void HUDDinero::Refrescar() {
    int dinero = DatosGenerales::GetDinero();
    guitext_dinero->color = dinero < 0 ? color_numeros_rojos : color_normal;
    guitext_dinero->text = FormatoDinero::Miles(dinero);
}

void HUDDinero::Update() {
    if (!animando_ || !guitext_dinero) return;
    tamano_actual_ -= smooth * engine::Engine::Get().clock().deltaTime();
    guitext_dinero->fontSize = static_cast<int>(std::floor(tamano_actual_));
    if (guitext_dinero->fontSize > tamano_final_) return;
    guitext_dinero->fontSize = tamano_final_;
    animando_ = false;
    if (engine::GameObject* caja = engine::Engine::Get().FindAny("SonidoContratar"))
        Utilidades::ActivarSonido(caja->GetComponent<engine::AudioSource>());
}
