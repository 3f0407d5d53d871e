#include "achievements/GestionadorTrofeosCampeonatoGanado.h"

#include "career/DatosGenerales.h"
#include "platform/GameObject.h"

void GestionadorTrofeosCampeonatoGanado::Start() {
    if (trofeo && DatosGenerales::campeonato_ganado) trofeo->SetActive(true);
}
