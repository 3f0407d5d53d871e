#include "ads/TextosPublicidad.h"

#include "career/DatosGenerales.h"

std::string TextosPublicidad::Texto(const char* espanol, const char* ingles) {
    return DatosGenerales::GetIdiomaSeleccionadoGuardado() == 1 ? ingles : espanol;
}

std::string TextosPublicidad::Consejo(int numero) {
    switch (((numero % numero_consejos) + numero_consejos) % numero_consejos) {
        case 0:
            return Texto(
                "Unos neumáticos gastados hacen perder segundos por vuelta: entra en boxes a tiempo.",
                "Worn tyres cost seconds a lap: pit before they are gone.");
        case 1:
            return Texto(
                "Repara el coche entre carreras: cada punto de mantenimiento perdido resta rendimiento.",
                "Repair the car between races: every lost maintenance point costs performance.");
        case 2:
            return Texto("Con lluvia, los neumáticos de lluvia ganan mucho tiempo a los de seco.",
                         "In the rain, wet tyres gain a lot of time over dry ones.");
        case 3:
            return Texto("Apretar gasta más neumático y motor: guárdalo para cuando haga falta.",
                         "Pushing wears tyres and engine faster: keep it for when it counts.");
        default:
            return Texto("Los patrocinadores pagan cada carrera: ocupa todos los huecos que puedas.",
                         "Sponsors pay every race: fill every slot you can.");
    }
}
