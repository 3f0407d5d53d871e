#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The notice of a career write the disk refused, over everything the scene shows: that the career
// could not be saved and why, in the player's language, what stands until it is written, and the
// two ways on: write again (BotonReintentarGuardado) or quit the game (BotonSalirJuego). Its dim
// takes the clicks meant for what is behind.
class PanelGuardadoFallido : public engine::Component {
public:
    static constexpr const char* kNombre = "PanelGuardadoFallido";

    engine::Text* texto_motivo = nullptr;
    // Writes again; true once written, which closes the notice.
    std::function<bool()> reintentar;

    // Builds the notice, closed, as the last child of `padre`; `consejo` says what stands meanwhile.
    static PanelGuardadoFallido* Construir(engine::GameObject* padre, const std::string& consejo,
                                           std::function<bool()> reintentar);

    // Opens the notice on the store's error (PreferenceStore::last_error).
    void Mostrar(const std::string& error_almacen);
    bool Abierto() const;
    void BotonReintentarGuardado();
    void BotonSalirJuego();

    // Why the store could not write, in the current language; an error it does not know keeps the
    // store's own words after a general reason.
    static std::string Motivo(const std::string& error_almacen);
};
