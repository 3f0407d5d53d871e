#include "achievements/CondicionesLogros.h"

#include <algorithm>

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"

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
    switch (logro) {
        case 0:
            return !e.abandono;
        case 1:
            return e.carrera_actual == DatosGenerales::numero_circuitos;
        case 2:
            return e.millas >= 100.0f;
        case 3:
            return e.millas >= 500.0f;
        case 4:
            return e.millas >= 1000.0f;
        case 5:
            return e.millas >= 10000.0f;
        case 6:
            return e.millas >= 100000.0f;
        case 7:
            return e.carreras_ganadas > 0;
        case 8:
            return e.carreras_ganadas > 9;
        case 9:
            return e.carreras_ganadas >= 100;
        case 10:
            return e.carreras_ganadas >= 500;
        case 11:
            return e.ganadas_campeonato > 3;
        case 12:
            return e.ganadas_campeonato > 7;
        case 13:
            return e.ganadas_campeonato > 15;
        case 14:
            return e.campeonatos_ganados > 0;
        case 15:
            return e.campeonatos_ganados > 2;
        case 16:
            return e.campeonatos_ganados > 9;
        case 17:
            return e.mejoras_minimas > DatosCoches::nivel_mejora_maximo - 1;
        case 18:
            return e.record_pitstop <= 5.0f;
        case 19:
            return e.velocidad > 190;
        case 20:
            return e.velocidad > 200;
        case 21:
            return e.velocidad > 220;
        case 22:
            return e.velocidad > 230;
        case 23:
            return e.velocidad > 250;
        default:
            return false;
    }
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
