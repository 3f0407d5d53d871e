/*
 * Checks the car setup menu: its table of effects, the colours and labels of its tabs and buttons,
 * and where a chosen set ends up. A choice goes to the open tab's category and is saved for the
 * selected car. In the race it also changes the player's car at once, and in a started
 * championship race it reaches the computer cars too. The last test runs the menu without a race,
 * on an in-memory preference store.
 */
#include <gtest/gtest.h>

#include <string>

#include "CarreraGUIPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/GestionadorSalida.h"
#include "race/Neumaticos.h"
#include "race_ui/MenuAjustesCoche.h"

namespace {

// Dereferences the search result directly, so the race scene must be loaded before this is called.
MenuAjustesCoche& Menu(CarreraGUIPrueba& c) {
    return *c.motor().FindComponent<MenuAjustesCoche>();
}

TEST(MenuAjustesCocheTest, TheEffectTableReadsAsTheCarDataSays) {
    CarreraGUIPrueba c;
    c.Cargar();
    MenuAjustesCoche& m = Menu(c);
    // The tone says whether performance gains or loses, not which sign the number has. In the
    // third effect less is better, so -0.3% counts as sube and +0.5% as baja. The order of the
    // names matters, as they index the colour array below.
    enum Tono { sube, neutro, baja };
    // [category][set][effect]: text and colour.
    const struct {
        const char* texto;
        Tono tono;
    } tabla[4][3][3] = {
        {{{"-0.5%", baja}, {"-0.9%", baja}, {"-0.3%", sube}},
         {{"+0.3%", sube}, {"-0.5%", baja}, {"+0.0%", neutro}},
         {{"+0.5%", sube}, {"+0.5%", sube}, {"+0.5%", baja}}},
        {{{"-0.2%", baja}, {"-0.5%", baja}, {"-0.3%", sube}},
         {{"+0.0%", neutro}, {"-0.3%", baja}, {"+0.0%", neutro}},
         {{"+0.2%", sube}, {"+0.5%", sube}, {"+0.5%", baja}}},
        {{{"-0.5%", baja}, {"+0.6%", sube}, {"-0.3%", sube}},
         {{"-0.2%", baja}, {"+0.9%", sube}, {"+0.0%", neutro}},
         {{"+0.5%", sube}, {"+1.1%", sube}, {"+0.5%", baja}}},
        {{{"-0.5%", baja}, {"+0.2%", sube}, {"+0.0%", neutro}},
         {{"+0.0%", neutro}, {"+0.5%", sube}, {"+0.5%", baja}},
         {{"+0.5%", sube}, {"-0.5%", baja}, {"+0.3%", baja}}},
    };
    // Laid out like the expected table, category first and set second, so the same indices find a
    // label and its expected text.
    const MenuAjustesCoche::Etiquetas* sets[4][3] = {
        {&m.array_guitext_modificador_motor_set_1, &m.array_guitext_modificador_motor_set_2,
         &m.array_guitext_modificador_motor_set_3},
        {&m.array_guitext_modificador_transmision_set_1, &m.array_guitext_modificador_transmision_set_2,
         &m.array_guitext_modificador_transmision_set_3},
        {&m.array_guitext_modificador_suspension_set_1, &m.array_guitext_modificador_suspension_set_2,
         &m.array_guitext_modificador_suspension_set_3},
        {&m.array_guitext_modificador_aerodinamica_set_1, &m.array_guitext_modificador_aerodinamica_set_2,
         &m.array_guitext_modificador_aerodinamica_set_3},
    };
    // Must follow the order of Tono: gain, neutral, loss.
    const engine::Color colores[] = {m.color_aumenta_rendimiento, m.color_rendimiento_neutro,
                                     m.color_disminuye_rendimiento};
    for (int cat = 0; cat < 4; ++cat)
        for (int k = 0; k < 3; ++k)
            for (int e = 0; e < 3; ++e) {
                const engine::Text* t = (*sets[cat][k])[static_cast<std::size_t>(e)];
                EXPECT_EQ(t->text, tabla[cat][k][e].texto) << cat << " " << k << " " << e;
                EXPECT_EQ(t->color, colores[tabla[cat][k][e].tono]) << cat << " " << k << " " << e;
            }
}

TEST(MenuAjustesCocheTest, OneLabelFormat) {
    CarreraGUIPrueba c;
    c.Cargar();
    MenuAjustesCoche& m = Menu(c);
    engine::Text* t = m.array_texto_ajustes_coche[0];
    // The label shows five times the value: 0.1 becomes +0.5%, and -0.05 becomes -0.25, rounded to
    // -0.3%. The true flag marks an effect where a rise is bad, hence the loss colour for a
    // positive number.
    m.FormatearDatosTablaAjustes(t, 0.1f, true);
    EXPECT_EQ(t->text, "+0.5%");
    EXPECT_EQ(t->color, m.color_disminuye_rendimiento);
    m.FormatearDatosTablaAjustes(t, -0.05f, true);
    EXPECT_EQ(t->text, "-0.3%") << "a half goes away from zero";
    m.FormatearDatosTablaAjustes(t, 0.0f, false);
    EXPECT_EQ(t->text, "+0.0%");
    EXPECT_EQ(t->color, m.color_rendimiento_neutro);
}

TEST(MenuAjustesCocheTest, TheAerodynamicsTabSavesOnlyItsOwnSet) {
    CarreraGUIPrueba c;
    c.Cargar();
    MenuAjustesCoche& m = Menu(c);
    ASSERT_TRUE(c.Pulsar("HUD/BotonMenuAjustesCoche"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuAjustesCoche/BotonPanel_3"));
    EXPECT_EQ(m.indice_panel_actual, 3);
    EXPECT_TRUE(c.Visible("Menus/MenuAjustesCoche/PanelAjustes_3"));
    EXPECT_FALSE(c.Visible("Menus/MenuAjustesCoche/PanelAjustes_0"));
    EXPECT_EQ(m.array_botones_abrir_paneles[3]->color, m.color_boton_panel_activado);
    EXPECT_EQ(m.array_botones_abrir_paneles[0]->color, m.color_boton_panel_desactivado);
    ASSERT_TRUE(c.Pulsar("Menus/MenuAjustesCoche/PanelAjustes_3/BotonSet_0"));
    EXPECT_EQ(DatosCoches::GetAjustesAerodinamicaGuardado(0), 0);
    // The other three categories stay at index 1, the set a car has before any choice. Labels
    // count from one, so index 1 reads SET 2 and the newly saved index 0 reads SET 1.
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 1);
    EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(0), 1);
    EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(0), 1);
    EXPECT_EQ(c.Texto("Menus/MenuAjustesCoche/TextoAjuste_3"), "SET 1");
    EXPECT_EQ(c.Texto("Menus/MenuAjustesCoche/TextoAjuste_0"), "SET 2");
    EXPECT_EQ(m.array_botones_seleccionados_aerodinamica[0]->color, m.color_boton_set_activado);
    EXPECT_EQ(m.array_botones_seleccionados_aerodinamica[1]->color, m.color_boton_set_desactivado);
    EXPECT_EQ(m.array_textos_set_activo_aerodinamica[0]->color, m.color_texto_boton_activado);
}

// Computer cars re-time their next speed update and recompute their tyres: after the start of a
// championship race only.
class SetupEnCarreraTest : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(SetupEnCarreraTest, AChosenSetReachesTheComputerCarsOnlyInARunningChampionshipRace) {
    auto [entrenamiento, empezada] = GetParam();
    CarreraGUIPrueba c;
    c.Cargar(entrenamiento);
    if (empezada) {
        // The reminder is removed before the start so that no panel stops the clock or lies open
        // when the setup menu is used.
        c.SinRecordatorioInicio();
        c.HastaSalida();
    }
    // Training has the player's car alone, so the loops over computer cars, which begin at 1, do
    // nothing there.
    int coches = entrenamiento ? 1 : 20;
    for (int i = 1; i < coches; ++i) {
        // -5 and -1 are markers that a recalculation would overwrite. Finding them unchanged later
        // shows that the choice did not reach that car.
        c.coche(i).tiempo_calculo_velocidad_ia = -5.0f;
        c.neumaticos(i).desgaste_neumaticos = -1.0f;
    }
    float modificador = c.coche(0).modificador_velocidad_maxima;
    ASSERT_TRUE(c.Pulsar("HUD/BotonMenuAjustesCoche"));
    ASSERT_TRUE(c.Pulsar("Menus/MenuAjustesCoche/PanelAjustes_0/BotonSet_2"));
    EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 2);
    EXPECT_NE(c.coche(0).modificador_velocidad_maxima, modificador)
        << "the player's car takes the set at once";
    bool alcanza = empezada && !entrenamiento;
    for (int i = 1; i < coches; ++i) {
        // Both sides are booleans: the marker must survive exactly when the set is not meant to
        // reach the computer cars.
        EXPECT_EQ(c.coche(i).tiempo_calculo_velocidad_ia == -5.0f, !alcanza) << i;
        EXPECT_EQ(c.neumaticos(i).desgaste_neumaticos == -1.0f, !alcanza) << i;
        if (alcanza) {
            EXPECT_FLOAT_EQ(c.coche(i).tiempo_calculo_velocidad_ia, engine::Time::time() + 10.0f);
        }
    }
}

// Each pair is training first, then started: championship before the start, championship after it,
// and training after it. Just the second pair should reach the computer cars.
INSTANTIATE_TEST_SUITE_P(ModosYSalida, SetupEnCarreraTest,
                         ::testing::Values(std::make_tuple(false, false), std::make_tuple(false, true),
                                           std::make_tuple(true, true)));

TEST(MenuAjustesCocheTest, OutsideTheRaceTheChoiceIsSavedDirectly) {
    // The current store is swapped for an empty one in memory, so saved choices from elsewhere
    // cannot affect the defaults checked here. It is put back at the end, after the inner scope
    // has destroyed the engine and its menu.
    auto anterior = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    {
        engine::Engine motor(2);
        DatosCoches::SetCocheSeleccionado(1);
        auto* menu = motor.CreateObject("MenuAjustes")->AddComponent<MenuAjustesCoche>();
        // The loop variable is a reference to the pointer, so each new label is stored in the
        // menu's own array. This happens before the first step, so the labels are there when the
        // menu starts.
        for (auto*& t : menu->array_texto_ajustes_coche)
            t = motor.CreateObject("Etiqueta")->AddComponent<engine::Text>();
        motor.Step();
        // Tab 1 is the transmission, so the next choice is saved in that category. Car 1 is
        // selected, and car 0 must keep its default of 1.
        menu->BotonAbrirPanel(1);
        menu->BotonSeleccionAjuste(2);
        EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(1), 2);
        EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(0), 1);
        EXPECT_EQ(menu->array_texto_ajustes_coche[1]->text, "SET 3");
        // The sets run from 0 to 2; an index outside them leaves the saved choice of 2 as it was.
        menu->BotonSeleccionAjuste(5);
        EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(1), 2) << "no such set";
        DatosCoches::SetCocheSeleccionado(0);
    }
    engine::PreferenceStore::SetCurrent(std::move(anterior));
}

}  // namespace
