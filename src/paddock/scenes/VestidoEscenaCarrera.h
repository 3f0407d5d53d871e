#pragma once
#include "platform/Engine.h"

// Dresses race scene "EscenaJuego_" + n with the art kit once its circuit and its race layout are
// built: the road ribbon of circuit n (asphalt, kerbs, lines, start line, pit lane, grass and
// scenery) in the road, kerb and sky pictures of the scene's dressing row, the skies of the weather,
// the rain riding with the chase camera, the art kit's car bodies on every car template and a stripe
// on the computer liveries, the interface in the kit's rounded look with a framed, bolder
// minimap. Looks only: draws come from the cosmetic stream, so a seed still gives
// the same race, and nothing is drawn or painted until a window asks for it.
class VestidoEscenaCarrera {
public:
    // Indices into the kit's picture sets (TexturasCircuito) for one scene.
    struct Eleccion {
        int bordes = 0;   // kerb set
        int asfalto = 0;  // road surface
        int fondo = 0;    // sky of a dry race
    };

    static void Vestir(engine::Engine& engine, int escena);
    // The dressing row of scene n: fixed sets for most scenes, drawn for the rest.
    static Eleccion Elegir(int escena, engine::Random& azar);

private:
    static void RegistrarKit();
    static void Carretera(engine::Engine& engine, int escena, const Eleccion& eleccion);
    static void Cielo(engine::Engine& engine, const Eleccion& eleccion);
    static void Lluvia(engine::Engine& engine);
    static void Coches(engine::Engine& engine);
    static void Interfaz(engine::Engine& engine);
};
