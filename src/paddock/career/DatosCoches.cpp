#include "career/DatosCoches.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "career/Claves.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

// Key stems of the unlocked counts, in the upgrade-screen order of categories.
constexpr std::string_view kMejorasDesbloqueadas[DatosCoches::numero_categorias_mejora] = {
    "MejorasAerodinamicaDesbloqueadaCoche", "MejorasMotorDesbloqueadaCoche",
    "MejorasNeumaticosDesbloqueadaCoche",   "MejorasSuspensionDesbloqueadaCoche",
    "MejorasTransmisionDesbloqueadaCoche",  "MejorasFrenosDesbloqueadaCoche",
    "MejorasGasolinaDesbloqueadaCoche",     "MejorasEscapeDesbloqueadaCoche"};

int LeerAjuste(std::string_view area, int indice_coche) {
    return std::clamp(Store().GetInt(Claves::Construir(area, indice_coche), 1), 0, 2);
}

int LeerDesbloqueadas(std::string_view stem, int indice_coche) {
    return Store().GetInt(Claves::Construir(stem, indice_coche));
}

void EscribirDesbloqueadas(std::string_view stem, int indice_coche, int valor) {
    Store().SetInt(Claves::Construir(stem, indice_coche), valor);
}
}  // namespace

int DatosCoches::GetCocheSeleccionado() {
    int coche = Store().GetInt("CocheSeleccionado", 0);
    return coche >= 0 && coche < numero_coches ? coche : 0;
}
void DatosCoches::SetCocheSeleccionado(int i) {
    Store().SetInt("CocheSeleccionado", i);
}

bool DatosCoches::GetCocheComprado(int indice_coche) {
    return Store().GetInt(Claves::Construir("CocheComprado_", indice_coche), 0) != 0;
}
void DatosCoches::SetCocheComprado(int indice_coche) {
    Store().SetInt(Claves::Construir("CocheComprado_", indice_coche), 1);
}

int DatosCoches::GetCosteDesbloqueoCoche(int indice_coche) {
    return indice_coche == 2 ? coste_desbloqueo_coche_2022 : 0;
}

int DatosCoches::GetTexturaCarroceriaSeleccionado(int indice_coche) {
    return std::max(0, Store().GetInt(Claves::Construir("TexturaCarroceriaPlayerCoche", indice_coche), 0));
}
void DatosCoches::SetTexturaCarroceriaSeleccionado(int indice, int indice_coche) {
    Store().SetInt(Claves::Construir("TexturaCarroceriaPlayerCoche", indice_coche), indice);
}

int DatosCoches::GetNivelMejoraCoche(int indice_coche, int indice_mejora) {
    return Store().GetInt(Claves::Construir("NivelMejora", indice_mejora, "Coche", indice_coche));
}
void DatosCoches::SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora) {
    Store().SetInt(Claves::Construir("NivelMejora", indice_mejora, "Coche", indice_coche), nivel_mejora);
}

int DatosCoches::GetCosteMejora(int /*indice_coche*/, int nivel_mejora) {
    if (nivel_mejora < 0 || nivel_mejora >= nivel_mejora_maximo) return 0;
    return array_coste_mejoras[nivel_mejora];
}

int DatosCoches::GetMejorasAerodinamicaDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[0], c);
}
int DatosCoches::GetMejorasMotorDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[1], c);
}
int DatosCoches::GetMejorasNeumaticosDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[2], c);
}
int DatosCoches::GetMejorasSuspensionDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[3], c);
}
int DatosCoches::GetMejorasTransmisionDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[4], c);
}
int DatosCoches::GetMejorasFrenosDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[5], c);
}
int DatosCoches::GetMejorasGasolinaDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[6], c);
}
int DatosCoches::GetMejorasEscapeDesbloqueadas(int c) {
    return LeerDesbloqueadas(kMejorasDesbloqueadas[7], c);
}
void DatosCoches::SetMejorasAerodinamicaDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[0], c, v);
}
void DatosCoches::SetMejorasMotorDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[1], c, v);
}
void DatosCoches::SetMejorasNeumaticosDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[2], c, v);
}
void DatosCoches::SetMejorasSuspensionDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[3], c, v);
}
void DatosCoches::SetMejorasTransmisionDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[4], c, v);
}
void DatosCoches::SetMejorasFrenosDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[5], c, v);
}
void DatosCoches::SetMejorasGasolinaDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[6], c, v);
}
void DatosCoches::SetMejorasEscapeDesbloqueadas(int c, int v) {
    EscribirDesbloqueadas(kMejorasDesbloqueadas[7], c, v);
}

int DatosCoches::GetMejorasDesbloqueadas(int indice_coche, int indice_mejora) {
    if (indice_mejora < 0 || indice_mejora >= numero_categorias_mejora) return 0;
    return LeerDesbloqueadas(kMejorasDesbloqueadas[indice_mejora], indice_coche);
}

void DatosCoches::SetMejorasDesbloqueadas(int indice_coche, int indice_mejora, int valor) {
    if (indice_mejora < 0 || indice_mejora >= numero_categorias_mejora) return;
    EscribirDesbloqueadas(kMejorasDesbloqueadas[indice_mejora], indice_coche, valor);
}

int DatosCoches::CalcularMejorasTotalesDesbloqueadas(int indice_coche) {
    std::int64_t total = 0;
    for (int m = 0; m < numero_categorias_mejora; ++m) total += GetMejorasDesbloqueadas(indice_coche, m);
    return EnteroSaturado::Acotar(total);
}

bool DatosCoches::PuedeComprarMejora(int indice_coche, int indice_mejora) {
    if (indice_mejora < 0 || indice_mejora >= numero_categorias_mejora) return false;
    int precio = GetCosteMejora(indice_coche, GetNivelMejoraCoche(indice_coche, indice_mejora));
    return DatosGenerales::GetDinero() >= precio &&
           GetMejorasDesbloqueadas(indice_coche, indice_mejora) <= nivel_mejora_maximo - 1;
}

bool DatosCoches::ComprarMejora(int indice_coche, int indice_mejora) {
    if (!PuedeComprarMejora(indice_coche, indice_mejora)) return false;
    int nivel = GetNivelMejoraCoche(indice_coche, indice_mejora);
    DatosGenerales::SetDinero(DatosGenerales::GetDinero() - GetCosteMejora(indice_coche, nivel));
    SetNivelMejoraCoche(indice_coche, indice_mejora, EnteroSaturado::Sumar(nivel, 1));
    SetMejorasDesbloqueadas(indice_coche, indice_mejora,
                            GetMejorasDesbloqueadas(indice_coche, indice_mejora) + 1);
    return true;
}

int DatosCoches::GetAjustesMotorGuardado(int indice_coche) {
    return LeerAjuste("AjustesMotorCoche", indice_coche);
}
int DatosCoches::GetAjustesTransmisionGuardado(int indice_coche) {
    return LeerAjuste("AjustesTransmisionCoche", indice_coche);
}
int DatosCoches::GetAjustesSuspensionGuardado(int indice_coche) {
    return LeerAjuste("AjustesSuspensionCoche", indice_coche);
}
int DatosCoches::GetAjustesAerodinamicaGuardado(int indice_coche) {
    return LeerAjuste("AjustesAerodinamicaCoche", indice_coche);
}
void DatosCoches::SetAjustesMotorGuardado(int choice, int indice_coche) {
    Store().SetInt(Claves::Construir("AjustesMotorCoche", indice_coche), choice);
}
void DatosCoches::SetAjustesTransmisionGuardado(int choice, int indice_coche) {
    Store().SetInt(Claves::Construir("AjustesTransmisionCoche", indice_coche), choice);
}
void DatosCoches::SetAjustesSuspensionGuardado(int choice, int indice_coche) {
    Store().SetInt(Claves::Construir("AjustesSuspensionCoche", indice_coche), choice);
}
void DatosCoches::SetAjustesAerodinamicaGuardado(int choice, int indice_coche) {
    Store().SetInt(Claves::Construir("AjustesAerodinamicaCoche", indice_coche), choice);
}

int DatosCoches::GetEstadoMantenimiento(int i, int indice_coche) {
    return Store().GetInt(Claves::Construir("Mantenimiento_", i, "Coche", indice_coche),
                          estado_mantenimiento_perfecto);
}
void DatosCoches::SetEstadoMantenimiento(int i, int valor, int indice_coche) {
    Store().SetInt(Claves::Construir("Mantenimiento_", i, "Coche", indice_coche), valor);
}

int DatosCoches::GetCosteReparacionCoche(int indice_coche) {
    return std::max(coste_reparacion_minimo,
                    EnteroSaturado::Multiplicar(coste_reparacion_por_mejora,
                                                CalcularMejorasTotalesDesbloqueadas(indice_coche)));
}

float DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche() {
    int coche = GetCocheSeleccionado();
    std::int64_t suma = 0;  // wide: stored conditions are not bounded
    for (int i = 0; i < numero_elementos_mantenimiento; ++i) suma += GetEstadoMantenimiento(i, coche);
    return static_cast<float>(numero_elementos_mantenimiento * estado_mantenimiento_perfecto - suma) *
           0.083333336f;
}

float DatosCoches::ModificadoresParametrosCoche(int parametro, int coche) {
    if (parametro < 0 || parametro >= static_cast<int>(matriz_parametros_coches.size())) return 0.0f;
    if (coche < 0 || coche >= numero_coches) return 0.0f;
    return matriz_parametros_coches[parametro][coche];
}
