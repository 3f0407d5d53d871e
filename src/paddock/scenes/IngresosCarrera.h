#pragma once

// The income items of one championship race: sponsors' payments per race, sponsors' objective
// bonuses and the prize for the finishing place.
struct IngresosCarrera {
    int etapa_completada = 0;
    int objetivo_patrocinador = 0;
    int etapa_por_posicion = 0;

    int Bruto() const;
};
