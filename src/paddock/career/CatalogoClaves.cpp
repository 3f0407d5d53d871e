#include "career/CatalogoClaves.h"

#include <array>

namespace {
using engine::PreferenceKind;

struct Entrada {
    std::string_view patron;
    PreferenceKind tipo;
};

constexpr std::array kCatalogo = {
    // General career state.
    Entrada{"Money", PreferenceKind::Int},
    Entrada{"IndicadorCampeonatoMostrado_#", PreferenceKind::Int},
    Entrada{"MejorasSedeIngenieriaDesbloqueada#", PreferenceKind::Int},
    Entrada{"MejorasSedeAerodinamicaDesbloqueada#", PreferenceKind::Int},
    Entrada{"MejorasSedeFormacionIngenierosDesbloqueada#", PreferenceKind::Int},
    Entrada{"MejorasSedeFormacionMecanicosDesbloqueada#", PreferenceKind::Int},
    Entrada{"TiempoParadaBoxes", PreferenceKind::Float},
    Entrada{"NivelDesarrolloEquipo", PreferenceKind::Int},
    Entrada{"Dificultad", PreferenceKind::Int},
    Entrada{"Idioma", PreferenceKind::Int},
    Entrada{"IdiomaEstablecido", PreferenceKind::Int},
    Entrada{"ConsejosMostrados", PreferenceKind::Int},
    Entrada{"NumeroCarreraActual_Coche#", PreferenceKind::Int},
    Entrada{"PUNTUACION_PLAYER_#_CIRCUITO_#_COCHE_#", PreferenceKind::Int},
    Entrada{"PuntosTotalesGlobales", PreferenceKind::Int},
    // Cars.
    Entrada{"CocheSeleccionado", PreferenceKind::Int},
    Entrada{"CocheComprado_#", PreferenceKind::Int},
    Entrada{"TexturaCarroceriaPlayerCoche#", PreferenceKind::Int},
    Entrada{"NivelMejora#Coche#", PreferenceKind::Int},
    Entrada{"MejorasMotorDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasTransmisionDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasNeumaticosDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasSuspensionDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasAerodinamicaDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasGasolinaDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasEscapeDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"MejorasFrenosDesbloqueadaCoche#", PreferenceKind::Int},
    Entrada{"AjustesMotorCoche#", PreferenceKind::Int},
    Entrada{"AjustesTransmisionCoche#", PreferenceKind::Int},
    Entrada{"AjustesSuspensionCoche#", PreferenceKind::Int},
    Entrada{"AjustesAerodinamicaCoche#", PreferenceKind::Int},
    Entrada{"Mantenimiento_#Coche#", PreferenceKind::Int},
    // Drivers.
    Entrada{"PilotoContratado#", PreferenceKind::Int},
    Entrada{"NombrePiloto", PreferenceKind::Int},
    Entrada{"Nombre_Piloto_Player", PreferenceKind::String},
    Entrada{"Nombre_Piloto_IA_#", PreferenceKind::String},
    Entrada{"IndiceIconoPlayer", PreferenceKind::Int},
    Entrada{"ExperienciaDisponiblePiloto_#", PreferenceKind::Int},
    Entrada{"Valor_Habilidad_#_Piloto_#", PreferenceKind::Int},
    Entrada{"Habilidad_#_Piloto_#", PreferenceKind::Float},
    // Sponsors.
    Entrada{"EstadoSlot_#", PreferenceKind::Int},
    Entrada{"ContadorSlot_#", PreferenceKind::Int},
    Entrada{"ExpiracionContratoSlot_#", PreferenceKind::Int},
    Entrada{"PatrocinadorSlot_#", PreferenceKind::Int},
    Entrada{"ReseteoCicloPatrocinadores", PreferenceKind::Int},
    // Statistics and achievements.
    Entrada{"Logro_#Desbloqueado_Coche#", PreferenceKind::Int},
    Entrada{"CampeonatosGanados_Coche#", PreferenceKind::Int},
    Entrada{"MillasRealizadas_Coche#", PreferenceKind::Float},
    Entrada{"CarrerasGanadasTotales_Coche#", PreferenceKind::Int},
    Entrada{"CarrerasGanadasCampeonato_Coche#", PreferenceKind::Int},
    Entrada{"VelocidadMaximaConseguida_Coche#", PreferenceKind::Int},
    Entrada{"CarrerasTotalesJuego_Coche#", PreferenceKind::Int},
};

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<engine::PreferenceKind> CatalogoClaves::TipoClave(std::string_view clave) {
    for (const auto& entrada : kCatalogo)
        if (Coincide(entrada.patron, clave)) return entrada.tipo;
    return std::nullopt;
}

bool CatalogoClaves::Coincide(std::string_view patron, std::string_view clave) {
    std::size_t k = 0;
    for (char p : patron) {
        if (p != '#') {
            if (k >= clave.size() || clave[k] != p) return false;
            ++k;
            continue;
        }
        // An index as the keys are built: an optional minus sign and decimal digits.
        if (k < clave.size() && clave[k] == '-') ++k;
        std::size_t inicio = k;
        while (k < clave.size() && EsDigito(clave[k])) ++k;
        if (k == inicio) return false;
    }
    return k == clave.size();
}
