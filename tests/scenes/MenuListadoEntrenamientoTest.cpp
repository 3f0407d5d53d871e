/*
 * Checks the list of training laps: fastest first, with tyres and setup as text, and dashes in the
 * rows left over. Laps go into the static career data, the list is then built and read back as one
 * joined line per row. The sort is also tested on its own, since it fixes the order of equal
 * times.
 */
#include "scenes/MenuListadoEntrenamiento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelesMenuPrueba.h"
#include "career/DatosGenerales.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"

namespace {

class ListadoEntrenamiento : public PanelesMenuPrueba {
protected:
    // The laps are static data that outlive a test, so they are cleared before and after: none
    // come in from an earlier test and none are left for a later one.
    void SetUp() override {
        PanelesMenuPrueba::SetUp();
        DatosGenerales::LimpiarDatosEntrenamiento();
    }
    void TearDown() override {
        DatosGenerales::LimpiarDatosEntrenamiento();
        PanelesMenuPrueba::TearDown();
    }
    void Vuelta(int lap, float tiempo, int neumaticos, int motor, int transmision, int suspension, int aero) {
        DatosGenerales::GuardarDatosVueltaEntrenamiento(lap, tiempo, neumaticos, motor, transmision,
                                                        suspension, aero);
    }
    // The list as shown: one line of its seven cells per row.
    std::vector<std::string> Mostrar() {
        MenuListadoEntrenamiento* menu = MenuListadoEntrenamiento::Construir(lienzo_);
        engine_.Step();
        std::vector<std::string> filas;
        for (const auto& fila : menu->matriz_textos_filas) {
            std::string linea;
            for (engine::Text* t : fila) linea += (linea.empty() ? "" : "|") + t->text;
            filas.push_back(linea);
        }
        return filas;
    }
};

TEST_F(ListadoEntrenamiento, FastestFirstWithTyresAndSetupThenEmptyRows) {
    Vuelta(0, 95.2f, 2, 0, 1, 2, 1);
    Vuelta(1, 93.8f, 0, 2, 2, 0, 0);
    Vuelta(2, 94.1f, 4, 1, 0, 1, 2);
    std::vector<std::string> filas = Mostrar();
    ASSERT_EQ(filas.size(), 20u);
    // Laps and setup levels are stored from 0 and shown from 1: lap 1 appears as 2 and level 2 as
    // SET 3. Its 93.8 seconds read 01:33,80.
    EXPECT_EQ(filas[0],
              "2|01:33,80|" + TextoJuego::titulo_neumaticos_super_blandos + "|SET 3|SET 3|SET 1|SET 1");
    EXPECT_EQ(filas[1],
              "3|01:34,10|" + TextoJuego::titulo_neumaticos_lluvia_intermedios + "|SET 2|SET 1|SET 2|SET 3");
    EXPECT_EQ(filas[2], "1|01:35,20|" + TextoJuego::titulo_neumaticos_medios + "|SET 1|SET 2|SET 3|SET 2");
    for (std::size_t r = 3; r < filas.size(); ++r) EXPECT_EQ(filas[r], "--|--|--|--|--|--|--") << r;
}

TEST_F(ListadoEntrenamiento, NoLapRunShowsTwentyEmptyRows) {
    for (const std::string& fila : Mostrar()) EXPECT_EQ(fila, "--|--|--|--|--|--|--");
    // The empty braces give twenty keys of 0, so no exchange takes place.
    EXPECT_EQ(MenuListadoEntrenamiento::OrdenarPorBurbuja({}),
              (MenuListadoEntrenamiento::Orden{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                               10, 11, 12, 13, 14, 15, 16, 17, 18, 19}))
        << "equal keys stay in lap order";
}

TEST_F(ListadoEntrenamiento, OnlyTheFirstTwentyLapsAreKept) {
    // Times fall from 120 to 96 seconds, so the five laps past the twentieth are the fastest and
    // would lead the list if kept. Instead lap 19, at 101 seconds, comes first as number 20.
    for (int lap = 0; lap < 25; ++lap) Vuelta(lap, 120.0f - static_cast<float>(lap), 1, 1, 1, 1, 1);
    std::vector<std::string> filas = Mostrar();
    EXPECT_EQ(filas.front().substr(0, 3), "20|");
    EXPECT_EQ(filas.back().substr(0, 2), "1|");
    for (const std::string& fila : filas) EXPECT_EQ(fila.find("--"), std::string::npos);
}

// Equal times are never exchanged directly: the exchange sort decides their order.
TEST(OrdenListadoEntrenamiento, ExchangeSortOrder) {
    std::array<float, 20> claves;
    claves.fill(MenuListadoEntrenamiento::clave_sin_vuelta);
    // Set after the fill, which would overwrite them. Lap 2 is faster than lap 0 and changes
    // places with it, giving 2, 1, 0; laps 1 and 0 then tie and stay.
    claves[0] = 90, claves[1] = 90, claves[2] = 80;
    MenuListadoEntrenamiento::Orden orden = MenuListadoEntrenamiento::OrdenarPorBurbuja(claves);
    EXPECT_EQ(orden[0], 2);
    EXPECT_EQ(orden[1], 1);
    EXPECT_EQ(orden[2], 0);
}

}  // namespace
