#pragma once
#include <string>

// One waiting achievement message: its title and its picture (a resource path). An empty entry
// ends the message queue.
struct MensajeLogro {
    std::string texto;
    std::string textura_icono;

    bool vacio() const { return texto.empty() && textura_icono.empty(); }
};
