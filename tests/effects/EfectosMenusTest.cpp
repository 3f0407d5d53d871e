// The menu side's small behaviours: badges that spin and beat, the achievement icon's zoom with its
// landing sound, the menu camera's turn carried between scenes and the self-writing loading text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "career/DatosGenerales.h"
#include "effects/EfectoZoomIcono.h"
#include "effects/EfectosImagenUI.h"
#include "effects/GUILoading.h"
#include "effects/MantenerRotacionPosicionEntreEscenas.h"
#include "effects/Rotor.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "texts/TextoJuego.h"

namespace {

// Turn about the screen axis in degrees, anticlockwise positive.
float GiroPantalla(const engine::Transform& t) {
    engine::Vec3 eje = t.localRotation * engine::Vec3{1, 0, 0};
    return std::atan2(eje.y, eje.x) * 180.0f / 3.14159265f;
}

class EfectosMenus : public ::testing::Test {
protected:
    void TearDown() override {
        DatosGenerales::rotacion_camara_menus = engine::Quaternion::Identity();
        TextoJuego::EstablecerIdioma(TextoJuego::idioma_espanol);
    }
    template <typename F>
    void Escena(const std::string& nombre, F construir) {
        motor_.RegisterScene(nombre, construir);
        motor_.LoadScene(nombre);
        motor_.Step();
    }
    void Pasos(int n) {
        for (int i = 0; i < n; ++i) motor_.Step();
    }
    engine::Engine motor_{1};
};

TEST_F(EfectosMenus, BadgesTurnByTheirSwitchesAndBeatAroundTheirStartingScale) {
    struct Caso {
        bool derecha, izquierda;
        float grados_por_segundo;  // expected turn, anticlockwise positive
    };
    const Caso casos[] = {{true, false, -45}, {false, true, 45}, {true, true, -45}, {false, false, 0}};
    for (const Caso& c : casos) {
        engine::GameObject* o = nullptr;
        Escena("giro", [&](engine::Engine& e) {
            o = e.CreateObject("Insignia");
            o->AddComponent<engine::RectTransform>();
            auto* efecto = o->AddComponent<EfectosImagenUI>();
            efecto->velocidad_giro = 45;
            efecto->giro_derecha = c.derecha;
            efecto->giro_izquierda = c.izquierda;
        });
        Pasos(59);  // one second of turning in all, counting the first frame
        EXPECT_NEAR(GiroPantalla(o->transform()), c.grados_por_segundo, 0.05f) << c.derecha << c.izquierda;
        EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.0f) << "no beat unless switched on";
    }

    engine::GameObject* o = nullptr;
    Escena("latido", [&](engine::Engine& e) {
        o = e.CreateObject("Insignia");
        o->transform().localScale = {1.5f, 1.5f, 1};
        auto* efecto = o->AddComponent<EfectosImagenUI>();
        efecto->escalar_activado = true;
        efecto->velocidad_escala = 3;
        efecto->rango_escala = 0.2f;
    });
    for (int i = 0; i < 90; ++i) {
        motor_.Step();
        const float esperada = 1.5f + 0.2f * std::sin(engine::Time::time() * 3);
        ASSERT_NEAR(o->transform().localScale.x, esperada, 1e-5f) << "frame " << i;
        ASSERT_NEAR(o->transform().localScale.y, esperada, 1e-5f) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(o->transform().localScale.z, 1.0f);
}

class ZoomIcono : public EfectosMenus {
protected:
    // An icon 200 wide that drops in from twice its size at 400 units a second: half a second.
    void Construir(bool con_sonido) {
        Escena("zoom", [this, con_sonido](engine::Engine& e) {
            if (con_sonido)
                e.CreateObject(EfectoZoomIcono::kSonido)->AddComponent<engine::AudioSource>()->clip =
                    "impacto";
            icono_ = e.CreateObject("Icono");
            icono_->AddComponent<engine::RectTransform>()->sizeDelta = {200, 150};
            auto* zoom = icono_->AddComponent<EfectoZoomIcono>();
            zoom->icono = icono_->AddComponent<engine::Image>();
            zoom->multiplicador_inicial = 2;
            zoom->smooth = 400;
            icono_->SetActive(false);
        });
        motor_.audio().TakeOneShots();
    }
    engine::Vec2 Tamano() const { return icono_->GetComponent<engine::RectTransform>()->sizeDelta; }
    engine::GameObject* icono_ = nullptr;
};

TEST_F(ZoomIcono, TheIconLandsExactlyOnItsOwnSizeAndTheImpactSoundsOnce) {
    Construir(true);
    for (int vez = 0; vez < 2; ++vez) {
        icono_->SetActive(true);
        EXPECT_EQ(Tamano(), (engine::Vec2{400, 400})) << "a square of twice the width";
        EXPECT_TRUE(icono_->GetComponent<engine::Image>()->enabled());
        int cuadros = 0;
        float lado_anterior = Tamano().x;
        while (Tamano().x > 200 && cuadros < 120) {
            motor_.Step();
            ++cuadros;
            EXPECT_LT(Tamano().x, lado_anterior);
            lado_anterior = Tamano().x;
            if (Tamano().x > 200) {
                EXPECT_EQ(motor_.audio().oneShotCount(), 0u) << "no sound before landing";
            }
        }
        EXPECT_NEAR(cuadros, 30, 1) << "200 units at 400 a second, give or take the rounding of a frame";
        EXPECT_EQ(Tamano(), (engine::Vec2{200, 200}));
        Pasos(60);
        EXPECT_EQ(Tamano(), (engine::Vec2{200, 200}));
        auto disparos = motor_.audio().TakeOneShots();
        ASSERT_EQ(disparos.size(), 1u) << "showing " << vez;
        EXPECT_EQ(disparos[0].clip, "impacto");
        icono_->SetActive(false);
    }
}

TEST_F(ZoomIcono, HiddenMidWayItKeepsItsSizeForTheNextShowingAndNoSoundObjectIsNoFault) {
    Construir(false);
    icono_->SetActive(true);
    Pasos(10);
    ASSERT_GT(Tamano().x, 200);
    icono_->SetActive(false);
    EXPECT_EQ(Tamano(), (engine::Vec2{200, 200}));
    icono_->SetActive(true);
    EXPECT_EQ(Tamano(), (engine::Vec2{400, 400})) << "measured from its own size, not the mid-way one";
    Pasos(40);
    EXPECT_EQ(Tamano(), (engine::Vec2{200, 200}));
    EXPECT_EQ(motor_.audio().oneShotCount(), 0u);
}

TEST_F(EfectosMenus, TheMenuCameraStartsEachMenuSceneWhereTheLastOneLeftIt) {
    engine::GameObject* camara = nullptr;
    auto menu = [&](bool girando) {
        return [&camara, girando](engine::Engine& e) {
            camara = e.CreateObject("GiroCamaraMenu");
            camara->AddComponent<MantenerRotacionPosicionEntreEscenas>();
            if (girando) camara->AddComponent<Rotor>()->velocidad_rotacion = 30;
        };
    };
    motor_.SetDrawsFrames(true);  // the turn is only seen
    Escena("MenuA", menu(true));
    Pasos(59);
    const engine::Quaternion al_salir = camara->transform().rotation();
    EXPECT_NEAR(engine::Quaternion::Angle(al_salir, engine::Quaternion::Identity()), 30, 0.05f);
    EXPECT_EQ(DatosGenerales::rotacion_camara_menus, al_salir);

    Escena("MenuB", menu(false));
    EXPECT_EQ(camara->transform().rotation(), al_salir);
    Pasos(30);
    EXPECT_EQ(camara->transform().rotation(), al_salir);

    // Back in the turning scene, the turn goes on from there.
    Escena("MenuA", menu(true));
    Pasos(59);
    EXPECT_NEAR(engine::Quaternion::Angle(camara->transform().rotation(), engine::Quaternion::Identity()), 60,
                0.1f);
}

TEST_F(EfectosMenus, TheLoadingTextWritesItselfInTheLanguageInForce) {
    const std::pair<int, std::string> casos[] = {{TextoJuego::idioma_ingles, "Loading..."},
                                                 {TextoJuego::idioma_espanol, "Cargando..."}};
    for (const auto& [idioma, esperado] : casos) {
        TextoJuego::EstablecerIdioma(idioma);
        engine::Text* texto = nullptr;
        Escena("carga", [&](engine::Engine& e) {
            engine::GameObject* o = e.CreateObject("GUILoading");
            texto = o->AddComponent<engine::Text>();
            texto->text = "x";
            o->AddComponent<GUILoading>();
        });
        EXPECT_EQ(texto->text, esperado);
    }
}
}  // namespace
