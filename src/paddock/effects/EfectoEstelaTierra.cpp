#include "effects/EfectoEstelaTierra.h"

#include "platform/GameObject.h"

void EfectoEstelaTierra::Start() {
    if (particulas_estela_tierra) particulas_estela_tierra->SetActive(false);
    if (particulas_laterales) particulas_laterales->SetActive(false);
    SetEnabled(false);
}
