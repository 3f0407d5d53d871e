/*
 * Checks the championship standings table: how it adds up and sorts the stored points, which row
 * it marks as the player's and which title goes with the selected car. Each test writes to the
 * static career stores and then opens the menu, because activation is what rebuilds the rows.
 * Cells are read back as text: column 0 holds the position, column 1 the name, columns 2 to 25 the
 * circuits and column 26 the total.
 */
#include "scenes/MenuListadoClasificacion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelesMenuPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "texts/TextoJuego.h"

namespace {

// Tests must call Abrir before the other non-static helpers, since menu_ starts null and they read
// through it.
class Clasificacion : public PanelesMenuPrueba {
protected:
    // Builds the menu once and reuses it. Switching it off and on again makes each call a fresh
    // activation, even if the menu is already showing, so the rows reflect the data stored at that
    // moment.
    MenuListadoClasificacion* Abrir() {
        if (!menu_) menu_ = MenuListadoClasificacion::Construir(lienzo_);
        menu_->gameObject().SetActive(false);
        menu_->gameObject().SetActive(true);
        return menu_;
    }
    std::string Celda(int fila, int columna) const {
        return menu_->matriz_textos_filas[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)]
            ->text;
    }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> nombres;
        nombres.reserve(MenuListadoClasificacion::numero_filas);
        for (int r = 0; r < MenuListadoClasificacion::numero_filas; ++r) nombres.push_back(Celda(r, 1));
        return nombres;
    }
    // The row's yellow, with its texts dark on it so they read.
    bool Resaltada(int fila) const {
        const auto r = static_cast<std::size_t>(fila);
        const bool amarilla =
            menu_->array_filas[r]->GetComponent<engine::Image>()->color == menu_->color_casilla_player;
        // Row background and text colour are tied together: a marked row with light text fails
        // here, and so does an unmarked row with dark text. Black sums to 0 and white to 3.
        const engine::Color letra = menu_->matriz_textos_filas[r][1]->color;
        EXPECT_EQ(amarilla, letra.r + letra.g + letra.b < 0.6f) << "row " << fila;
        return amarilla;
    }
    // The slots' names in slot order, as the race pairs them.
    static std::string NombreSlot(int slot) {
        // Slot 0 is the player, so AI names are shifted by one: slot 5 reads AI name 4.
        return slot == 0 ? DatosPilotos::GetNombrePilotoPlayer()
                         : DatosPilotos::GetNombresPilotosIA(slot - 1);
    }

    MenuListadoClasificacion* menu_ = nullptr;
};

TEST_F(Clasificacion, HeaderAndAFreshChampionshipInSlotOrder) {
    Abrir();
    ASSERT_EQ(menu_->textos_cabecera.size(), 27u);
    EXPECT_EQ(menu_->textos_cabecera[0]->text, "Pos");
    EXPECT_EQ(menu_->textos_cabecera[1]->text, TextoJuego::titulo_piloto);
    EXPECT_EQ(menu_->textos_cabecera[2]->text, "1");
    EXPECT_EQ(menu_->textos_cabecera[25]->text, "24");
    EXPECT_EQ(menu_->textos_cabecera[26]->text, "Total");
    ASSERT_EQ(menu_->matriz_textos_filas.size(), 20u);
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(Celda(r, 0), std::to_string(r + 1));
        EXPECT_EQ(Celda(r, 1), NombreSlot(r));
        for (int c = 2; c < 27; ++c) EXPECT_EQ(Celda(r, c), "0");
        EXPECT_EQ(Resaltada(r), r == 0);
    }
    EXPECT_EQ(menu_->guitext_titulo->text, TextoJuego::titulo_version_f1);
}

// Totals 5, 5, 6 in slots P, Q, R come out R, Q, P: the exchange sort moves the first tied row
// behind the second when a larger total passes it.
TEST_F(Clasificacion, TiesKeepTheExchangeSortOrder) {
    // Points are stored by slot, circuit, car and amount, and only those of the selected car, here
    // 1, may count.
    DatosCoches::SetCocheSeleccionado(1);
    DatosGenerales::SetPuntuacionCircuito(0, 0, 1, 5);  // P, the player
    DatosGenerales::SetPuntuacionCircuito(1, 3, 1, 5);  // Q
    DatosGenerales::SetPuntuacionCircuito(2, 0, 1, 4);  // R
    DatosGenerales::SetPuntuacionCircuito(2, 23, 1, 2);
    DatosGenerales::SetPuntuacionCircuito(5, 1, 0, 99);  // another car's championship
    Abrir();
    std::vector<std::string> nombres = Nombres();
    EXPECT_EQ(nombres[0], NombreSlot(2));
    EXPECT_EQ(nombres[1], NombreSlot(1));
    EXPECT_EQ(nombres[2], NombreSlot(0));
    EXPECT_EQ(Celda(0, 26), "6");
    // Circuit c is shown in column c + 2: circuit 0 in column 2, circuit 23 in column 25, circuit
    // 3 in column 5. R's 4 + 2 gives the total of 6.
    EXPECT_EQ(Celda(0, 2), "4");
    EXPECT_EQ(Celda(0, 25), "2");
    EXPECT_EQ(Celda(1, 5), "5");
    EXPECT_EQ(Celda(2, 0), "3");
    EXPECT_TRUE(Resaltada(2));
    EXPECT_FALSE(Resaltada(0));
    EXPECT_EQ(menu_->guitext_titulo->text, TextoJuego::titulo_version_lemans);
    // The remaining rows, all at 0, follow in the order the exchanges left them.
    std::vector<std::string> resto(nombres.begin() + 3, nombres.end());
    std::vector<std::string> esperado;
    for (int s = 3; s < 20; ++s) esperado.push_back(NombreSlot(s));
    EXPECT_EQ(resto, esperado);
}

TEST_F(Clasificacion, OnlyThePlayersRowIsMarkedWhenAnAiSharesTheName) {
    // AI name 4 belongs to slot 5, which leads 25 to 18. Row 0 is therefore the AI and row 1 the
    // player, and the name alone cannot tell them apart.
    DatosPilotos::SetNombrePilotoPlayer("A. Gemelo");
    DatosPilotos::SetNombresPilotosIA("A. Gemelo", 4);
    DatosGenerales::SetPuntuacionCircuito(5, 0, 0, 25);
    DatosGenerales::SetPuntuacionCircuito(0, 0, 0, 18);
    Abrir();
    EXPECT_EQ(Celda(0, 1), "A. Gemelo");
    EXPECT_EQ(Celda(1, 1), "A. Gemelo");
    EXPECT_FALSE(Resaltada(0));
    EXPECT_TRUE(Resaltada(1));
    EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), "A. Gemelo") << "the stored name is left as it was";
}

TEST_F(Clasificacion, RebuiltEachTimeItOpens) {
    Abrir();
    EXPECT_EQ(Celda(0, 1), NombreSlot(0));
    // Slot 19 has 25 points with car 0 and 10 with car 2. Showing 10 after the second opening
    // proves that the car selection was read again too.
    DatosGenerales::SetPuntuacionCircuito(19, 7, 0, 25);
    DatosCoches::SetCocheSeleccionado(2);
    DatosGenerales::SetPuntuacionCircuito(19, 7, 2, 10);
    Abrir();
    EXPECT_EQ(Celda(0, 1), NombreSlot(19));
    EXPECT_EQ(Celda(0, 26), "10");
    EXPECT_EQ(Celda(0, 9), "10");
    // The leader changed places with the first row, which is now last.
    EXPECT_EQ(Celda(19, 1), NombreSlot(0));
    EXPECT_TRUE(Resaltada(19));
    EXPECT_EQ(menu_->guitext_titulo->text, TextoJuego::titulo_version_f1_2022);
}

TEST_F(Clasificacion, HugeStoredPointsStopAtTheIntRange) {
    // The sum is 6,000,000,000, above the int maximum. Wrapping in 32 bits would give 1705032704,
    // so the expected text shows that the total is clamped.
    for (int j = 0; j < 3; ++j) DatosGenerales::SetPuntuacionCircuito(3, j, 0, 2'000'000'000);
    Abrir();
    EXPECT_EQ(Celda(0, 1), NombreSlot(3));
    EXPECT_EQ(Celda(0, 26), "2147483647");
}

}  // namespace
