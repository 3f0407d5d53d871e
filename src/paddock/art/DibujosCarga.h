#pragma once
#include <string>

// The pictures of the loading messages, drawn by code: a wheel with a bright arc that turns while a
// scene loads, and a row of five start lights that come on one by one (frame k has k lit).
class DibujosCarga {
public:
    static constexpr const char* kRueda = "Carga/Rueda";
    static constexpr int kLadoRueda = 128;
    static constexpr int kLuces = 5;
    static constexpr int kAnchoLuces = 320;
    static constexpr int kAltoLuces = 64;

    static std::string RutaLuces(int encendidas);
    static void Registrar();
};
