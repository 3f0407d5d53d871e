/*
 * Checks the sponsor slots: when a slot has an offer, how its timers run, what signing does and
 * what a race pays. A slot is empty (state 0), offering (1) or under contract (2), and its state
 * decides which timer moves and whether it counts as an available offer. A cycle counter shared by
 * the slots decides which sponsor is offered first. Signing acts on the active slot, a
 * process-wide index that must be set beforehand.
 */
#include <gtest/gtest.h>

#include "CareerStoreFixture.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"

class DatosPatrocinadoresTest : public CareerStoreFixture {
protected:
    void TearDown() override {
        // The index is not part of the store, so it has to be put back by hand.
        DatosPatrocinadores::indice_slot_activo = 0;
        CareerStoreFixture::TearDown();
    }
};

TEST_F(DatosPatrocinadoresTest, OffersDependOnHowFarTheCycleIsPastTheSlot) {
    struct Case {
        int ciclo, slot, primero;
    };
    // Slot s is due from cycle 3 * s on, and -1 means not yet due. The first sponsor then follows
    // from the distance d = R - 3 * s: d = 20 still gives 0, 21 gives 1, 41 and 80 give 2, 81
    // gives 3 and 101 gives 4. For slot 5 at R = 116, d = 116 - 15 = 101, hence 4.
    const Case cases[] = {
        {0, 0, 0},   {2, 1, -1},  {3, 1, 0},   {23, 1, 0},  {24, 1, 1},  {44, 1, 2},
        {83, 1, 2},  {84, 1, 3},  {103, 1, 3}, {104, 1, 4}, {14, 5, -1}, {15, 5, 0},
        {120, 5, 4}, {115, 5, 3}, {116, 5, 4}, {120, 0, 4}, {21, 0, 1},  {20, 0, 0},
    };
    for (const auto& c : cases) {
        DatosPatrocinadores::SetReseteoCicloPatrocinadores(c.ciclo);
        EXPECT_EQ(DatosPatrocinadores::PrimerPatrocinadorOfertado(c.slot), c.primero)
            << "R=" << c.ciclo << " slot " << c.slot;
    }
    // The distance is 50 - 6 = 44, which would bring an offer; only the counter holds it back.
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(50);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(2, 1);
    EXPECT_EQ(DatosPatrocinadores::PrimerPatrocinadorOfertado(2), -1) << "counter still running";
}

TEST_F(DatosPatrocinadoresTest, AvailableOffersCountEmptyOrOfferingSlotsThatAreDue) {
    // New career: slot 0 under contract, R = 0 only reaches slot 0.
    EXPECT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 0);
    // Slot 3 is not due before 9.
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(7);  // slots 1 and 2 are due
    EXPECT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 2);
    // A slot already offering still counts, while slot 2 drops out because its counter is running,
    // so one is left.
    DatosPatrocinadores::SetEstadoSlot(1, 1);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(2, 2);
    EXPECT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 1);
    DatosPatrocinadores::SetEstadoSlot(1, 2);
    EXPECT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 0);
}

TEST_F(DatosPatrocinadoresTest, TimersRunDownOnlyInTheirState) {
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(1, 2);  // empty slot: counts down
    DatosPatrocinadores::SetEstadoSlot(2, 1);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(2, 2);  // offering: stays
    DatosPatrocinadores::SetEstadoSlot(3, 2);
    DatosPatrocinadores::SetExpiracionContratoSlot(3, 1);
    DatosPatrocinadores::SetExpiracionContratoSlot(4, 5);  // empty slot: expiry stays
    // Three rounds are more than the timers of slots 1 and 3 need, which shows that they stop at 0
    // instead of going negative.
    for (int carrera = 0; carrera < 3; ++carrera) {
        DatosPatrocinadores::ActualizarTemporizadoresSlots();
        DatosPatrocinadores::ActualizarExpiracionContratosSlots();
    }
    EXPECT_EQ(DatosPatrocinadores::GetContadorAparicionOfertasSlot(1), 0);
    EXPECT_EQ(DatosPatrocinadores::GetContadorAparicionOfertasSlot(2), 2);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 0) << "the starting contract runs out";
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(3), 0);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(4), 5);
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(0), 0)
        << "an expired sponsor stays until the screen opens";
}

TEST_F(DatosPatrocinadoresTest, ContractLengthIsResetOnlyWhenExpired) {
    DatosPatrocinadores::SetExpiracionContratoSlot(4, 0);
    DatosPatrocinadores::ResetearTiempoExpiracionContratoSlot(4, 3);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(4), 8);
    // The contract now has 8 races left, so this call must not touch it.
    DatosPatrocinadores::ResetearTiempoExpiracionContratoSlot(4, 1);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(4), 8);
}

TEST_F(DatosPatrocinadoresTest, TheCycleWrapsAfter120) {
    DatosPatrocinadores::SetReseteoCicloPatrocinadores(119);
    DatosPatrocinadores::AvanzarCicloPatrocinadores();
    EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 120);
    // 120 is itself a valid value, so the cycle returns to 0 only on the step after it.
    DatosPatrocinadores::AvanzarCicloPatrocinadores();
    EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 0);
    // At cycle 0, slot 5 is 15 steps short of being due.
    EXPECT_EQ(DatosPatrocinadores::PrimerPatrocinadorOfertado(5), -1);
}

TEST_F(DatosPatrocinadoresTest, RaceIncomeFromPaymentsAndReachedTargets) {
    // Slot 0: sponsor 0 (6000 a race). Slot 4: sponsor 0 (target 1st, 10000). Slot 5: sponsor 1 (target 3rd,
    // 9000).
    DatosPatrocinadores::SetPatrocinadorActualSlot(4, 0);
    DatosPatrocinadores::SetPatrocinadorActualSlot(5, 1);
    struct Case {
        int posicion;
        bool abandono;
        int etapa, objetivo;
    };
    // Positions count from 0. The winner meets both targets, 10000 + 9000 = 19000; position 2 is
    // third and meets only the second one. The race payment does not depend on the position, but a
    // retirement loses both kinds of income.
    const Case cases[] = {
        {0, false, 6000, 19000}, {2, false, 6000, 9000}, {3, false, 6000, 0}, {19, true, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DatosPatrocinadores::DineroEtapaPatrocinadores(c.abandono), c.etapa) << c.posicion;
        EXPECT_EQ(DatosPatrocinadores::DineroObjetivoPatrocinadores(c.posicion, c.abandono), c.objetivo)
            << c.posicion;
    }
}

TEST_F(DatosPatrocinadoresTest, SigningPaysTheAdvanceAndStartsTheContract) {
    DatosGenerales::SetDinero(100);
    // FirmarPatrocinador takes only the sponsor, so the slot must be chosen first. The advance of
    // 10000 is added to the 100 already there.
    DatosPatrocinadores::indice_slot_activo = 3;
    DatosPatrocinadores::FirmarPatrocinador(1);
    EXPECT_EQ(DatosGenerales::GetDinero(), 10100);
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(3), 1);
    EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(3), 2);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(3), 3);
}

TEST_F(DatosPatrocinadoresTest, CatalogueLookupsAndUnknownSponsors) {
    EXPECT_EQ(DatosPatrocinadores::GetAdelanto(2, 4), 7200);
    EXPECT_EQ(DatosPatrocinadores::GetRecompensasEtapa(1, 2), 15500);
    // A kind of income that a slot does not carry reads as 0: slot 3 has no race payment, and slot
    // 0 below has no target.
    EXPECT_EQ(DatosPatrocinadores::GetRecompensasEtapa(3, 2), 0);
    EXPECT_EQ(DatosPatrocinadores::GetObjetivosPatrocinadores(5, 3), 1);
    EXPECT_EQ(DatosPatrocinadores::GetObjetivosPatrocinadores(0, 3), 0);
    EXPECT_EQ(DatosPatrocinadores::GetRecompensasObjetivoCumplido(4, 4), 16000);
    EXPECT_EQ(DatosPatrocinadores::GetTiempoExpiracionContratoPatrocinador(0, 5), 8);
    // A slot or sponsor outside the catalogue gives 0 instead of reading past the table.
    EXPECT_EQ(DatosPatrocinadores::GetAdelanto(6, 0), 0);
    EXPECT_EQ(DatosPatrocinadores::GetAdelanto(0, -1), 0);
    // A stored sponsor index outside the catalogue means no sponsor, so it neither pays nor crashes.
    DatosPatrocinadores::SetPatrocinadorActualSlot(0, 9);
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(0), -1);
    EXPECT_EQ(DatosPatrocinadores::DineroEtapaPatrocinadores(false), 0);
}
