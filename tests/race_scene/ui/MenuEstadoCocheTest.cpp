/*
 * Checks the figures, texts and colours of the car status menu, and the bars and numbers of the
 * upgrades screen. The first fixture loads a whole race scene and puts car 0 in a neutral state;
 * its tests change the career data, the car or the tyres, call ActualizarEstado and read the
 * labels back by path. The second fixture needs no race: it builds a small scene in its own engine
 * over an in-memory preference store, then steps that engine so that the bars can grow.
 */
#include <gtest/gtest.h>

#include "CarreraGUIPrueba.h"
#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "race/Coche.h"
#include "race/Neumaticos.h"
#include "race_ui/BarrasEstadoCoche.h"
#include "race_ui/MenuEstadoCoche.h"
#include "texts/TextoJuego.h"

namespace {

class MenuEstadoCocheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driving style is static and outlives a test, so it is set again here rather than
        // taken as it was left.
        DatosGenerales::conduccion_seleccionada = TipoConduccion::equilibrado;
        c.Cargar();
        // The car is reached through the loaded scene, so Cargar comes first. With its four
        // modifiers at zero, the car adds nothing of its own to the figures.
        Coche& coche = c.coche(0);
        coche.modificador_velocidad_maxima = coche.modificador_aceleracion = 0.0f;
        coche.modificador_agarre_curva = coche.modificador_frenos = 0.0f;
        c.neumaticos(0).neumaticos_montados = TipoNeumatico::medios;
        c.neumaticos(0).desgaste_neumaticos = 1.0f;
    }
    std::string Valor(const char* nombre) const {
        return c.Texto(std::string("Menus/MenuEstadoCoche/") + nombre);
    }
    MenuEstadoCoche& menu() { return *c.motor().FindComponent<MenuEstadoCoche>(); }

    CarreraGUIPrueba c;
};

TEST_F(MenuEstadoCocheTest, ANeutralCarOnBalancedStyleAndMediums) {
    menu().ActualizarEstado();
    EXPECT_EQ(Valor("ValorVelocidad"), "+4.00%");
    EXPECT_EQ(Valor("ValorAceleracion"), "+4.00%");
    EXPECT_EQ(Valor("ValorAgarre"), "+0.00%");
    EXPECT_EQ(Valor("ValorFrenada"), "+0.00%");
    EXPECT_EQ(Valor("ValorDesgaste"), "+5.00%");
    // The total fits the formula used in the last test of this fixture: (4 + 4 + 2.3) * 1.357466 +
    // 90 = 103.98. With no maintenance lost, the reduction reads OK and the net figure equals the
    // total.
    EXPECT_EQ(Valor("RendimientoTotal"), "103.98%");
    EXPECT_EQ(Valor("ReduccionMantenimiento"), "OK");
    EXPECT_EQ(Valor("RendimientoNeto"), "103.98%");
    EXPECT_EQ(Valor("ConduccionSeleccionada"), TextoJuego::titulo_mapa_motor_equilibrado);
    EXPECT_EQ(Valor("NeumaticoSeleccionado"), TextoJuego::titulo_neumaticos_medios);
    EXPECT_EQ(Valor("Ajuste_0"), "SET 2");
    EXPECT_EQ(menu().icono_neumatico->sprite, "Iconos/Neumatico_2");
    EXPECT_EQ(menu().guitext_valor_resultante_agarre->color, menu().color_rendimiento_normal);
}

TEST_F(MenuEstadoCocheTest, BadFiguresTurnTheBadColour) {
    c.coche(0).modificador_agarre_curva = -0.5f;
    // Wear is shown as five times its value: 1.0 read +5.00% above, and 2.5 gives +12.50% here.
    // For wear it is the higher figure that turns bad, for grip the negative one.
    c.neumaticos(0).desgaste_neumaticos = 2.5f;
    menu().ActualizarEstado();
    EXPECT_EQ(Valor("ValorAgarre"), "-0.50%");
    EXPECT_EQ(menu().guitext_valor_resultante_agarre->color, menu().color_rendimiento_malo);
    EXPECT_EQ(Valor("ValorDesgaste"), "+12.50%");
    EXPECT_EQ(menu().guitext_valor_resultante_desgaste_neumaticos->color, menu().color_rendimiento_malo);
}

TEST_F(MenuEstadoCocheTest, StyleAndCompoundBonusesAndMaintenanceLoss) {
    DatosGenerales::conduccion_seleccionada = TipoConduccion::apretar;
    c.neumaticos(0).neumaticos_montados = TipoNeumatico::super_blandos;
    DatosCoches::SetEstadoMantenimiento(0, 8, 0);  // two steps missing: 2/12 lost, shown twice
    DatosCoches::SetAjustesMotorGuardado(2, 0);
    menu().ActualizarEstado();
    EXPECT_EQ(Valor("ValorVelocidad"), "+8.00%");
    EXPECT_EQ(Valor("ReduccionMantenimiento"), "-0.33%");
    // This comes to 18.3 * 1.357466 + 90, about 114.84. The net figure is 2 * 2 / 12 = 0.33 lower,
    // about 114.51, in line with the -0.33% label.
    float total = (16.0f + 2.3f) * 1.357466f + 90.0f;
    EXPECT_FLOAT_EQ(menu().rendimiento_total, total);
    EXPECT_NEAR(menu().rendimiento_neto, total - 2.0f * 2.0f / 12.0f, 1e-4);
    // The stored setting 2 is shown as SET 3, because the label counts from 1.
    EXPECT_EQ(Valor("Ajuste_0"), "SET 3");
    EXPECT_EQ(Valor("ConduccionSeleccionada"), TextoJuego::titulo_mapa_motor_agresivo);
}

// The bars of the upgrades screen: built on a small screen of their own.
class BarrasEstadoCocheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous store is kept so that TearDown can put it back; upgrade levels set by a
        // test then do not reach other tests.
        anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
        motor_ = std::make_unique<engine::Engine>(4);
    }
    void TearDown() override {
        // The engine and its objects go first, while the store they were built with is still the
        // current one.
        motor_.reset();
        engine::PreferenceStore::SetCurrent(std::move(anterior_));
    }
    engine::RectTransform* Rect(float x, float ancho) {
        auto* r = motor_->CreateObject("Barra")->AddComponent<engine::RectTransform>();
        r->anchoredPosition = {x, 0};
        r->sizeDelta = {ancho, 20};
        return r;
    }
    // Built as a scene, so that the bars see their links when they are first shown.
    BarrasEstadoCoche* Crear() {
        // The scene builder fills this local by reference, so the scene has to be built before
        // Crear returns and must not be loaded again later.
        BarrasEstadoCoche* creadas = nullptr;
        motor_->RegisterScene("Barras", [this, &creadas](engine::Engine& e) {
            auto* barras = e.CreateObject("Barras")->AddComponent<BarrasEstadoCoche>();
            barras->fondo_barra_velocidad_maxima_coche = Rect(100, 400);
            for (auto& b : barras->array_barras_prestaciones) b = Rect(100, 400);
            for (auto& b : barras->array_barras_mejoras) b = Rect(100, 400);
            for (auto& t : barras->array_texto_hud_numerico_barras_estado)
                t = e.CreateObject("Numero")->AddComponent<engine::Text>();
            creadas = barras;
        });
        motor_->LoadScene("Barras");
        motor_->Step();
        return creadas;
    }
    std::unique_ptr<engine::PreferenceStore> anterior_;
    std::unique_ptr<engine::Engine> motor_;
};

TEST_F(BarrasEstadoCocheTest, NumbersOfACarWithoutUpgrades) {
    BarrasEstadoCoche* b = Crear();
    const char* esperados[] = {"190 mph", "2.5 seg", "3 t", "+80%"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b->array_texto_hud_numerico_barras_estado[static_cast<std::size_t>(i)]->text, esperados[i]);
}

TEST_F(BarrasEstadoCocheTest, UpgradesCollapseTheBarsWhichRegrowToTheirFigures) {
    BarrasEstadoCoche* b = Crear();
    for (int i = 0; i < 600; ++i) motor_->Step();
    float factor = 4.0f;  // a 400-wide background
    float v0 = DatosCoches::ModificadoresParametrosCoche(0, 0);
    EXPECT_NEAR(b->array_barras_prestaciones[0]->sizeDelta.x, v0 * 0.2f * factor, 0.01f);
    // The background is 400 wide and centred at 100, so its left edge is at 100 - 200 = -100. A
    // bar grows from that edge: at 80 wide its centre would be at -60.
    EXPECT_NEAR(b->array_barras_prestaciones[0]->anchoredPosition.x,
                -100.0f + b->array_barras_prestaciones[0]->sizeDelta.x / 2, 0.01f);
    DatosCoches::SetNivelMejoraCoche(0, 1, 3);  // engine
    DatosCoches::SetNivelMejoraCoche(0, 0, 3);  // aerodynamics
    // Rescaling updates the numbers at once but drops the widths to zero; the bars grow back only
    // as the engine steps.
    b->ReescalarBarras();
    EXPECT_EQ(b->array_texto_hud_numerico_barras_estado[1]->text, "2.2 seg");
    for (auto* barra : b->array_barras_mejoras) EXPECT_EQ(barra->sizeDelta.x, 0.0f);
    for (auto* barra : b->array_barras_prestaciones) EXPECT_EQ(barra->sizeDelta.x, 0.0f);
    motor_->Step();
    EXPECT_GT(b->array_barras_prestaciones[0]->sizeDelta.x, 0.0f);
    for (int i = 0; i < 600; ++i) motor_->Step();
    float v1 = DatosCoches::ModificadoresParametrosCoche(1, 0);
    // The second term alone is worth 4 * 0.5 * 6 = 12 units of width; the rest scales with the
    // car's own figure v1.
    EXPECT_NEAR(b->array_barras_mejoras[1]->sizeDelta.x, factor * (v1 * 4.1f + 0.5f * 6.0f), 0.05f);
}

}  // namespace
