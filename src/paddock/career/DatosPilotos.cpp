#include "career/DatosPilotos.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

bool PilotoValido(int p) {
    return p >= 0 && p < DatosPilotos::numero_pilotos_player;
}

// Wide, so a price built on it cannot overflow whatever the skill range.
std::int64_t SumaHabilidades(int indice_piloto) {
    std::int64_t suma = 0;
    for (int h = 0; h < DatosPilotos::numero_habilidades; ++h)
        suma += DatosPilotos::GetValorHabilidadPilotos(h, indice_piloto);
    return suma;
}

// "PlayerIA_" followed by exactly the decimal form of n (no sign, no leading zero), n in 0-18.
int IndicePilotoIA(const std::string& tag) {
    constexpr std::string_view prefijo = "PlayerIA_";
    if (!tag.starts_with(prefijo)) return -1;
    std::string_view numero = std::string_view(tag).substr(prefijo.size());
    int n = -1;
    auto [fin, error] = std::from_chars(numero.data(), numero.data() + numero.size(), n);
    if (error != std::errc{} || fin != numero.data() + numero.size()) return -1;
    if (std::to_string(n) != numero || n < 0 || n >= DatosPilotos::numero_pilotos_ia) return -1;
    return n;
}
}  // namespace

int DatosPilotos::GetPilotoContratado() {
    for (int p = 0; p < numero_pilotos_player; ++p)
        if (ClavesCarrera::PilotoContratado.LeerEntero({p}) != 0) return p;
    return 0;
}

void DatosPilotos::SetPilotoContratado(int indice) {
    std::vector<engine::PreferenceEntry> claves;
    claves.reserve(static_cast<std::size_t>(numero_pilotos_player) + 2);
    for (int p = 0; p < numero_pilotos_player; ++p)
        claves.push_back(ClavesCarrera::PilotoContratado.Entrada(0, {p}));
    claves.push_back(ClavesCarrera::PilotoContratado.Entrada(1, {indice}));
    claves.push_back(ClavesCarrera::NombrePiloto.Entrada(indice));
    // One transaction, so a hire is never half written (no driver or two drivers flagged).
    Store().SetMany(claves);
}

std::string DatosPilotos::GetNombrePilotoPlayer() {
    return ClavesCarrera::NombrePilotoPlayer.LeerTexto(array_nombres_pilotos_player[GetPilotoContratado()]);
}
void DatosPilotos::SetNombrePilotoPlayer(const std::string& n) {
    ClavesCarrera::NombrePilotoPlayer.Escribir(n);
}
void DatosPilotos::ActualizarNombrePlayerActual() {
    nombre_player_actual = GetNombrePilotoPlayer();
}

std::string DatosPilotos::GetNombresPilotosIA(int indice) {
    std::string integrado = indice >= 0 && indice < numero_pilotos_ia ? array_nombres_pilotos_ia[indice] : "";
    return ClavesCarrera::NombrePilotoIA.LeerTexto(integrado, {indice});
}
void DatosPilotos::SetNombresPilotosIA(const std::string& n, int indice) {
    ClavesCarrera::NombrePilotoIA.Escribir(n, {indice});
}

std::string DatosPilotos::GetNombrePilotoPorNombreCoche(const std::string& tag) {
    std::string nombre = tag == "Player" ? array_nombres_pilotos_player[GetPilotoContratado()] : "";
    if (int n = IndicePilotoIA(tag); n >= 0) nombre = array_nombres_pilotos_ia[n];
    return nombre;
}

int DatosPilotos::GetIndiceIconoPlayer() {
    return ClavesCarrera::IndiceIconoPlayer.LeerEntero();
}
void DatosPilotos::SetIndiceIconoPlayer(int i) {
    ClavesCarrera::IndiceIconoPlayer.Escribir(i);
}

int DatosPilotos::GetExperienciaDisponiblePiloto(int indice_piloto) {
    return std::max(0, ClavesCarrera::ExperienciaDisponiblePiloto.LeerEntero({indice_piloto}));
}
void DatosPilotos::SetExperienciaDisponiblePiloto(int indice_piloto, int exp) {
    ClavesCarrera::ExperienciaDisponiblePiloto.Escribir(exp, {indice_piloto});
}

// A damaged skill reads as its nearest valid value (0-100): salaries and prices stay those of real skills.
int DatosPilotos::GetValorHabilidadPilotos(int indice_habilidad, int indice_piloto) {
    return std::clamp(ClavesCarrera::ValorHabilidadPiloto.LeerEntero({indice_habilidad, indice_piloto}), 0,
                      valor_habilidad_maximo);
}
void DatosPilotos::SetValorHabilidadPilotos(int indice_habilidad, int indice_piloto, int valor_habilidad) {
    ClavesCarrera::ValorHabilidadPiloto.Escribir(valor_habilidad, {indice_habilidad, indice_piloto});
}

bool DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(int indice_piloto) {
    for (int h = 0; h < numero_habilidades; ++h)
        if (GetValorHabilidadPilotos(h, indice_piloto) < valor_habilidad_maximo) return false;
    return true;
}

float DatosPilotos::GetHabilidadPilotoCarrera(int indice_habilidad, int indice_piloto) {
    return ClavesCarrera::HabilidadPiloto.LeerReal({indice_habilidad, indice_piloto});
}

int DatosPilotos::GetSueldoPiloto(int indice_piloto) {
    int base = PilotoValido(indice_piloto) ? array_sueldo_base_pilotos[indice_piloto] : 0;
    return std::max(0, EnteroSaturado::Acotar(base + 12 * SumaHabilidades(indice_piloto)));
}

int DatosPilotos::GetCosteContratacionPiloto(int indice_piloto) {
    int base = PilotoValido(indice_piloto) ? array_coste_base_contratacion_pilotos[indice_piloto] : 0;
    return std::max(0, EnteroSaturado::Acotar(base + 200 * SumaHabilidades(indice_piloto)));
}

bool DatosPilotos::EntrenarHabilidad(int indice_habilidad) {
    if (indice_habilidad < 0 || indice_habilidad >= numero_habilidades) return false;
    int p = GetPilotoContratado();
    int experiencia = GetExperienciaDisponiblePiloto(p);
    int valor = GetValorHabilidadPilotos(indice_habilidad, p);
    if (experiencia <= 0 || valor >= valor_habilidad_maximo) return false;
    SetValorHabilidadPilotos(indice_habilidad, p, valor + 1);
    SetExperienciaDisponiblePiloto(p, experiencia - 1);
    return true;
}

int DatosPilotos::ExperienciaPorCarrera(int posicion, bool abandono, int dificultad) {
    if (abandono) return 0;
    if (posicion == 0) return dificultad + 3;
    if (posicion == 1 || posicion == 2) return dificultad + 1;
    return 1;
}
