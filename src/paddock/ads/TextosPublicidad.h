#pragma once
#include <string>

// The texts of the break panels, the sponsor reel and the consent form, in the saved language.
class TextosPublicidad {
public:
    static std::string Texto(const char* espanol, const char* ingles);
    static std::string Consejo(int numero);
    static constexpr int numero_consejos = 5;
};
