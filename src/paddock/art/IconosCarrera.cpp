#include "art/IconosCarrera.h"

#include <functional>
#include <utility>

#include "art/DibujosIconosCarrera.h"
#include "art/IconosJuego.h"
#include "platform/TextureLibrary.h"

using engine::Texture;
using engine::TextureLibrary;
using D = DibujosIconosCarrera;

namespace {
std::string Ruta(const std::string& base, int i) {
    return base + std::to_string(i);
}

// Every path with its painter; an alias paints by copying the kit picture it stands for.
std::vector<std::pair<std::string, TextureLibrary::Painter>> Entradas() {
    std::vector<std::pair<std::string, TextureLibrary::Painter>> e;
    auto alias = [&e](const std::string& ruta, const std::string& destino) {
        e.emplace_back(ruta, [destino] {
            const Texture* t = TextureLibrary::Load(destino);
            return t ? *t : Texture();
        });
    };
    const char* tiempos[3] = {"TexturasTiempo/Soleado", "TexturasTiempo/Nublado", "TexturasTiempo/Lluvia"};
    for (int i = 0; i < 3; ++i) {
        alias(Ruta("Iconos/Tiempo_", i), Ruta("Iconos/Clima_", i));
        alias(tiempos[i], Ruta("Iconos/Clima_", i));
        alias(Ruta("Iconos/CocheControles_", i), Ruta("Iconos/Coche_", i));
        e.emplace_back(Ruta("TexturasIconosCoches/IconoMenuCoche_", i), [i] { return D::CocheLateral(i); });
    }
    // Painted straight under the race's own paths: an alias would keep each of the 102 steps twice.
    for (int i = 0; i <= 101; ++i)
        e.emplace_back(Ruta("Iconos/Progreso_", i), [i] { return IconosJuego::AnilloParada(i); });
    alias("Iconos/SemaforoRojo", "Iconos/LuzSalida_1");
    alias("Iconos/SemaforoVerde", "Iconos/LuzSalida_2");
    alias("Iconos/AvisoNeumatico", "Iconos/AvisoNeumaticos");
    alias("Iconos/AvisoGasolina", "Iconos/AvisoCombustible");
    alias("Iconos/Atencion", "Iconos/Aviso");
    e.emplace_back("Iconos/AvisoMotor", D::AvisoMotor);
    for (int i = 0; i < 4; ++i) {
        e.emplace_back(Ruta("Iconos/Mensaje_", i), [i] { return D::Mensaje(i); });
        e.emplace_back(Ruta("Iconos/Carril_", i), [i] { return D::Carril(i); });
    }
    e.emplace_back("Iconos/Gasolina", D::Gasolina);
    e.emplace_back("Iconos/Motor", D::Motor);
    e.emplace_back("Iconos/PistaMojada", D::PistaMojada);
    e.emplace_back("Iconos/Pitstop", D::Pitstop);
    e.emplace_back("Iconos/BotonAjustes", D::BotonAjustes);
    e.emplace_back("Iconos/BotonEstado", D::BotonEstado);
    e.emplace_back("Iconos/BotonConduccion", D::BotonConduccion);
    e.emplace_back("Iconos/BotonNeumaticos", D::BotonNeumaticos);
    e.emplace_back("Iconos/BotonPausa", D::BotonPausa);
    e.emplace_back("Iconos/CamaraFrontal", [] { return D::Camara(true); });
    e.emplace_back("Iconos/CamaraTrasera", [] { return D::Camara(false); });
    return e;
}
}  // namespace

void IconosCarrera::Registrar() {
    static bool registrados = false;
    if (registrados) return;
    registrados = true;
    IconosJuego::Registrar();
    for (auto& [ruta, pintor] : Entradas()) TextureLibrary::Register(ruta, std::move(pintor));
}

std::vector<std::string> IconosCarrera::Rutas() {
    std::vector<std::string> rutas;
    for (const auto& entrada : Entradas()) rutas.push_back(entrada.first);
    return rutas;
}
