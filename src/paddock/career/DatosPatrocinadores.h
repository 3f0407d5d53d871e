#pragma once
#include <array>

// The six sponsor slots of the team and each slot's own catalogue of six sponsors. Slots 0-2 pay
// for every race; slots 3-5 pay a bonus when the player reaches the target place. When offers
// appear, and which, follows a cycle counter that advances with every championship race.
class DatosPatrocinadores {
public:
    DatosPatrocinadores() = delete;

    static constexpr int numero_slots = 6;
    static constexpr int numero_patrocinadores = 6;
    static constexpr int ciclo_patrocinadores_maximo = 120;
    // After a contract ends its slot waits 1 or 2 races before it offers again.
    static constexpr int espera_ofertas_minima = 1;
    static constexpr int espera_ofertas_maxima = 2;

    static constexpr int estado_vacio = 0;
    static constexpr int estado_ofertas = 1;
    static constexpr int estado_contratado = 2;

    static int GetEstadoSlot(int indice_slot);
    static void SetEstadoSlot(int indice_slot, int valor);
    static int GetContadorAparicionOfertasSlot(int indice_slot);
    static void SetContadorAparicionOfertasSlot(int indice_slot, int valor);
    static int GetExpiracionContratoSlot(int indice_slot);
    static void SetExpiracionContratoSlot(int indice_slot, int valor);
    // Sponsor 0-5 of the slot, -1 for none; any other stored value reads as -1.
    static int GetPatrocinadorActualSlot(int indice_slot);
    static void SetPatrocinadorActualSlot(int indice_slot, int indice_patrocinador);
    static int GetReseteoCicloPatrocinadores();
    static void SetReseteoCicloPatrocinadores(int v);

    // Catalogue look-ups; 0 for a slot or sponsor outside 0-5.
    static int GetAdelanto(int indice_slot, int indice_patrocinador);
    static int GetRecompensasEtapa(int indice_slot, int indice_patrocinador);
    static int GetObjetivosPatrocinadores(int indice_slot, int indice_patrocinador);
    static int GetRecompensasObjetivoCumplido(int indice_slot, int indice_patrocinador);
    static int GetTiempoExpiracionContratoPatrocinador(int indice_slot, int indice_patrocinador);

    static void ActualizarTemporizadoresSlots();
    static void ActualizarExpiracionContratosSlots();
    static void ResetearTiempoExpiracionContratoSlot(int indice_slot, int indice_patrocinador);
    static int ComprobarOfertasDisponibles();

    // Sponsor cycle step after a championship race not retired from: R + 1, back to 0 above 120.
    static void AvanzarCicloPatrocinadores();
    // Whether slot s can show offers now (offer counter 0 and R >= 3 s), and the first of the two
    // sponsors it offers (the second is that + 1); -1 when it cannot.
    static bool SlotPuedeMostrarOfertas(int indice_slot);
    static int PrimerPatrocinadorOfertado(int indice_slot);
    // Money a race earns from the sponsors under contract: per-race payments plus the bonuses whose
    // target place (1 = winner) the player reached. Nothing after a retirement; the results scene
    // still picks its expense band from the sums as if not retired, so it asks with false for that.
    static int DineroEtapaPatrocinadores(bool abandono);
    static int DineroObjetivoPatrocinadores(int posicion_player, bool abandono);
    // Signing offered sponsor k in the active slot: advance paid, contract set.
    static void FirmarPatrocinador(int indice_patrocinador);

    // Slot whose offers panel the player opened last.
    static inline int indice_slot_activo = 0;

private:
    using Fila = std::array<int, numero_patrocinadores>;
    using Tabla = std::array<const Fila*, numero_slots>;
    static int Consultar(const Tabla& tabla, int indice_slot, int indice_patrocinador);

    // Catalogue, one table per slot and sponsor 0-5.
    // Advance paid on signing.
    static constexpr Fila array_adelantos_patrocinadores_slot_0 = {4600, 5800, 6700, 7400, 6000, 6000};
    static constexpr Fila array_adelantos_patrocinadores_slot_1 = {5000, 4000, 6700, 6400, 6000, 8300};
    static constexpr Fila array_adelantos_patrocinadores_slot_2 = {5000, 6000, 8000, 5500, 7200, 6700};
    static constexpr Fila array_adelantos_patrocinadores_slot_3 = {5000, 10000, 8000, 7500, 6200, 5800};
    static constexpr Fila array_adelantos_patrocinadores_slot_4 = {6000, 8000, 10000, 6000, 8000, 7100};
    static constexpr Fila array_adelantos_patrocinadores_slot_5 = {5000, 5000, 7700, 7400, 8000, 9200};
    static constexpr Tabla tabla_adelantos = {
        &array_adelantos_patrocinadores_slot_0, &array_adelantos_patrocinadores_slot_1,
        &array_adelantos_patrocinadores_slot_2, &array_adelantos_patrocinadores_slot_3,
        &array_adelantos_patrocinadores_slot_4, &array_adelantos_patrocinadores_slot_5};
    // Payment per race.
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_0 = {6000, 4000, 7500,
                                                                           8000, 9700, 7000};
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_1 = {10000, 14000, 15500,
                                                                           12000, 8500,  7000};
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_2 = {10000, 7000,  8400,
                                                                           9000,  13500, 6000};
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_3 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_4 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_recompensas_etapa_patrocinadores_slot_5 = {0, 0, 0, 0, 0, 0};
    static constexpr Tabla tabla_recompensas_etapa = {
        &array_recompensas_etapa_patrocinadores_slot_0, &array_recompensas_etapa_patrocinadores_slot_1,
        &array_recompensas_etapa_patrocinadores_slot_2, &array_recompensas_etapa_patrocinadores_slot_3,
        &array_recompensas_etapa_patrocinadores_slot_4, &array_recompensas_etapa_patrocinadores_slot_5};
    // Target place (1 = winner), 0 = no target.
    static constexpr Fila array_objetivos_patrocinadores_slot_0 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_objetivos_patrocinadores_slot_1 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_objetivos_patrocinadores_slot_2 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_objetivos_patrocinadores_slot_3 = {3, 2, 2, 1, 2, 3};
    static constexpr Fila array_objetivos_patrocinadores_slot_4 = {1, 2, 3, 2, 3, 2};
    static constexpr Fila array_objetivos_patrocinadores_slot_5 = {2, 3, 2, 1, 2, 1};
    static constexpr Tabla tabla_objetivos = {
        &array_objetivos_patrocinadores_slot_0, &array_objetivos_patrocinadores_slot_1,
        &array_objetivos_patrocinadores_slot_2, &array_objetivos_patrocinadores_slot_3,
        &array_objetivos_patrocinadores_slot_4, &array_objetivos_patrocinadores_slot_5};
    // Bonus per race when the target is reached.
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_0 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_1 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_2 = {0, 0, 0, 0, 0, 0};
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_3 = {10000, 10000, 8000,
                                                                                       6000,  8000,  12000};
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_4 = {10000, 14000, 10000,
                                                                                       9000,  16000, 14000};
    static constexpr Fila array_recompensas_objetivo_cumplido_patrocinadores_slot_5 = {12000, 9000,  16000,
                                                                                       14000, 12000, 7000};
    static constexpr Tabla tabla_recompensas_objetivo_cumplido = {
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_0,
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_1,
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_2,
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_3,
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_4,
        &array_recompensas_objetivo_cumplido_patrocinadores_slot_5};
    // Contract length in races.
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_0 = {3, 4, 5, 6, 5, 8};
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_1 = {5, 6, 4, 8, 5, 4};
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_2 = {4, 6, 5, 8, 5, 8};
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_3 = {4, 3, 5, 4, 5, 4};
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_4 = {6, 4, 5, 8, 5, 8};
    static constexpr Fila array_tiempos_contratos_patrocinadores_slot_5 = {3, 3, 5, 4, 5, 5};
    static constexpr Tabla tabla_tiempos_contratos = {
        &array_tiempos_contratos_patrocinadores_slot_0, &array_tiempos_contratos_patrocinadores_slot_1,
        &array_tiempos_contratos_patrocinadores_slot_2, &array_tiempos_contratos_patrocinadores_slot_3,
        &array_tiempos_contratos_patrocinadores_slot_4, &array_tiempos_contratos_patrocinadores_slot_5};
};
