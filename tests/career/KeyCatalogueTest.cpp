#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "CareerStoreFixture.h"
#include "career/CatalogoClaves.h"
#include "career/DatosCoches.h"
#include "career/DatosEstadisticos.h"
#include "career/DatosGenerales.h"
#include "career/DatosPatrocinadores.h"
#include "career/DatosPilotos.h"

using engine::PreferenceEntry;
using engine::PreferenceValue;

class KeyCatalogue : public CareerStoreFixture {};

TEST_F(KeyCatalogue, AnEmptyStoreReadsAsTheStartingCareer) {
    EXPECT_EQ(DatosGenerales::GetDinero(), 50000);
    EXPECT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 8.0f);
    EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 0);
    EXPECT_EQ(DatosGenerales::GetDificultad(), 0);
    EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 0);
    EXPECT_FALSE(DatosGenerales::GetIdiomaEstablecido());
    EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 0);
    EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
    EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), DatosPilotos::array_nombres_pilotos_player[0]);
    EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(DatosGenerales::GetCarreraActual(c), 0);
        EXPECT_FALSE(DatosCoches::GetCocheComprado(c));
        EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(c), 0);
        EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(c), 1);
        EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(c), 1);
        EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(c), 1);
        EXPECT_EQ(DatosCoches::GetAjustesAerodinamicaGuardado(c), 1);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(i, c), 10);
        EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(c), 0);
        EXPECT_EQ(DatosEstadisticos::GetMillasRealizadas(c), 0.0f);
    }
    EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(0), 2);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 3);
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(0), 0);
    for (int s = 1; s < 6; ++s) {
        EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(s), 0);
        EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(s), 0);
        EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(s), -1);
        EXPECT_EQ(DatosPatrocinadores::GetContadorAparicionOfertasSlot(s), 0);
    }
    EXPECT_EQ(store().size(), 0u) << "reads must not create keys";
}

// Each setter must write exactly one key, spelt exactly as the saved careers spell it.
TEST_F(KeyCatalogue, EverySetterWritesItsKeyAndKind) {
    struct Case {
        std::function<void()> set;
        std::string key;
        PreferenceValue value;
    };
    const std::vector<Case> cases = {
        {[] { DatosGenerales::SetDinero(-5); }, "Money", -5},
        {[] { DatosGenerales::SetIndicadorCampeonatoMostrado(12, 1); }, "IndicadorCampeonatoMostrado_12", 1},
        {[] { DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(15); },
         "MejorasSedeIngenieriaDesbloqueada15", 1},
        {[] { DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(0); },
         "MejorasSedeAerodinamicaDesbloqueada0", 1},
        {[] { DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(3); },
         "MejorasSedeFormacionIngenierosDesbloqueada3", 1},
        {[] { DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(10); },
         "MejorasSedeFormacionMecanicosDesbloqueada10", 1},
        {[] { DatosGenerales::SetTiempoParadaBoxes(4.8f); }, "TiempoParadaBoxes", 4.8f},
        {[] { DatosGenerales::SetNivelDesarrolloEquipo(64); }, "NivelDesarrolloEquipo", 64},
        {[] { DatosGenerales::SetDificultad(2); }, "Dificultad", 2},
        {[] { DatosGenerales::SetIdiomaSeleccionadoGuardado(1); }, "Idioma", 1},
        {[] { DatosGenerales::SetIdiomaEstablecido(); }, "IdiomaEstablecido", 1},
        {[] { DatosGenerales::SetConsejosMostrados(3); }, "ConsejosMostrados", 3},
        {[] { DatosGenerales::SetCarreraActual(24, 2); }, "NumeroCarreraActual_Coche2", 24},
        {[] { DatosGenerales::SetPuntuacionCircuito(12, 3, 0, 25); },
         "PUNTUACION_PLAYER_12_CIRCUITO_3_COCHE_0", 25},
        {[] { DatosGenerales::SetPuntosTotalesGlobales(99); }, "PuntosTotalesGlobales", 99},
        {[] { DatosCoches::SetCocheSeleccionado(1); }, "CocheSeleccionado", 1},
        {[] { DatosCoches::SetCocheComprado(2); }, "CocheComprado_2", 1},
        {[] { DatosCoches::SetTexturaCarroceriaSeleccionado(7, 1); }, "TexturaCarroceriaPlayerCoche1", 7},
        {[] { DatosCoches::SetNivelMejoraCoche(2, 3, 4); }, "NivelMejora3Coche2", 4},
        {[] { DatosCoches::SetMejorasMotorDesbloqueadas(0, 1); }, "MejorasMotorDesbloqueadaCoche0", 1},
        {[] { DatosCoches::SetMejorasTransmisionDesbloqueadas(0, 2); },
         "MejorasTransmisionDesbloqueadaCoche0", 2},
        {[] { DatosCoches::SetMejorasNeumaticosDesbloqueadas(1, 3); }, "MejorasNeumaticosDesbloqueadaCoche1",
         3},
        {[] { DatosCoches::SetMejorasSuspensionDesbloqueadas(1, 4); }, "MejorasSuspensionDesbloqueadaCoche1",
         4},
        {[] { DatosCoches::SetMejorasAerodinamicaDesbloqueadas(2, 5); },
         "MejorasAerodinamicaDesbloqueadaCoche2", 5},
        {[] { DatosCoches::SetMejorasGasolinaDesbloqueadas(2, 6); }, "MejorasGasolinaDesbloqueadaCoche2", 6},
        {[] { DatosCoches::SetMejorasEscapeDesbloqueadas(0, 7); }, "MejorasEscapeDesbloqueadaCoche0", 7},
        {[] { DatosCoches::SetMejorasFrenosDesbloqueadas(1, 8); }, "MejorasFrenosDesbloqueadaCoche1", 8},
        {[] { DatosCoches::SetAjustesMotorGuardado(0, 1); }, "AjustesMotorCoche1", 0},
        {[] { DatosCoches::SetAjustesTransmisionGuardado(2, 0); }, "AjustesTransmisionCoche0", 2},
        {[] { DatosCoches::SetAjustesSuspensionGuardado(0, 2); }, "AjustesSuspensionCoche2", 0},
        {[] { DatosCoches::SetAjustesAerodinamicaGuardado(2, 2); }, "AjustesAerodinamicaCoche2", 2},
        {[] { DatosCoches::SetEstadoMantenimiento(5, 3, 1); }, "Mantenimiento_5Coche1", 3},
        {[] { DatosPilotos::SetNombrePilotoPlayer("Z. Nuevo"); }, "Nombre_Piloto_Player",
         std::string("Z. Nuevo")},
        {[] { DatosPilotos::SetNombresPilotosIA("Q. Otro", 18); }, "Nombre_Piloto_IA_18",
         std::string("Q. Otro")},
        {[] { DatosPilotos::SetIndiceIconoPlayer(4); }, "IndiceIconoPlayer", 4},
        {[] { DatosPilotos::SetExperienciaDisponiblePiloto(8, 11); }, "ExperienciaDisponiblePiloto_8", 11},
        {[] { DatosPilotos::SetValorHabilidadPilotos(2, 7, 55); }, "Valor_Habilidad_2_Piloto_7", 55},
        {[] { DatosPatrocinadores::SetEstadoSlot(5, 1); }, "EstadoSlot_5", 1},
        {[] { DatosPatrocinadores::SetContadorAparicionOfertasSlot(4, 2); }, "ContadorSlot_4", 2},
        {[] { DatosPatrocinadores::SetExpiracionContratoSlot(3, 6); }, "ExpiracionContratoSlot_3", 6},
        {[] { DatosPatrocinadores::SetPatrocinadorActualSlot(1, 5); }, "PatrocinadorSlot_1", 5},
        {[] { DatosPatrocinadores::SetReseteoCicloPatrocinadores(120); }, "ReseteoCicloPatrocinadores", 120},
        {[] { DatosEstadisticos::SetLogrosDesbloqueados(23, 2); }, "Logro_23Desbloqueado_Coche2", 1},
        {[] { DatosEstadisticos::SetCampeonatosGanados(2, 0); }, "CampeonatosGanados_Coche0", 2},
        {[] { DatosEstadisticos::SetMillasRealizadas(12.5f, 1); }, "MillasRealizadas_Coche1", 12.5f},
        {[] { DatosEstadisticos::SetCarrerasGanadasTotales(9, 2); }, "CarrerasGanadasTotales_Coche2", 9},
        {[] { DatosEstadisticos::SetCarrerasGanadasCampeonato(4, 0); }, "CarrerasGanadasCampeonato_Coche0",
         4},
        {[] { DatosEstadisticos::SetVelocidadMaximaconseguida(251, 1); }, "VelocidadMaximaConseguida_Coche1",
         251},
        {[] { DatosEstadisticos::SetCarrerasTotalesJuego(30, 2); }, "CarrerasTotalesJuego_Coche2", 30},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store().ReplaceAll({}));
        c.set();
        EXPECT_EQ(store().Entries(), (std::vector<PreferenceEntry>{{c.key, c.value}})) << c.key;
        EXPECT_EQ(CatalogoClaves::TipoClave(c.key), engine::KindOf(c.value)) << c.key;
    }
}

// The catalogue the career tool checks kinds against: every key the game writes or reads, and no other.
TEST(CatalogoClavesTest, KnowsTheKindOfEverySavedKeyAndNoOther) {
    using engine::PreferenceKind;
    const std::pair<const char*, std::optional<PreferenceKind>> cases[] = {
        {"PilotoContratado8", PreferenceKind::Int},
        {"NombrePiloto", PreferenceKind::Int},
        {"Habilidad_3_Piloto_0", PreferenceKind::Float},
        {"Valor_Habilidad_3_Piloto_0", PreferenceKind::Int},
        {"Nombre_Piloto_IA_0", PreferenceKind::String},
        {"PUNTUACION_PLAYER_19_CIRCUITO_23_COCHE_2", PreferenceKind::Int},
        {"Mantenimiento_-1Coche0", PreferenceKind::Int},
        {"Money2", std::nullopt},
        {"NivelMejora3Coche", std::nullopt},
        {"NivelMejoraXCoche0", std::nullopt},
        {"Valor_Habilidad__Piloto_1", std::nullopt},
        {"IdiomaEstablecid", std::nullopt},
        {"money", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [clave, tipo] : cases) EXPECT_EQ(CatalogoClaves::TipoClave(clave), tipo) << clave;
}

TEST_F(KeyCatalogue, HiringLeavesExactlyOneFlagAndNamesTheDriver) {
    DatosPilotos::SetPilotoContratado(2);
    DatosPilotos::SetPilotoContratado(4);
    int flagged = 0;
    for (int p = 0; p < 9; ++p) flagged += store().GetInt("PilotoContratado" + std::to_string(p), -1);
    EXPECT_EQ(flagged, 1);
    EXPECT_EQ(store().GetInt("PilotoContratado4"), 1);
    EXPECT_EQ(store().GetInt("NombrePiloto", -1), 4);
    EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 4);
    EXPECT_EQ(store().size(), 10u);
}

TEST_F(KeyCatalogue, TheCareerSurvivesTheNextRun) {
    DatosGenerales::SetDinero(1234);
    DatosCoches::SetEstadoMantenimiento(2, 6, 1);
    DatosPilotos::SetNombrePilotoPlayer("A. Probador");
    DatosEstadisticos::SetMillasRealizadas(321.75f, 0);
    Reopen();
    EXPECT_EQ(DatosGenerales::GetDinero(), 1234);
    EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(2, 1), 6);
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "A. Probador");
    EXPECT_EQ(DatosEstadisticos::GetMillasRealizadas(0), 321.75f);
}
