#pragma once
#include <array>
#include <string>

#include "career/Clima.h"
#include "platform/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The weather forecast of the pre-race scene: draws the next race's weather plan into DatosGenerales
// when it is created and shows it (current and forecast pictures, the time to the change, the track
// temperature).
class ClimaCarreraPrevia : public engine::Component {
public:
    engine::Text* guitext_temperatura_pista = nullptr;
    engine::Text* guitext_tiempo_actual = nullptr;
    engine::Text* guitext_tiempo_previsto = nullptr;
    engine::Image* icono_tiempo_actual = nullptr;
    engine::Image* icono_tiempo_previsto = nullptr;
    // Sunny, cloudy and rainy pictures, by index.
    std::array<std::string, 3> array_texturas_tiempo_meteorologico{
        "TexturasTiempo/Soleado", "TexturasTiempo/Nublado", "TexturasTiempo/Lluvia"};
    bool lluvia_finalizada = false;

    void Awake() override;

    void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo, bool lluvia_finalizada,
                                             float tiempo_inicio, float duracion, float duracion_no_lluvia);
    void ActualizarHUDTemperaturaPista(float temperatura_pista);

    // The draw of the weather plan alone, into DatosGenerales (also used by tools that prepare a race
    // without the pre-race screen).
    static void SortearPlanMeteorologico();
    // The forecast text: the race's seconds are announced as five times as many minutes.
    static std::string TextoPrevision(float segundos);
};
