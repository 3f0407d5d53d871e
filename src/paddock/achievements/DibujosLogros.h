#pragma once
#include <string>

#include "platform/Texture.h"

// The achievement pictures, painted by code: a round badge in the colour of the achievement's
// family (races, miles, wins, wins in one championship, titles, upgrades, pit stop, speed) with
// its emblem and its figure in bold segment digits, so every one of the 24 reads apart at a glance.
// A locked achievement shows a grey badge with a padlock. Registered as "Logros/Logro_<a>" and
// "Logros/LogroVacio".
class DibujosLogros {
public:
    static constexpr int kLado = 192;
    static constexpr const char* kRutaVacio = "Logros/LogroVacio";

    static std::string Ruta(int logro);
    static engine::Texture Logro(int logro);
    static engine::Texture Vacio();
    // Registers the 25 pictures (painted on first use); calling it again changes nothing.
    static void Registrar();
};
