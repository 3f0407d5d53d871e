#include "achievements/CondicionesLogros.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"

namespace {

// The figure of EstadoLogros a condition reads.
enum class Cifra {
    abandono,
    carrera_actual,
    millas,
    carreras_ganadas,
    ganadas_campeonato,
    campeonatos_ganados,
    mejoras_minimas,
    record_pitstop,
    velocidad
};
enum class Comparacion { igual, mayor, mayor_o_igual, menor_o_igual };

// Achievement condition: figure, comparison, bound. Every figure is exact as a double, so each
// comparison is the one the figure's own type would make.
struct Condicion {
    Cifra cifra;
    Comparacion comparacion;
    double limite;
};

double Valor(Cifra cifra, const EstadoLogros& e) {
    switch (cifra) {
        case Cifra::abandono:
            return e.abandono ? 1.0 : 0.0;
        case Cifra::carrera_actual:
            return e.carrera_actual;
        case Cifra::millas:
            return e.millas;
        case Cifra::carreras_ganadas:
            return e.carreras_ganadas;
        case Cifra::ganadas_campeonato:
            return e.ganadas_campeonato;
        case Cifra::campeonatos_ganados:
            return e.campeonatos_ganados;
        case Cifra::mejoras_minimas:
            return e.mejoras_minimas;
        case Cifra::record_pitstop:
            return e.record_pitstop;
        case Cifra::velocidad:
            return e.velocidad;
    }
    return 0.0;
}

using TablaCondiciones = std::array<Condicion, CondicionesLogros::numero_logros>;

// Achievements 0-18 here; the speed achievements come from the statistics' speed thresholds,
// which the race also uses to decide what speed it stores.
constexpr TablaCondiciones ConstruirCondiciones() {
    using C = Comparacion;
    TablaCondiciones t = {{
        {Cifra::abandono, C::igual, 0},  // finish a race
        {Cifra::carrera_actual, C::igual, DatosGenerales::numero_circuitos},
        {Cifra::millas, C::mayor_o_igual, 100},
        {Cifra::millas, C::mayor_o_igual, 500},
        {Cifra::millas, C::mayor_o_igual, 1000},
        {Cifra::millas, C::mayor_o_igual, 10000},
        {Cifra::millas, C::mayor_o_igual, 100000},
        {Cifra::carreras_ganadas, C::mayor, 0},
        {Cifra::carreras_ganadas, C::mayor, 9},
        {Cifra::carreras_ganadas, C::mayor_o_igual, 100},
        {Cifra::carreras_ganadas, C::mayor_o_igual, 500},
        {Cifra::ganadas_campeonato, C::mayor, 3},
        {Cifra::ganadas_campeonato, C::mayor, 7},
        {Cifra::ganadas_campeonato, C::mayor, 15},
        {Cifra::campeonatos_ganados, C::mayor, 0},
        {Cifra::campeonatos_ganados, C::mayor, 2},
        {Cifra::campeonatos_ganados, C::mayor, 9},
        {Cifra::mejoras_minimas, C::mayor, DatosCoches::nivel_mejora_maximo - 1},
        {Cifra::record_pitstop, C::menor_o_igual, 5},
    }};
    for (const DatosEstadisticos::UmbralVelocidad& u : DatosEstadisticos::umbrales_velocidad)
        t[static_cast<std::size_t>(u.logro)] = {Cifra::velocidad, C::mayor, static_cast<double>(u.umbral)};
    return t;
}
constexpr TablaCondiciones kCondiciones = ConstruirCondiciones();
constexpr bool VelocidadEnLasUltimasCinco() {
    for (std::size_t i = kCondiciones.size() - 5; i < kCondiciones.size(); ++i)
        if (kCondiciones[i].cifra != Cifra::velocidad) return false;
    return true;
}
static_assert(VelocidadEnLasUltimasCinco(), "each of the last five achievements has a speed threshold");

}  // namespace

EstadoLogros CondicionesLogros::Leer(int indice_coche) {
    EstadoLogros e;
    e.abandono = DatosGenerales::abandonar_carrera;
    e.carrera_actual = DatosGenerales::GetCarreraActual(indice_coche);
    e.millas = DatosEstadisticos::GetMillasRealizadas(indice_coche);
    e.carreras_ganadas = DatosEstadisticos::GetCarrerasGanadasTotales(indice_coche);
    e.ganadas_campeonato = DatosEstadisticos::GetCarrerasGanadasCampeonato(indice_coche);
    e.campeonatos_ganados = DatosEstadisticos::GetCampeonatosGanados(indice_coche);
    e.mejoras_minimas = DatosCoches::GetMejorasDesbloqueadas(indice_coche, 0);
    for (int m = 1; m < DatosCoches::numero_categorias_mejora; ++m)
        e.mejoras_minimas =
            std::min(e.mejoras_minimas, DatosCoches::GetMejorasDesbloqueadas(indice_coche, m));
    e.record_pitstop = DatosGenerales::record_pitstop;
    e.velocidad = DatosEstadisticos::GetVelocidadMaximaconseguida(indice_coche);
    return e;
}

bool CondicionesLogros::Cumple(int logro, const EstadoLogros& e) {
    if (logro < 0 || logro >= numero_logros) return false;
    const Condicion& c = kCondiciones[static_cast<std::size_t>(logro)];
    const double valor = Valor(c.cifra, e);
    switch (c.comparacion) {
        case Comparacion::igual:
            return valor == c.limite;
        case Comparacion::mayor:
            return valor > c.limite;
        case Comparacion::mayor_o_igual:
            return valor >= c.limite;
        case Comparacion::menor_o_igual:
            return valor <= c.limite;
    }
    return false;
}

std::vector<int> CondicionesLogros::Pendientes(int indice_coche) {
    const EstadoLogros estado = Leer(indice_coche);
    std::vector<int> logros;
    for (int a = 0; a < numero_logros; ++a)
        if (!DatosEstadisticos::GetLogrosDesbloqueados(a, indice_coche) && Cumple(a, estado))
            logros.push_back(a);
    return logros;
}

std::vector<int> CondicionesLogros::Desbloquear(int indice_coche) {
    std::vector<int> logros = Pendientes(indice_coche);
    for (int a : logros) DatosEstadisticos::SetLogrosDesbloqueados(a, indice_coche);
    return logros;
}
