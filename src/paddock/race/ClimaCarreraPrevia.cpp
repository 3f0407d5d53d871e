#include "race/ClimaCarreraPrevia.h"

#include <cmath>
#include <sstream>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"

namespace {
constexpr int kImagenSoleado = 0;
constexpr int kImagenNublado = 1;
constexpr int kImagenLluvia = 2;

std::string TextoNumero(float valor) {
    std::ostringstream texto;
    texto << valor;
    return texto.str();
}
}  // namespace

void ClimaCarreraPrevia::Awake() {
    if (guitext_tiempo_actual) guitext_tiempo_actual->text = TextoJuego::info_condiciones_climaticas_actuales;
    SortearPlanMeteorologico();
    ActualizarHUDPrevisionTiempoCarrera(DatosGenerales::clima, DatosGenerales::lloviendo, false,
                                        DatosGenerales::tiempo_inicio_lluvia, DatosGenerales::duracion_lluvia,
                                        DatosGenerales::duracion_no_lluvia);
    ActualizarHUDTemperaturaPista(DatosGenerales::temperatura_pista);
}

void ClimaCarreraPrevia::SortearPlanMeteorologico() {
    engine::Random& azar = engine::Engine::Get().random();
    if (azar.Int(0, 2) == 2) {
        if (azar.Int(0, 1) == 0) {
            DatosGenerales::lloviendo = false;
            DatosGenerales::tiempo_inicio_lluvia = static_cast<float>(azar.Int(60, 239));
        } else {
            DatosGenerales::lloviendo = true;
            DatosGenerales::porcentaje_pista_mojada = 50.0f;
            DatosGenerales::tiempo_inicio_lluvia = 0.0f;
        }
        DatosGenerales::clima = Clima::lluvioso;
        DatosGenerales::duracion_lluvia = static_cast<float>(azar.Int(120, 479));
        DatosGenerales::temperatura_pista = static_cast<float>(azar.Int(20, 29));
        DatosGenerales::duracion_no_lluvia = static_cast<float>(azar.Int(180, 239));
    } else {
        // A dry plan leaves the rain fields as they were; the race ignores them.
        DatosGenerales::temperatura_pista = static_cast<float>(azar.Int(25, 39));
        DatosGenerales::clima = Clima::soleado;
        DatosGenerales::lloviendo = false;
        DatosGenerales::duracion_no_lluvia = static_cast<float>(azar.Int(200, 299));
    }
}

std::string ClimaCarreraPrevia::TextoPrevision(float segundos) {
    const int minutos = static_cast<int>(std::floor(segundos / 60.0f * 5.0f));
    return std::string(TextoJuego::en) + " " + std::to_string(minutos) + " min";
}

void ClimaCarreraPrevia::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool lloviendo,
                                                             bool lluvia_finalizada, float tiempo_inicio,
                                                             float duracion, float duracion_no_lluvia) {
    int imagen_actual = 0;
    int imagen_prevista = 0;
    float segundos = 0.0f;
    if (clima == Clima::lluvioso && !lloviendo && !lluvia_finalizada) {
        imagen_actual = kImagenNublado;
        imagen_prevista = kImagenLluvia;
        segundos = tiempo_inicio;
    } else if (clima == Clima::lluvioso && lloviendo && !lluvia_finalizada) {
        imagen_actual = kImagenLluvia;
        imagen_prevista = kImagenNublado;
        segundos = duracion;
    } else if (clima == Clima::lluvioso && !lloviendo && lluvia_finalizada) {
        imagen_actual = kImagenNublado;
        imagen_prevista = kImagenNublado;
        segundos = duracion_no_lluvia;
    } else if (clima == Clima::soleado && !lloviendo) {
        imagen_actual = kImagenSoleado;
        imagen_prevista = kImagenSoleado;
        segundos = duracion_no_lluvia;
    } else {
        return;
    }
    if (icono_tiempo_actual) icono_tiempo_actual->sprite = array_texturas_tiempo_meteorologico[imagen_actual];
    if (icono_tiempo_previsto)
        icono_tiempo_previsto->sprite = array_texturas_tiempo_meteorologico[imagen_prevista];
    if (guitext_tiempo_previsto) guitext_tiempo_previsto->text = TextoPrevision(segundos);
}

void ClimaCarreraPrevia::ActualizarHUDTemperaturaPista(float temperatura_pista) {
    if (guitext_temperatura_pista)
        guitext_temperatura_pista->text =
            std::string(TextoJuego::temperatura_pista) + " " + TextoNumero(temperatura_pista) + "º C";
}
