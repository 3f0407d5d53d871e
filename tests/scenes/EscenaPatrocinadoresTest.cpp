#include <gtest/gtest.h>

#include <string>

#include "MenuPrueba.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "scenes/GestionadorSlotPatrocinadores.h"

namespace {

using D = DatosPatrocinadores;
const std::string kPanel = "CanvasMenu/GUIEscena/Panel/";
const std::string kOfertas = "CanvasMenu/PanelOfertas/Panel/";

std::string Slot(int s) {
    return kPanel + "Slot_" + std::to_string(s) + "/";
}

class EscenaPatrocinadoresTest : public ::testing::Test {
protected:
    void SetUp() override { p.Catalogo(); }
    void Abrir() { p.Cargar("EscenaPatrocinadores"); }
    std::string Texto(const std::string& ruta) { return p.automatizacion().TextAt(ruta); }
    bool Visible(const std::string& ruta) { return p.motor().Find(ruta) != nullptr; }
    // What the result scene does to the sponsors after a championship race not retired from.
    static void Carrera() {
        D::ActualizarTemporizadoresSlots();
        D::ActualizarExpiracionContratosSlots();
        D::AvanzarCicloPatrocinadores();
    }
    MenuPrueba p;
};

// A new career's contract runs out, the slot empties for one or two races, then offers the lowest
// band; signing pays the advance at once and starts the new contract, and that one runs out too.
TEST_F(EscenaPatrocinadoresTest, ASlotGoesThroughAWholeOfferSignAndExpireCycle) {
    Abrir();
    EXPECT_TRUE(Visible(Slot(0) + "Contratado"));
    EXPECT_EQ(Texto(Slot(0) + "Contratado/ExpiracionContrato"), "Expira en: 3 carreras");
    for (int s = 1; s < 6; ++s) EXPECT_TRUE(Visible(Slot(s) + "Vacio")) << s;

    for (int i = 0; i < 3; ++i) Carrera();
    EXPECT_EQ(D::GetExpiracionContratoSlot(0), 0);
    EXPECT_EQ(D::GetEstadoSlot(0), D::estado_contratado) << "ended only when the scene opens";
    Abrir();
    EXPECT_EQ(D::GetEstadoSlot(0), D::estado_vacio);
    EXPECT_EQ(D::GetPatrocinadorActualSlot(0), -1);
    const int espera = D::GetContadorAparicionOfertasSlot(0);
    EXPECT_TRUE(espera == 1 || espera == 2) << espera;
    EXPECT_TRUE(Visible(Slot(0) + "Vacio"));
    EXPECT_TRUE(Visible(Slot(1) + "Ofertas")) << "cycle 3 reaches slot 1";
    EXPECT_EQ(D::GetEstadoSlot(1), D::estado_ofertas);

    for (int i = 0; i < espera; ++i) Carrera();
    Abrir();
    ASSERT_TRUE(p.Pulsar(Slot(0) + "Ofertas/BotonVerOfertas"));
    EXPECT_EQ(Texto(kOfertas + "Titulo"), "Patrocinador por carrera");
    EXPECT_EQ(Texto(kOfertas + "Oferta_1/Valor_0"), "5,800") << "sponsor 1's advance";
    EXPECT_EQ(Texto(kOfertas + "Oferta_1/DuracionContrato"), "Duración del contrato: 4 carreras");
    DatosGenerales::SetDinero(1000);
    ASSERT_TRUE(p.Pulsar(kOfertas + "Oferta_1/BotonContratar_1"));
    EXPECT_EQ(DatosGenerales::GetDinero(), 6800);
    EXPECT_EQ(D::GetPatrocinadorActualSlot(0), 1);
    EXPECT_EQ(D::GetEstadoSlot(0), D::estado_contratado);
    EXPECT_EQ(D::GetExpiracionContratoSlot(0), 4);
    EXPECT_FALSE(Visible("CanvasMenu/PanelOfertas"));
    EXPECT_EQ(Texto(Slot(0) + "Contratado/ExpiracionContrato"), "Expira en: 4 carreras");
    EXPECT_EQ(Texto(Slot(0) + "Contratado/Valor_1"), "4,000");

    for (int i = 0; i < 4; ++i) Carrera();
    Abrir();
    EXPECT_EQ(D::GetEstadoSlot(0), D::estado_vacio);
    EXPECT_TRUE(Visible(Slot(0) + "Vacio"));
}

// The band of offers by how far the cycle is past the slot's start; objective slots print their
// target and bonus. One engine at a time: each case runs a game of its own, outside the fixture.
TEST(EscenaPatrocinadores, TheCycleChoosesTheOffersAndTheirFiguresFollowTheSlotTable) {
    struct Caso {
        int ciclo, slot;
        const char* adelanto_0;
        const char* adelanto_1;
    };
    // Slot 1 at 101 is not above 103: sponsors 3 and 4. Slot 0 at 101: 4 and 5. Slot 4 at 12: 0 and 1.
    for (Caso c : {Caso{101, 0, "6,000", "6,000"}, Caso{101, 1, "6,400", "6,000"},
                   Caso{24, 1, "4,000", "6,700"}, Caso{12, 4, "6,000", "8,000"}}) {
        MenuPrueba q;
        q.Catalogo();
        D::SetEstadoSlot(0, D::estado_vacio);
        D::SetReseteoCicloPatrocinadores(c.ciclo);
        q.Cargar("EscenaPatrocinadores");
        ASSERT_TRUE(q.Pulsar(Slot(c.slot) + "Ofertas/BotonVerOfertas")) << c.ciclo << " slot " << c.slot;
        EXPECT_EQ(q.automatizacion().TextAt(kOfertas + "Oferta_0/Valor_0"), c.adelanto_0) << c.ciclo;
        EXPECT_EQ(q.automatizacion().TextAt(kOfertas + "Oferta_1/Valor_0"), c.adelanto_1) << c.ciclo;
        if (c.slot == 4) {
            EXPECT_EQ(q.automatizacion().TextAt(kOfertas + "Oferta_0/Valor_1"), "----");
            EXPECT_EQ(q.automatizacion().TextAt(kOfertas + "Oferta_0/Valor_2"), "1º o superior");
            EXPECT_EQ(q.automatizacion().TextAt(kOfertas + "Oferta_0/Valor_3"), "10,000");
        }
    }
}

// Offers left waiting when the cycle wraps past 120 are gone until the cycle comes round again:
// the slot shows empty and nothing can be signed from it.
TEST_F(EscenaPatrocinadoresTest, AfterTheCycleWrapsAWaitingSlotOffersNothingUntilItsBandReturns) {
    D::SetReseteoCicloPatrocinadores(120);
    Abrir();
    EXPECT_EQ(D::GetEstadoSlot(5), D::estado_ofertas);
    Carrera();
    EXPECT_EQ(D::GetReseteoCicloPatrocinadores(), 0);
    const int dinero = DatosGenerales::GetDinero();
    Abrir();
    EXPECT_TRUE(Visible(Slot(5) + "Vacio"));
    EXPECT_FALSE(p.Pulsar(Slot(5) + "Ofertas/BotonVerOfertas"));
    EXPECT_EQ(DatosGenerales::GetDinero(), dinero);
    EXPECT_TRUE(Visible(Slot(0) + "Contratado"));
}

// A contract that ends makes its slot wait 1 or 2 races, with equal chance, before it offers
// again. Over 600 ends drawn from one fixed seed stream each wait comes 300 times expected (a
// standard deviation near 12); each within [250, 350] and no other wait at all.
TEST(EsperaTrasContrato, AnEndedContractWaitsOneOrTwoRacesWithEqualChance) {
    MenuPrueba p(11);
    GestionadorSlotPatrocinadores* slot = nullptr;
    p.Escena("s", [&slot](engine::Engine& e) {
        slot = e.CreateObject("Slot")->AddComponent<GestionadorSlotPatrocinadores>();
    });
    p.Cargar("s");
    int esperas[3] = {0, 0, 0};
    for (int k = 0; k < 600; ++k) {
        D::SetEstadoSlot(0, D::estado_contratado);
        D::SetPatrocinadorActualSlot(0, 2);
        D::SetExpiracionContratoSlot(0, 0);
        D::SetContadorAparicionOfertasSlot(0, 7);  // anything the end must overwrite
        slot->ComprobarFinContrato();
        ASSERT_EQ(D::GetEstadoSlot(0), D::estado_vacio);
        // Read raw: the data class would clamp a wrong wait into the valid range.
        const int espera = engine::PreferenceStore::Current().GetInt("ContadorSlot_0", -1);
        ASSERT_TRUE(espera == 1 || espera == 2) << espera;
        ++esperas[espera];
    }
    EXPECT_GE(esperas[1], 250);
    EXPECT_LE(esperas[1], 350);
    EXPECT_GE(esperas[2], 250);
    EXPECT_LE(esperas[2], 350);
}

}  // namespace
