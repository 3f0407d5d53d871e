#pragma once
#include <functional>
#include <string>

// How every purchase-like exchange of the menus reaches the career: wholly, in one store
// transaction, or not at all. When the store cannot save it (a full or failing disk), nothing of
// it is kept and a notice over the scene tells the player so in their language; the scene then
// shows nothing of the purchase (no sound, no money animation, no new state).
class CompraGuardada {
public:
    CompraGuardada() = delete;

    static constexpr const char* kAviso = "AvisoCompraNoGuardada";

    // Runs `cambio` inside one transaction of the current store. True when it returned true and
    // everything it wrote was committed. False when it refused (nothing is shown then) or when the
    // store could not save it (the notice is shown).
    [[nodiscard]] static bool Realizar(const std::function<bool()>& cambio);

    // The notice, over the active scene's menu canvas; its button closes it.
    static void MostrarAviso(const std::string& motivo);
};
