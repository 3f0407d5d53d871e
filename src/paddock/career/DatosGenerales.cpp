/*
 * Reads and writes the career state shared by all cars, and works out laps, circuit names and
 * scene names from two 24-race calendars. Cars 0 and 1 share the classic calendar and car 2 has
 * its own, so most look-ups first bring the race into 0-23 and then choose the table by car. The
 * lap count is set by one of the two EstablecerVueltas methods and read back through
 * GetNumeroVueltasCircuito, so one of them has to run first. Training laps are held in two
 * in-memory arrays that share the lap as index.
 */
#include "career/DatosGenerales.h"

#include <algorithm>
#include <vector>

#include "career/ClavesCarrera.h"
#include "career/DatosCoches.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

// The race counter can be 24 once a championship is finished; here it becomes 23, so look-ups made
// at that point give the last race instead of leaving the table.
int PosicionCalendario(int carrera) {
    return std::clamp(carrera, 0, DatosGenerales::numero_circuitos - 1);
}

// Any index other than 2 falls back to the classic calendar.
bool UsaCalendario2022(int indice_coche) {
    return indice_coche == 2;
}
}  // namespace

// Returned as stored, with no clamping, unlike the difficulty and the team level.
int DatosGenerales::GetDinero() {
    return ClavesCarrera::Money.LeerEntero();
}
void DatosGenerales::SetDinero(int dinero) {
    ClavesCarrera::Money.Escribir(dinero);
}

int DatosGenerales::GetIndicadorCampeonatoMostrado(int indice_indicador) {
    return ClavesCarrera::IndicadorCampeonatoMostrado.LeerEntero({indice_indicador});
}
void DatosGenerales::SetIndicadorCampeonatoMostrado(int indice_indicador, int i) {
    ClavesCarrera::IndicadorCampeonatoMostrado.Escribir(i, {indice_indicador});
}

// Any non-zero value counts as unlocked. The four headquarters areas have separate keys, so the
// same indice in two areas means two independent flags.
bool DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(int indice) {
    return ClavesCarrera::MejorasSedeIngenieriaDesbloqueada.LeerEntero({indice}) != 0;
}
bool DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
    return ClavesCarrera::MejorasSedeAerodinamicaDesbloqueada.LeerEntero({indice}) != 0;
}
bool DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
    return ClavesCarrera::MejorasSedeFormacionIngenierosDesbloqueada.LeerEntero({indice}) != 0;
}
bool DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
    return ClavesCarrera::MejorasSedeFormacionMecanicosDesbloqueada.LeerEntero({indice}) != 0;
}
// The headquarters setters can only unlock: they write 1 and have no counterpart that clears the
// flag.
void DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(int indice) {
    ClavesCarrera::MejorasSedeIngenieriaDesbloqueada.Escribir(1, {indice});
}
void DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
    ClavesCarrera::MejorasSedeAerodinamicaDesbloqueada.Escribir(1, {indice});
}
void DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
    ClavesCarrera::MejorasSedeFormacionIngenierosDesbloqueada.Escribir(1, {indice});
}
void DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
    ClavesCarrera::MejorasSedeFormacionMecanicosDesbloqueada.Escribir(1, {indice});
}

float DatosGenerales::GetTiempoParadaBoxes() {
    return ClavesCarrera::TiempoParadaBoxes.LeerReal();
}
void DatosGenerales::SetTiempoParadaBoxes(float t) {
    ClavesCarrera::TiempoParadaBoxes.Escribir(t);
}

// Limited to 0-64 on reading only; the setter writes its argument unchanged, so a stored 70 reads
// as 64.
int DatosGenerales::GetNivelDesarrolloEquipo() {
    return std::clamp(ClavesCarrera::NivelDesarrolloEquipo.LeerEntero(), 0, nivel_desarrollo_equipo_maximo);
}
void DatosGenerales::SetNivelDesarrolloEquipo(int n) {
    ClavesCarrera::NivelDesarrolloEquipo.Escribir(n);
}

int DatosGenerales::GetDificultad() {
    return std::clamp(ClavesCarrera::Dificultad.LeerEntero(), 0, 2);
}
void DatosGenerales::SetDificultad(int indice) {
    ClavesCarrera::Dificultad.Escribir(indice);
}

int DatosGenerales::GetIdiomaSeleccionadoGuardado() {
    return ClavesCarrera::Idioma.LeerEntero();
}
void DatosGenerales::SetIdiomaSeleccionadoGuardado(int i) {
    ClavesCarrera::Idioma.Escribir(i);
}

bool DatosGenerales::GetIdiomaEstablecido() {
    return ClavesCarrera::IdiomaEstablecido.LeerEntero() != 0;
}
void DatosGenerales::SetIdiomaEstablecido() {
    ClavesCarrera::IdiomaEstablecido.Escribir(1);
}

int DatosGenerales::GetConsejosMostrados() {
    return ClavesCarrera::ConsejosMostrados.LeerEntero();
}
void DatosGenerales::SetConsejosMostrados(int i) {
    ClavesCarrera::ConsejosMostrados.Escribir(i);
}

// 0-23 is the next race; 24 a finished championship. A damaged counter reads as its nearest valid
// value, so the points always go under a race the standings read and a championship always ends.
int DatosGenerales::GetCarreraActual(int indice_coche) {
    return std::clamp(ClavesCarrera::NumeroCarreraActualCoche.LeerEntero({indice_coche}), 0,
                      numero_circuitos);
}
void DatosGenerales::SetCarreraActual(int c, int indice_coche) {
    ClavesCarrera::NumeroCarreraActualCoche.Escribir(c, {indice_coche});
}

// The key indices go in the order race car, race, championship. The setter and ReiniciarCampeonato
// must use the same order, or a reset would clear other keys than the ones read here. All three
// are plain ints, so the compiler does not notice a swap.
int DatosGenerales::GetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche) {
    return ClavesCarrera::PuntuacionPlayerCircuitoCoche.LeerEntero(
        {indice_player, indice_circuito, indice_coche});
}
void DatosGenerales::SetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche,
                                           int puntos) {
    ClavesCarrera::PuntuacionPlayerCircuitoCoche.Escribir(puntos,
                                                          {indice_player, indice_circuito, indice_coche});
}

int DatosGenerales::GetPuntosTotalesGlobales() {
    return ClavesCarrera::PuntosTotalesGlobales.LeerEntero();
}
void DatosGenerales::SetPuntosTotalesGlobales(int puntos) {
    ClavesCarrera::PuntosTotalesGlobales.Escribir(puntos);
}

// Clears only this car's race counter and points; money, upgrades and the global points total
// stay.
void DatosGenerales::ReiniciarCampeonato(int indice_coche) {
    // One transaction: a reset is either complete or not done at all.
    std::vector<engine::PreferenceEntry> claves;
    // 20 race cars by 24 races plus the counter: 481 entries.
    claves.reserve(numero_coches_carrera * numero_circuitos + 1);
    claves.push_back(ClavesCarrera::NumeroCarreraActualCoche.Entrada(0, {indice_coche}));
    for (int r = 0; r < numero_coches_carrera; ++r)
        for (int j = 0; j < numero_circuitos; ++j)
            claves.push_back(ClavesCarrera::PuntuacionPlayerCircuitoCoche.Entrada(0, {r, j, indice_coche}));
    Store().SetMany(claves);
    // This is a reference into traspaso, so the hand-over between scenes is cleared too. It lives
    // in memory and is not part of the stored transaction.
    campeonato_ganado = false;
}

// Race 1 gives 7 laps for car 0, 7 + 3 = 10 for car 1 and 7 for car 2, whose own table also holds
// 7 there. Car 2 returns early, so the endurance extra can only apply to the classic table.
int DatosGenerales::VueltasCircuito(int indice_coche, int carrera) {
    int j = PosicionCalendario(carrera);
    if (UsaCalendario2022(indice_coche)) return array_numero_vueltas_circuitos_F1_2022[j];
    int vueltas = array_numero_vueltas_circuitos[j];
    if (indice_coche == 1) vueltas += vueltas / 2;  // endurance: half as many again, rounded down
    return vueltas;
}

std::string DatosGenerales::NombreCircuito(int indice_coche, int carrera) {
    int j = PosicionCalendario(carrera);
    return UsaCalendario2022(indice_coche) ? array_nombres_circuitos_F1_2022[j] : array_nombres_circuitos[j];
}

// Scene numbers run through both calendars: 0-23 classic, 24-47 for 2022. Race 5 is EscenaJuego_5
// for cars 0 and 1 and EscenaJuego_29 for car 2. EstablecerVueltasEscena undoes this offset, so
// the two must change together.
std::string DatosGenerales::EscenaCarrera(int indice_coche, int carrera) {
    int j = PosicionCalendario(carrera);
    return "EscenaJuego_" + std::to_string(UsaCalendario2022(indice_coche) ? j + numero_circuitos : j);
}

void DatosGenerales::EstablecerVueltasCarrera(int carrera_actual) {
    numero_vueltas_circuito = VueltasCircuito(DatosCoches::GetCocheSeleccionado(), carrera_actual);
}

// Scene 30 is race 6 of the 2022 calendar and gets 7 laps with any car selected. Scene 4 is
// classic race 4: 8 laps with car 0 or 2, and 12 with car 1.
void DatosGenerales::EstablecerVueltasEscena(int escena) {
    bool calendario_2022 = escena >= numero_circuitos;
    int carrera = calendario_2022 ? escena - numero_circuitos : escena;
    // Needed only to tell whether the endurance car is selected; the calendar has already been
    // decided by the scene number.
    int coche = DatosCoches::GetCocheSeleccionado();
    // The calendar is the scene's: a classic car on a 2022 scene runs the 2022 laps, and back.
    int coche_calendario = calendario_2022 ? 2 : coche == 1 ? 1 : 0;
    numero_vueltas_circuito = VueltasCircuito(coche_calendario, carrera);
}

int DatosGenerales::GetNumeroVueltasCircuito() {
    return numero_vueltas_circuito;
}

// With the counter at 24 this still names a scene, the last one of the calendar: EscenaJuego_23,
// or EscenaJuego_47 for car 2.
std::string DatosGenerales::CarreraACargar() {
    int coche = DatosCoches::GetCocheSeleccionado();
    return EscenaCarrera(coche, GetCarreraActual(coche));
}

std::string DatosGenerales::CarreraEntrenamientoACargar() {
    return EscenaCarrera(DatosCoches::GetCocheSeleccionado(), indice_circuito_entrenamiento);
}

// Stored as given and in memory only. A value outside 0-23 is brought into range later, when the
// scene name is built.
void DatosGenerales::SetCircuitoEntrenamiento(int indice) {
    indice_circuito_entrenamiento = indice;
}
int DatosGenerales::GetCircuitoEntrenamiento() {
    return indice_circuito_entrenamiento;
}

// Laps count from 0, so the twentieth lap is row 19 and later ones are dropped. Saving the same
// lap again replaces its row and its time.
void DatosGenerales::GuardarDatosVueltaEntrenamiento(int lap, float tiempo, int neumaticos, int set_motor,
                                                     int set_transmision, int set_suspension,
                                                     int set_aerodinamica) {
    if (lap < 0 || lap >= vueltas_entrenamiento_maximas) return;
    // The column order is fixed by position: lap, tyres, engine, transmission, suspension,
    // aerodynamics. Readers of the matrix depend on it.
    matriz_datos_entrenamiento[lap] = {
        lap, neumaticos, set_motor, set_transmision, set_suspension, set_aerodinamica};
    array_tiempos_entrenamiento[lap] = tiempo;
}

// Restores the same empty values the arrays start with. Rows use -1 because 0 is a valid lap index
// and setup choice.
void DatosGenerales::LimpiarDatosEntrenamiento() {
    for (auto& fila : matriz_datos_entrenamiento) fila.fill(-1);
    array_tiempos_entrenamiento.fill(300.0f);
}

std::string DatosGenerales::GetNombreCircuitoActual(int indice) {
    return NombreCircuito(DatosCoches::GetCocheSeleccionado(), indice);
}
