/*
 * Builds a race object with the weather and the speed calculator side by side, then flips the
 * track flag and checks that the calculator's next answer follows it. The preference store is
 * swapped for an in-memory one during the test and put back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "race/ClimaCarrera.h"
#include "race/ModificadorVelocidadVehiculos.h"

// The calculator on "GameLogic" works out the target on the track the weather beside it leaves.
TEST(ModificadorVelocidadVehiculos, LaPistaEsLaDelClimaDeLaCarrera) {
    auto tienda = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    DatosGenerales::clima = Clima::soleado;
    DatosGenerales::lloviendo = false;
    engine::Engine motor{1};
    ClimaCarrera* clima = nullptr;
    ModificadorVelocidadVehiculos* calculadora = nullptr;
    motor.RegisterScene("s", [&](engine::Engine& e) {
        engine::GameObject* logica = e.CreateObject("GameLogic");
        clima = logica->AddComponent<ClimaCarrera>();
        calculadora = logica->AddComponent<ModificadorVelocidadVehiculos>();
    });
    motor.LoadScene("s");
    motor.Step();
    // Keeps all other inputs fixed, so only the track can change the answer: mediums lose 2 from
    // 70 when dry and 12 when wet.
    auto objetivo = [&] {
        return calculadora->EstablecerVelocidadVehiculo(70.0f, false, TipoConduccion::equilibrado,
                                                        TipoNeumatico::medios, 0.0f, 100.0f, 100.0f);
    };
    ASSERT_EQ(calculadora->script_clima_carrera, clima);
    clima->pista_seca = true;
    EXPECT_FLOAT_EQ(objetivo(), 68.0f);
    clima->pista_seca = false;
    EXPECT_FLOAT_EQ(objetivo(), 58.0f);
    engine::PreferenceStore::SetCurrent(std::move(tienda));
}
