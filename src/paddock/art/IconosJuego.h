#pragma once
#include "platform/Color.h"
#include "platform/Texture.h"

// The game's icons, painted by code (128 x 128, flat colours with a light outline so they read on
// any background) and registered by resource path:
//   "Iconos/Neumatico_<t>"   the six tyre compounds (TipoNeumatico order)
//   "Iconos/Clima_<i>"       0 sunny, 1 cloudy, 2 rain (the forecast picture order)
//   "Iconos/Conduccion_<s>"  conservative, balanced, push
//   "Iconos/Coche_<c>"       the three championship cars seen from above
//   "Iconos/LuzSalida_<k>"   a start light: 0 off, 1 red, 2 green
//   "Iconos/DRS", "Iconos/Aviso", "Iconos/AvisoNeumaticos", "Iconos/AvisoCombustible", "Iconos/Mano"
//   "Iconos/ManoPulsando"     the hand pressing (the second picture of a tap)
//   "Iconos/Cargando_<k>"     eight frames of a wait: a ring of dots with dot k lit
//   "Iconos/AnilloParada"     the full pit-stop ring (for radial fills) and
//   "Iconos/AnilloParada_<i>" its 102 steps, 0 empty .. 100 full, 101 full and green
class IconosJuego {
public:
    static engine::Color ColorNeumatico(int tipo);
    // One step of the pit-stop ring, for screens that name the steps by paths of their own.
    static engine::Texture AnilloParada(int paso);
    static constexpr int kFotogramasCargando = 8;
    static void Registrar();
    // Only the frames of the wait, for a scene that needs no other icon.
    static void RegistrarCargando();
};
