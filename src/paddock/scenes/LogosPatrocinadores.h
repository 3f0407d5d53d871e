#pragma once
#include <string>

// The sponsors' logos, painted by code and registered by resource path
// "Patrocinadores/Logo_<slot>_<sponsor>": each slot's six sponsors get a mark of their own on a
// badge in the slot's colours.
class LogosPatrocinadores {
public:
    static std::string Ruta(int indice_slot, int indice_patrocinador);
    static void Registrar();
};
