#pragma once

// The championship pictures of the menus, painted by code and registered by resource path: the
// calendar map's race marks (to run, run), the forecast arrow and the trophy.
class IconosCampeonato {
public:
    static constexpr const char* kCarreraPendiente = "Iconos/CarreraPendiente";
    static constexpr const char* kCarreraCompletada = "Iconos/CarreraCompletada";
    static constexpr const char* kFlecha = "Iconos/Flecha";
    static constexpr const char* kCopa = "Iconos/Copa";

    static void Registrar();
};
