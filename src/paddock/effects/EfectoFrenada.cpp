#include "effects/EfectoFrenada.h"

#include "platform/Engine.h"
#include "race/Coche.h"

void EfectoFrenada::Start() {
    if (!script_coche) script_coche = GetComponent<Coche>();
}

void EfectoFrenada::Update() {
    if (particulas_frenada_activadas && corrutina_reestablecer_particulas_frenada.Esperar(1.5f)) {
        particulas_frenada_activadas = false;
        if (particulas_frenada) particulas_frenada->SetActive(false);
    }
    // A car in an incident is not braking, whatever it was doing when it was hit.
    if (!script_coche || !script_coche->frenando || script_coche->colisionando ||
        particulas_frenada_activadas)
        return;
    particulas_frenada_activadas = true;
    // Looks only: the cosmetic stream keeps the race itself independent of it.
    if (engine::Engine::Get().cosmeticRandom().Int(0, 4) == 0 && particulas_frenada)
        particulas_frenada->SetActive(true);
}
