// The small presentation pieces the race scene carries: the dust trails every car starts without,
// and the frame-rate counter that only a player who asks for it sees.
#include <gtest/gtest.h>

#include "CarreraGUIPrueba.h"
#include "effects/EfectoEstelaTierra.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "race/InstanciadorPlayers.h"
#include "race_ui/ConstructorHUDCarrera.h"

namespace {

TEST(PresentacionCarrera, EveryCarStartsWithItsDustTrailAndSideSprayHidden) {
    CarreraGUIPrueba carrera;
    carrera.Cargar();
    int coches = 0;
    for (engine::GameObject* coche : carrera.registro().GetPlayers()) {
        ASSERT_NE(coche, nullptr);
        ++coches;
        auto* estela = coche->GetComponent<EfectoEstelaTierra>();
        ASSERT_NE(estela, nullptr);
        EXPECT_EQ(estela->particulas_estela_tierra, coche->Find("ParticulasEstelaTierra"));
        EXPECT_EQ(estela->particulas_laterales, coche->Find("ParticulasLaterales"));
        EXPECT_FALSE(estela->particulas_estela_tierra->activeSelf());
        EXPECT_FALSE(estela->particulas_laterales->activeSelf());
        EXPECT_FALSE(estela->enabled());
    }
    EXPECT_EQ(coches, InstanciadorPlayers::kNumeroCoches);
}

TEST(PresentacionCarrera, TheFrameRateCounterIsThereOnlyWhenAskedFor) {
    {
        CarreraGUIPrueba carrera;
        carrera.Cargar();
        EXPECT_EQ(carrera.Objeto("FPS"), nullptr);
    }
    ConstructorHUDCarrera::mostrar_fps = true;
    CarreraGUIPrueba carrera;
    carrera.Cargar();
    ConstructorHUDCarrera::mostrar_fps = false;
    ASSERT_TRUE(carrera.Visible("FPS"));
    carrera.Frames(40);  // past the first half-second average
    EXPECT_EQ(carrera.Objeto("FPS/Valor")->GetComponent<engine::Text>()->text, "60");
}

}  // namespace
