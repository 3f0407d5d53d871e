#include "achievements/GestionLogrosDesbloqueados.h"

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"

namespace {
constexpr float kMillas[] = {100.0f, 500.0f, 1000.0f, 10000.0f, 100000.0f};  // achievements 2-6
constexpr int kVictoriasTotales[] = {1, 10, 100, 500};                       // 7-10
constexpr int kVictoriasCampeonato[] = {4, 8, 16};                           // 11-13
constexpr int kCampeonatos[] = {1, 3, 10};                                   // 14-16
constexpr int kVelocidades[] = {190, 200, 220, 230, 250};                    // 19-23, passed
constexpr int kMejorasPorCategoria = 12;

bool MejorasCompletas(int coche) {
    for (int m = 0; m < DatosCoches::numero_categorias_mejora; ++m)
        if (DatosCoches::GetMejorasDesbloqueadas(coche, m) < kMejorasPorCategoria) return false;
    return true;
}
}  // namespace

void GestionLogrosDesbloqueados::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
}

bool GestionLogrosDesbloqueados::CondicionCumplida(int logro, int coche) {
    if (logro == 0) return !DatosGenerales::abandonar_carrera;
    if (logro == 1) return DatosGenerales::GetCarreraActual(coche) == DatosGenerales::numero_circuitos;
    if (logro >= 2 && logro <= 6) return DatosEstadisticos::GetMillasRealizadas(coche) >= kMillas[logro - 2];
    if (logro >= 7 && logro <= 10)
        return DatosEstadisticos::GetCarrerasGanadasTotales(coche) >= kVictoriasTotales[logro - 7];
    if (logro >= 11 && logro <= 13)
        return DatosEstadisticos::GetCarrerasGanadasCampeonato(coche) >= kVictoriasCampeonato[logro - 11];
    if (logro >= 14 && logro <= 16)
        return DatosEstadisticos::GetCampeonatosGanados(coche) >= kCampeonatos[logro - 14];
    if (logro == 17) return MejorasCompletas(coche);
    if (logro == 18) return DatosGenerales::record_pitstop <= 5.0f;
    if (logro >= 19 && logro <= 23)
        return DatosEstadisticos::GetVelocidadMaximaconseguida(coche) > kVelocidades[logro - 19];
    return false;
}

bool GestionLogrosDesbloqueados::ComprobarAlgunLogroDesbloqueado() const {
    for (int a = 0; a < kNumeroLogros; ++a)
        if (!DatosEstadisticos::GetLogrosDesbloqueados(a, coche_seleccionado) &&
            CondicionCumplida(a, coche_seleccionado))
            return true;
    return false;
}

void GestionLogrosDesbloqueados::MostrarMensajesLogros() {
    for (int a = 0; a < kNumeroLogros; ++a) {
        if (DatosEstadisticos::GetLogrosDesbloqueados(a, coche_seleccionado) ||
            !CondicionCumplida(a, coche_seleccionado))
            continue;
        DatosEstadisticos::SetLogrosDesbloqueados(a, coche_seleccionado);
        logros_desbloqueados.push_back(a);
    }
}
