#include "race/AjustesCoche.h"

#include <algorithm>

#include "career/DatosCoches.h"

namespace {
constexpr int kAjusteMinimo = 0;
constexpr int kAjusteMaximo = 2;

bool AjusteValido(int i) {
    return i >= kAjusteMinimo && i <= kAjusteMaximo;
}
// A stored choice outside the three sets would index past the setup tables: take the nearest set,
// as the car data reads it.
int AjusteGuardado(int i) {
    return std::clamp(i, kAjusteMinimo, kAjusteMaximo);
}
}  // namespace

void AjustesCoche::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    EstablecerConfiguracionGuardada(coche_seleccionado);
}

void AjustesCoche::EstablecerConfiguracionGuardada(int /*coche*/) {
    indice_ajustes_motor = AjusteGuardado(DatosCoches::GetAjustesMotorGuardado(coche_seleccionado));
    indice_ajustes_transmision =
        AjusteGuardado(DatosCoches::GetAjustesTransmisionGuardado(coche_seleccionado));
    indice_ajustes_suspension = AjusteGuardado(DatosCoches::GetAjustesSuspensionGuardado(coche_seleccionado));
    indice_ajustes_aerodinamica =
        AjusteGuardado(DatosCoches::GetAjustesAerodinamicaGuardado(coche_seleccionado));
}

void AjustesCoche::SetAjustesMotor(int i) {
    if (!AjusteValido(i)) return;
    indice_ajustes_motor = i;
    DatosCoches::SetAjustesMotorGuardado(i, coche_seleccionado);
}

void AjustesCoche::SetAjustesTransmision(int i) {
    if (!AjusteValido(i)) return;
    indice_ajustes_transmision = i;
    DatosCoches::SetAjustesTransmisionGuardado(i, coche_seleccionado);
}

void AjustesCoche::SetAjustesSuspension(int i) {
    if (!AjusteValido(i)) return;
    indice_ajustes_suspension = i;
    DatosCoches::SetAjustesSuspensionGuardado(i, coche_seleccionado);
}

void AjustesCoche::SetAjustesAerodinamica(int i) {
    if (!AjusteValido(i)) return;
    indice_ajustes_aerodinamica = i;
    DatosCoches::SetAjustesAerodinamicaGuardado(i, coche_seleccionado);
}
