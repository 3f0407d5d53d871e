#include "achievements/GestionadorTrofeosConseguidos.h"

#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "platform/GameObject.h"

void GestionadorTrofeosConseguidos::Awake() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    for (engine::GameObject* trofeo : array_trofeos)
        if (trofeo) trofeo->SetActive(false);
}

void GestionadorTrofeosConseguidos::Start() {
    const int ganados = DatosEstadisticos::GetCampeonatosGanados(coche_seleccionado);
    for (std::size_t i = 0; i < array_trofeos.size(); ++i)
        if (array_trofeos[i] && static_cast<long long>(i) < ganados) array_trofeos[i]->SetActive(true);
}
