#pragma once
#include <string>

#include "platform/Engine.h"

// Dresses race scene "EscenaJuego_" + n with the art kit once its circuit and its race layout are
// built: the road ribbon of circuit n (asphalt, kerbs, lines, start line, pit lane, grass and
// scenery) with the scene's own look (GestionadorModificacionesEscena and the module variants), the skies of
// the weather, the rain riding with the chase camera, the art kit's car bodies on every car template and a
// stripe on the computer liveries, the interface in the kit's rounded look with a framed, bolder minimap.
// Looks only: draws come from the cosmetic stream, so a seed still gives the same race, and nothing is drawn
// or painted until a window asks for it.
class GestionadorModificacionesEscena;

class VestidoEscenaCarrera {
public:
    static void Vestir(engine::Engine& engine, int escena);

private:
    static void RegistrarKit();
    static void Carretera(engine::Engine& engine, int escena);
    static void ListasTexturas(GestionadorModificacionesEscena& m);
    static void Cielo(engine::Engine& engine, GestionadorModificacionesEscena& m);
    static void Modulos(engine::Engine& engine, engine::GameObject* raiz, const std::string& malla);
    static void Lluvia(engine::Engine& engine);
    static void Coches(engine::Engine& engine);
    static void Interfaz(engine::Engine& engine);
};
