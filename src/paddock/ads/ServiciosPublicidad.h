#pragma once

namespace engine {
class Engine;
}

// Puts the local advertising and consent services in place: nothing leaves the machine. With the
// interstitials off, only consent is installed, and the break scene shows nothing.
class ServiciosPublicidad {
public:
    static void Instalar(engine::Engine& e, bool intersticiales);
    // The player's setting in the store, or the command line, turns the panels off.
    static bool IntersticialesActivados(bool sin_anuncios_en_linea_de_ordenes);
};
