#include "career/DatosCoches.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"
#include "career/EnteroSaturado.h"

namespace {
// Keys of the unlocked counts, in the upgrade-screen order of categories.
constexpr const ClaveGuardada* kMejorasDesbloqueadas[DatosCoches::numero_categorias_mejora] = {
    &ClavesCarrera::MejorasAerodinamicaDesbloqueadaCoche, &ClavesCarrera::MejorasMotorDesbloqueadaCoche,
    &ClavesCarrera::MejorasNeumaticosDesbloqueadaCoche,   &ClavesCarrera::MejorasSuspensionDesbloqueadaCoche,
    &ClavesCarrera::MejorasTransmisionDesbloqueadaCoche,  &ClavesCarrera::MejorasFrenosDesbloqueadaCoche,
    &ClavesCarrera::MejorasGasolinaDesbloqueadaCoche,     &ClavesCarrera::MejorasEscapeDesbloqueadaCoche};

int LeerAjuste(const ClaveGuardada& area, int indice_coche) {
    return std::clamp(area.LeerEntero({indice_coche}), 0, 2);
}

// A damaged count reads as its nearest valid one (0-12), so no price or bonus is built on nonsense.
int LeerDesbloqueadas(const ClaveGuardada* clave, int indice_coche) {
    return std::clamp(clave->LeerEntero({indice_coche}), 0, DatosCoches::nivel_mejora_maximo);
}

void EscribirDesbloqueadas(const ClaveGuardada* clave, int indice_coche, int valor) {
    clave->Escribir(valor, {indice_coche});
}
}  // namespace

int DatosCoches::GetCocheSeleccionado() {
    int coche = ClavesCarrera::CocheSeleccionado.LeerEntero();
    return coche >= 0 && coche < numero_coches ? coche : 0;
}
void DatosCoches::SetCocheSeleccionado(int i) {
    ClavesCarrera::CocheSeleccionado.Escribir(i);
}

bool DatosCoches::GetCocheComprado(int indice_coche) {
    return ClavesCarrera::CocheComprado.LeerEntero({indice_coche}) != 0;
}
void DatosCoches::SetCocheComprado(int indice_coche) {
    ClavesCarrera::CocheComprado.Escribir(1, {indice_coche});
}

int DatosCoches::GetCosteDesbloqueoCoche(int indice_coche) {
    return indice_coche == 2 ? coste_desbloqueo_coche_2022 : 0;
}

int DatosCoches::GetTexturaCarroceriaSeleccionado(int indice_coche) {
    return std::max(0, ClavesCarrera::TexturaCarroceriaPlayerCoche.LeerEntero({indice_coche}));
}
void DatosCoches::SetTexturaCarroceriaSeleccionado(int indice, int indice_coche) {
    ClavesCarrera::TexturaCarroceriaPlayerCoche.Escribir(indice, {indice_coche});
}

int DatosCoches::GetNivelMejoraCoche(int indice_coche, int indice_mejora) {
    return std::clamp(ClavesCarrera::NivelMejoraCoche.LeerEntero({indice_mejora, indice_coche}), 0,
                      nivel_mejora_maximo);
}
void DatosCoches::SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora) {
    ClavesCarrera::NivelMejoraCoche.Escribir(nivel_mejora, {indice_mejora, indice_coche});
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
    // A level at the top (12, or a damaged one read so) has nothing left to sell, whatever the count says.
    int nivel = GetNivelMejoraCoche(indice_coche, indice_mejora);
    int precio = GetCosteMejora(indice_coche, nivel);
    return nivel < nivel_mejora_maximo && DatosGenerales::GetDinero() >= precio &&
           GetMejorasDesbloqueadas(indice_coche, indice_mejora) <= nivel_mejora_maximo - 1;
}

bool DatosCoches::ComprarMejora(int indice_coche, int indice_mejora) {
    if (!PuedeComprarMejora(indice_coche, indice_mejora)) return false;
    int nivel = GetNivelMejoraCoche(indice_coche, indice_mejora);
    DatosGenerales::SetDinero(
        EnteroSaturado::Sumar(DatosGenerales::GetDinero(), -GetCosteMejora(indice_coche, nivel)));
    SetNivelMejoraCoche(indice_coche, indice_mejora, EnteroSaturado::Sumar(nivel, 1));
    SetMejorasDesbloqueadas(indice_coche, indice_mejora,
                            GetMejorasDesbloqueadas(indice_coche, indice_mejora) + 1);
    return true;
}

int DatosCoches::GetAjustesMotorGuardado(int indice_coche) {
    return LeerAjuste(ClavesCarrera::AjustesMotorCoche, indice_coche);
}
int DatosCoches::GetAjustesTransmisionGuardado(int indice_coche) {
    return LeerAjuste(ClavesCarrera::AjustesTransmisionCoche, indice_coche);
}
int DatosCoches::GetAjustesSuspensionGuardado(int indice_coche) {
    return LeerAjuste(ClavesCarrera::AjustesSuspensionCoche, indice_coche);
}
int DatosCoches::GetAjustesAerodinamicaGuardado(int indice_coche) {
    return LeerAjuste(ClavesCarrera::AjustesAerodinamicaCoche, indice_coche);
}
void DatosCoches::SetAjustesMotorGuardado(int choice, int indice_coche) {
    ClavesCarrera::AjustesMotorCoche.Escribir(choice, {indice_coche});
}
void DatosCoches::SetAjustesTransmisionGuardado(int choice, int indice_coche) {
    ClavesCarrera::AjustesTransmisionCoche.Escribir(choice, {indice_coche});
}
void DatosCoches::SetAjustesSuspensionGuardado(int choice, int indice_coche) {
    ClavesCarrera::AjustesSuspensionCoche.Escribir(choice, {indice_coche});
}
void DatosCoches::SetAjustesAerodinamicaGuardado(int choice, int indice_coche) {
    ClavesCarrera::AjustesAerodinamicaCoche.Escribir(choice, {indice_coche});
}

int DatosCoches::GetEstadoMantenimiento(int i, int indice_coche) {
    return std::clamp(ClavesCarrera::MantenimientoCoche.LeerEntero({i, indice_coche}), 0,
                      estado_mantenimiento_perfecto);
}
void DatosCoches::SetEstadoMantenimiento(int i, int valor, int indice_coche) {
    ClavesCarrera::MantenimientoCoche.Escribir(valor, {i, indice_coche});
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
    return static_cast<float>(std::int64_t{numero_elementos_mantenimiento} * estado_mantenimiento_perfecto -
                              suma) *
           0.083333336f;
}

float DatosCoches::ModificadoresParametrosCoche(int parametro, int coche) {
    if (parametro < 0 || parametro >= static_cast<int>(matriz_parametros_coches.size())) return 0.0f;
    if (coche < 0 || coche >= numero_coches) return 0.0f;
    return matriz_parametros_coches[parametro][coche];
}
