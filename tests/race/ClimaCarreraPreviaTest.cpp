#include <gtest/gtest.h>

#include <memory>

#include "career/DatosGenerales.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PreferenceStore.h"
#include "platform/Text.h"
#include "race/ClimaCarreraPrevia.h"
#include "texts/TextoJuego.h"

namespace {

// The forecast panel of the pre-race scene: three labels and two pictures.
class ClimaCarreraPreviaTest : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_anterior_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_anterior_)); }

    void CargarEscena() {
        motor_.RegisterScene("prueba", [this](engine::Engine& e) {
            engine::GameObject* panel = e.CreateObject("PrevisionTiempo");
            auto texto = [&](const char* nombre) {
                return e.CreateObject(nombre, panel)->AddComponent<engine::Text>();
            };
            auto imagen = [&](const char* nombre) {
                return e.CreateObject(nombre, panel)->AddComponent<engine::Image>();
            };
            prevision_ = panel->AddComponent<ClimaCarreraPrevia>();
            prevision_->guitext_temperatura_pista = texto("Temperatura");
            prevision_->guitext_tiempo_actual = texto("TiempoActual");
            prevision_->guitext_tiempo_previsto = texto("TiempoPrevisto");
            prevision_->icono_tiempo_actual = imagen("IconoActual");
            prevision_->icono_tiempo_previsto = imagen("IconoPrevisto");
        });
        motor_.LoadScene("prueba");
    }

    const std::string& Textura(int i) const {
        return prevision_->array_texturas_tiempo_meteorologico[static_cast<std::size_t>(i)];
    }

    std::unique_ptr<engine::PreferenceStore> tienda_anterior_;
    engine::Engine motor_{17};
    ClimaCarreraPrevia* prevision_ = nullptr;
};

TEST(ClimaCarreraPreviaTexto, SecondsAreAnnouncedAsFiveTimesAsManyMinutes) {
    const std::string en = TextoJuego::en;
    EXPECT_EQ(ClimaCarreraPrevia::TextoPrevision(120.0f), en + " 10 min");
    EXPECT_EQ(ClimaCarreraPrevia::TextoPrevision(239.0f), en + " 19 min");
    EXPECT_EQ(ClimaCarreraPrevia::TextoPrevision(11.9f), en + " 0 min");
    EXPECT_EQ(ClimaCarreraPrevia::TextoPrevision(299.0f), en + " 24 min");
}

TEST_F(ClimaCarreraPreviaTest, CreationDrawsThePlanAndShowsIt) {
    CargarEscena();
    EXPECT_EQ(prevision_->guitext_tiempo_actual->text, TextoJuego::info_condiciones_climaticas_actuales);
    EXPECT_EQ(prevision_->guitext_temperatura_pista->text,
              std::string(TextoJuego::temperatura_pista) + " " +
                  std::to_string(static_cast<int>(DatosGenerales::temperatura_pista)) + "º C");
    EXPECT_FALSE(prevision_->guitext_tiempo_previsto->text.empty());
    EXPECT_FALSE(prevision_->icono_tiempo_actual->sprite.empty());
}

struct CasoPrevision {
    Clima clima;
    bool lloviendo;
    bool finalizada;
    int actual;
    int prevista;
    const char* minutos;  // of 60 s to the rain, 120 s of rain, 180 s without rain
};

TEST_F(ClimaCarreraPreviaTest, PicturesAndTimeFollowTheWeatherState) {
    CargarEscena();
    const CasoPrevision casos[] = {
        {Clima::lluvioso, false, false, 1, 2, " 5 min"},
        {Clima::lluvioso, true, false, 2, 1, " 10 min"},
        {Clima::lluvioso, false, true, 1, 1, " 15 min"},
        {Clima::soleado, false, false, 0, 0, " 15 min"},
    };
    for (const CasoPrevision& c : casos) {
        prevision_->ActualizarHUDPrevisionTiempoCarrera(c.clima, c.lloviendo, c.finalizada, 60.0f, 120.0f,
                                                        180.0f);
        EXPECT_EQ(prevision_->icono_tiempo_actual->sprite, Textura(c.actual));
        EXPECT_EQ(prevision_->icono_tiempo_previsto->sprite, Textura(c.prevista));
        EXPECT_EQ(prevision_->guitext_tiempo_previsto->text, std::string(TextoJuego::en) + c.minutos);
    }
    // A combination no plan produces leaves the display as it was.
    prevision_->ActualizarHUDPrevisionTiempoCarrera(Clima::soleado, true, false, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(prevision_->icono_tiempo_actual->sprite, Textura(0));
    EXPECT_EQ(prevision_->guitext_tiempo_previsto->text, std::string(TextoJuego::en) + " 15 min");
}

TEST_F(ClimaCarreraPreviaTest, DrawGivesRainOneTimeInThreeWithFieldsInRange) {
    CargarEscena();
    constexpr int kSorteos = 3000;
    int lluvia = 0, lluvia_desde_inicio = 0;
    for (int i = 0; i < kSorteos; ++i) {
        DatosGenerales::tiempo_inicio_lluvia = -1.0f;
        DatosGenerales::duracion_lluvia = -1.0f;
        ClimaCarreraPrevia::SortearPlanMeteorologico();
        if (DatosGenerales::clima == Clima::soleado) {
            ASSERT_FALSE(DatosGenerales::lloviendo);
            ASSERT_GE(DatosGenerales::temperatura_pista, 25.0f);
            ASSERT_LE(DatosGenerales::temperatura_pista, 39.0f);
            ASSERT_GE(DatosGenerales::duracion_no_lluvia, 200.0f);
            ASSERT_LE(DatosGenerales::duracion_no_lluvia, 299.0f);
            ASSERT_EQ(DatosGenerales::duracion_lluvia, -1.0f) << "a dry plan keeps the old rain fields";
            continue;
        }
        ++lluvia;
        ASSERT_GE(DatosGenerales::duracion_lluvia, 120.0f);
        ASSERT_LE(DatosGenerales::duracion_lluvia, 479.0f);
        ASSERT_GE(DatosGenerales::temperatura_pista, 20.0f);
        ASSERT_LE(DatosGenerales::temperatura_pista, 29.0f);
        ASSERT_GE(DatosGenerales::duracion_no_lluvia, 180.0f);
        ASSERT_LE(DatosGenerales::duracion_no_lluvia, 239.0f);
        if (DatosGenerales::lloviendo) {
            ++lluvia_desde_inicio;
            ASSERT_EQ(DatosGenerales::tiempo_inicio_lluvia, 0.0f);
            ASSERT_EQ(DatosGenerales::porcentaje_pista_mojada, 50.0f);
        } else {
            ASSERT_GE(DatosGenerales::tiempo_inicio_lluvia, 60.0f);
            ASSERT_LE(DatosGenerales::tiempo_inicio_lluvia, 239.0f);
        }
    }
    EXPECT_NEAR(lluvia, kSorteos / 3.0, 120);
    EXPECT_NEAR(lluvia_desde_inicio, lluvia / 2.0, 80);
}

}  // namespace
