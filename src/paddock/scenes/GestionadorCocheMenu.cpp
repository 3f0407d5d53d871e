#include "scenes/GestionadorCocheMenu.h"

#include "career/DatosCoches.h"

void GestionadorCocheMenu::Awake() {
    SetCambiarCoche(DatosCoches::GetCocheSeleccionado());
}

void GestionadorCocheMenu::SetCambiarCoche(int i) {
    engine::GameObject* elegido = i == 0 ? coche_0 : i == 1 ? coche_1 : coche_2;
    for (engine::GameObject* coche : {coche_0, coche_1, coche_2})
        if (coche) coche->SetActive(coche == elegido);
}
