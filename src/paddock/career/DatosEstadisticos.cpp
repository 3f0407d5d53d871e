#include "career/DatosEstadisticos.h"

#include <array>

#include "career/Claves.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

struct UmbralVelocidad {
    float umbral;
    int logro;
};
// Highest first: the first threshold passed whose achievement is still locked decides.
constexpr std::array<UmbralVelocidad, 5> kUmbralesVelocidad = {
    {{250.0f, 23}, {230.0f, 22}, {220.0f, 21}, {200.0f, 20}, {190.0f, 19}}};
}  // namespace

bool DatosEstadisticos::GetLogrosDesbloqueados(int indice, int indice_coche) {
    return Store().GetInt(Claves::Construir("Logro_", indice, "Desbloqueado_Coche", indice_coche)) != 0;
}
void DatosEstadisticos::SetLogrosDesbloqueados(int indice, int indice_coche) {
    Store().SetInt(Claves::Construir("Logro_", indice, "Desbloqueado_Coche", indice_coche), 1);
}

int DatosEstadisticos::GetCampeonatosGanados(int indice_coche) {
    return Store().GetInt(Claves::Construir("CampeonatosGanados_Coche", indice_coche));
}
void DatosEstadisticos::SetCampeonatosGanados(int c, int indice_coche) {
    Store().SetInt(Claves::Construir("CampeonatosGanados_Coche", indice_coche), c);
}

float DatosEstadisticos::GetMillasRealizadas(int indice_coche) {
    return Store().GetFloat(Claves::Construir("MillasRealizadas_Coche", indice_coche));
}
void DatosEstadisticos::SetMillasRealizadas(float k, int indice_coche) {
    Store().SetFloat(Claves::Construir("MillasRealizadas_Coche", indice_coche), k);
}

int DatosEstadisticos::GetCarrerasGanadasTotales(int indice_coche) {
    return Store().GetInt(Claves::Construir("CarrerasGanadasTotales_Coche", indice_coche));
}
void DatosEstadisticos::SetCarrerasGanadasTotales(int c, int indice_coche) {
    Store().SetInt(Claves::Construir("CarrerasGanadasTotales_Coche", indice_coche), c);
}

int DatosEstadisticos::GetCarrerasGanadasCampeonato(int indice_coche) {
    return Store().GetInt(Claves::Construir("CarrerasGanadasCampeonato_Coche", indice_coche));
}
void DatosEstadisticos::SetCarrerasGanadasCampeonato(int c, int indice_coche) {
    Store().SetInt(Claves::Construir("CarrerasGanadasCampeonato_Coche", indice_coche), c);
}

int DatosEstadisticos::GetVelocidadMaximaconseguida(int indice_coche) {
    return Store().GetInt(Claves::Construir("VelocidadMaximaConseguida_Coche", indice_coche));
}
void DatosEstadisticos::SetVelocidadMaximaconseguida(int v, int indice_coche) {
    Store().SetInt(Claves::Construir("VelocidadMaximaConseguida_Coche", indice_coche), v);
}

int DatosEstadisticos::GetCarrerasTotalesJuego(int indice_coche) {
    return Store().GetInt(Claves::Construir("CarrerasTotalesJuego_Coche", indice_coche));
}
void DatosEstadisticos::SetCarrerasTotalesJuego(int i, int indice_coche) {
    Store().SetInt(Claves::Construir("CarrerasTotalesJuego_Coche", indice_coche), i);
}

int DatosEstadisticos::ValorRecordVelocidad(float velocidad_record, int indice_coche) {
    for (const auto& u : kUmbralesVelocidad)
        if (velocidad_record > u.umbral && !GetLogrosDesbloqueados(u.logro, indice_coche))
            return static_cast<int>(u.umbral) + 1;
    return 0;
}

void DatosEstadisticos::ComprobarRecordVelocidad(int indice_coche) {
    if (int valor = ValorRecordVelocidad(velocidad_record_player, indice_coche); valor > 0)
        SetVelocidadMaximaconseguida(valor, indice_coche);
}
