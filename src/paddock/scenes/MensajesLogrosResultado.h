#pragma once

namespace engine {
class GameObject;
}

class GestionadorMensajesLogros;

// The achievement messages of the results screen on its achievement panel: the picture and the
// title of each new achievement shown in turn, the achievement sound ("SonidoEfectoLogro") and the
// panel's close button ("CerrarPaneles") held back while messages wait. The message display lives
// on an object of its own that stays active, so it is ready before the panel is first shown.
class MensajesLogrosResultado {
public:
    static GestionadorMensajesLogros* Construir(engine::GameObject* panel);
};
