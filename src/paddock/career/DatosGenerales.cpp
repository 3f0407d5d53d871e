#include "career/DatosGenerales.h"

#include <algorithm>
#include <vector>

#include "career/Claves.h"
#include "career/DatosCoches.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

int PosicionCalendario(int carrera) {
    return std::clamp(carrera, 0, DatosGenerales::numero_circuitos - 1);
}

bool UsaCalendario2022(int indice_coche) {
    return indice_coche == 2;
}
}  // namespace

int DatosGenerales::GetDinero() {
    return Store().GetInt("Money", 50000);
}
void DatosGenerales::SetDinero(int dinero) {
    Store().SetInt("Money", dinero);
}

int DatosGenerales::GetIndicadorCampeonatoMostrado(int indice_indicador) {
    return Store().GetInt(Claves::Construir("IndicadorCampeonatoMostrado_", indice_indicador), 0);
}
void DatosGenerales::SetIndicadorCampeonatoMostrado(int indice_indicador, int i) {
    Store().SetInt(Claves::Construir("IndicadorCampeonatoMostrado_", indice_indicador), i);
}

bool DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(int indice) {
    return Store().GetInt(Claves::Construir("MejorasSedeIngenieriaDesbloqueada", indice)) != 0;
}
bool DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
    return Store().GetInt(Claves::Construir("MejorasSedeAerodinamicaDesbloqueada", indice)) != 0;
}
bool DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
    return Store().GetInt(Claves::Construir("MejorasSedeFormacionIngenierosDesbloqueada", indice)) != 0;
}
bool DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
    return Store().GetInt(Claves::Construir("MejorasSedeFormacionMecanicosDesbloqueada", indice)) != 0;
}
void DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(int indice) {
    Store().SetInt(Claves::Construir("MejorasSedeIngenieriaDesbloqueada", indice), 1);
}
void DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(int indice) {
    Store().SetInt(Claves::Construir("MejorasSedeAerodinamicaDesbloqueada", indice), 1);
}
void DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(int indice) {
    Store().SetInt(Claves::Construir("MejorasSedeFormacionIngenierosDesbloqueada", indice), 1);
}
void DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(int indice) {
    Store().SetInt(Claves::Construir("MejorasSedeFormacionMecanicosDesbloqueada", indice), 1);
}

float DatosGenerales::GetTiempoParadaBoxes() {
    return Store().GetFloat("TiempoParadaBoxes", 8.0f);
}
void DatosGenerales::SetTiempoParadaBoxes(float t) {
    Store().SetFloat("TiempoParadaBoxes", t);
}

int DatosGenerales::GetNivelDesarrolloEquipo() {
    return Store().GetInt("NivelDesarrolloEquipo", 0);
}
void DatosGenerales::SetNivelDesarrolloEquipo(int n) {
    Store().SetInt("NivelDesarrolloEquipo", n);
}

int DatosGenerales::GetDificultad() {
    return std::clamp(Store().GetInt("Dificultad", 0), 0, 2);
}
void DatosGenerales::SetDificultad(int indice) {
    Store().SetInt("Dificultad", indice);
}

int DatosGenerales::GetIdiomaSeleccionadoGuardado() {
    return Store().GetInt("Idioma", 0);
}
void DatosGenerales::SetIdiomaSeleccionadoGuardado(int i) {
    Store().SetInt("Idioma", i);
}

bool DatosGenerales::GetIdiomaEstablecido() {
    return Store().GetInt("IdiomaEstablecido") != 0;
}
void DatosGenerales::SetIdiomaEstablecido() {
    Store().SetInt("IdiomaEstablecido", 1);
}

int DatosGenerales::GetConsejosMostrados() {
    return Store().GetInt("ConsejosMostrados", 0);
}
void DatosGenerales::SetConsejosMostrados(int i) {
    Store().SetInt("ConsejosMostrados", i);
}

int DatosGenerales::GetCarreraActual(int indice_coche) {
    return Store().GetInt(Claves::Construir("NumeroCarreraActual_Coche", indice_coche), 0);
}
void DatosGenerales::SetCarreraActual(int c, int indice_coche) {
    Store().SetInt(Claves::Construir("NumeroCarreraActual_Coche", indice_coche), c);
}

int DatosGenerales::GetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche) {
    return Store().GetInt(Claves::Construir("PUNTUACION_PLAYER_", indice_player, "_CIRCUITO_",
                                            indice_circuito, "_COCHE_", indice_coche));
}
void DatosGenerales::SetPuntuacionCircuito(int indice_player, int indice_circuito, int indice_coche,
                                           int puntos) {
    Store().SetInt(Claves::Construir("PUNTUACION_PLAYER_", indice_player, "_CIRCUITO_", indice_circuito,
                                     "_COCHE_", indice_coche),
                   puntos);
}

int DatosGenerales::GetPuntosTotalesGlobales() {
    return Store().GetInt("PuntosTotalesGlobales");
}
void DatosGenerales::SetPuntosTotalesGlobales(int puntos) {
    Store().SetInt("PuntosTotalesGlobales", puntos);
}

void DatosGenerales::ReiniciarCampeonato(int indice_coche) {
    // One transaction: a reset is either complete or not done at all.
    std::vector<engine::PreferenceEntry> claves;
    claves.reserve(numero_coches_carrera * numero_circuitos + 1);
    claves.push_back({Claves::Construir("NumeroCarreraActual_Coche", indice_coche), 0});
    for (int r = 0; r < numero_coches_carrera; ++r)
        for (int j = 0; j < numero_circuitos; ++j)
            claves.push_back(
                {Claves::Construir("PUNTUACION_PLAYER_", r, "_CIRCUITO_", j, "_COCHE_", indice_coche), 0});
    Store().SetMany(claves);
    campeonato_ganado = false;
}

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

std::string DatosGenerales::EscenaCarrera(int indice_coche, int carrera) {
    int j = PosicionCalendario(carrera);
    return "EscenaJuego_" + std::to_string(UsaCalendario2022(indice_coche) ? j + numero_circuitos : j);
}

void DatosGenerales::EstablecerVueltasCarrera(int carrera_actual) {
    numero_vueltas_circuito = VueltasCircuito(DatosCoches::GetCocheSeleccionado(), carrera_actual);
}

int DatosGenerales::GetNumeroVueltasCircuito() {
    return numero_vueltas_circuito;
}

std::string DatosGenerales::CarreraACargar() {
    int coche = DatosCoches::GetCocheSeleccionado();
    return EscenaCarrera(coche, GetCarreraActual(coche));
}

std::string DatosGenerales::CarreraEntrenamientoACargar() {
    return EscenaCarrera(DatosCoches::GetCocheSeleccionado(), indice_circuito_entrenamiento);
}

void DatosGenerales::SetCircuitoEntrenamiento(int indice) {
    indice_circuito_entrenamiento = indice;
}
int DatosGenerales::GetCircuitoEntrenamiento() {
    return indice_circuito_entrenamiento;
}

void DatosGenerales::GuardarDatosVueltaEntrenamiento(int lap, float tiempo, int neumaticos, int set_motor,
                                                     int set_transmision, int set_suspension,
                                                     int set_aerodinamica) {
    if (lap < 0 || lap >= vueltas_entrenamiento_maximas) return;
    matriz_datos_entrenamiento[lap] = {
        lap, neumaticos, set_motor, set_transmision, set_suspension, set_aerodinamica};
    array_tiempos_entrenamiento[lap] = tiempo;
}

void DatosGenerales::LimpiarDatosEntrenamiento() {
    for (auto& fila : matriz_datos_entrenamiento) fila.fill(-1);
    array_tiempos_entrenamiento.fill(300.0f);
}

std::string DatosGenerales::GetNombreCircuitoActual(int indice) {
    return NombreCircuito(DatosCoches::GetCocheSeleccionado(), indice);
}
