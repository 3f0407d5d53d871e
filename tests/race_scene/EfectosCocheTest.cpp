/*
 * These tests step small scenes and check what the player sees of a car: body sway, wheel spin,
 * brake particles, the straightening of a turned body and the livery tables. Sway and spin run in
 * the full race scene, since they depend on the start and on real speed, while the others build a
 * bare scene holding just the component under test. The sway, spin, brake and straightening tests
 * switch on frame drawing with SetDrawsFrames, and three of them also check that the effect stays
 * idle without it. The livery tests write saved choices first and then load the scene, because the
 * load is what reads and repairs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ComponenteDe.h"
#include "EscenaCarreraPrueba.h"
#include "career/DatosCoches.h"
#include "effects/ColoresCarroceriaCoches.h"
#include "effects/EfectoFrenada.h"
#include "effects/EfectosCoche.h"
#include "effects/Ruedas.h"
#include "platform/Engine.h"
#include "platform/MaterialLibrary.h"
#include "platform/PreferenceStore.h"
#include "platform/TextureLibrary.h"
#include "race/Coche.h"
#include "race/EnderezarCoche.h"
#include "race/GestionadorSalida.h"

TEST(EfectosCoche, ElCuerpoSoloOscilaEnCarreraYFueraDelBox) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    EfectosCoche& efecto = *escena.coche(4).gameObject().GetComponent<EfectosCoche>();
    ASSERT_NE(efecto.carroceria, nullptr);
    // Drawing is on from the start, so the stillness checked at 5 s can only come from the race
    // not having begun.
    escena.motor().SetDrawsFrames(true);
    escena.Segundos(5.0f);
    EXPECT_EQ(efecto.carroceria->transform().localPosition.x, 0.0f) << "still before the start lights go out";
    escena.Segundos(4.0f);
    ASSERT_TRUE(escena.motor().Find("GameLogic")->GetComponent<GestionadorSalida>()->salida_permitida);
    // The limits start crossed over, so the first sample replaces both: an offset of 0 gives
    // min(1, 0) = 0 and max(-1, 0) = 0.
    float minimo = 1.0f, maximo = -1.0f;
    for (int f = 0; f < 600; ++f) {
        escena.Paso();
        float x = efecto.carroceria->transform().localPosition.x;
        minimo = std::min(minimo, x);
        maximo = std::max(maximo, x);
    }
    // Within the half-width, give or take the last step (0.5 units a second for one frame).
    EXPECT_GE(minimo, -efecto.rango - 0.01f);
    EXPECT_LE(maximo, efecto.rango + 0.01f);
    // A body frozen at any offset inside the limits would pass the two checks above; this one
    // requires it to cover more than half of the full width of 2 * rango.
    EXPECT_GT(maximo - minimo, efecto.rango) << "it sways";
    escena.coche(4).en_parada = true;
    float x = efecto.carroceria->transform().localPosition.x;
    escena.Segundos(0.5f);
    EXPECT_EQ(efecto.carroceria->transform().localPosition.x, x) << "no sway standing in the box";
    // The pit stop ends before drawing is switched off, so in the last check only the missing
    // drawing can hold the body still.
    escena.coche(4).en_parada = false;
    escena.motor().SetDrawsFrames(false);
    escena.Segundos(0.5f);
    EXPECT_EQ(efecto.carroceria->transform().localPosition.x, x) << "no sway while no frame is drawn";
}

TEST(Ruedas, GiranConLaVelocidadSoloCuandoSeDibuja) {
    EscenaCarreraPrueba escena;
    escena.Cargar();
    Coche& coche = escena.coche(4);
    Ruedas& ruedas = *coche.gameObject().GetComponent<Ruedas>();
    ASSERT_NE(ruedas.ruedas_delanteras, nullptr);
    engine::Transform& delanteras = ruedas.ruedas_delanteras->transform();
    // A copy of the rest rotation, taken before any spin, because the wheel's rotation is later
    // compared with rest times spin.
    engine::Quaternion reposo = delanteras.localRotation;
    escena.Segundos(12.0f);
    // With the car stopped, an unturned wheel would prove nothing about drawing.
    ASSERT_GT(coche.velocidad, 10.0f);
    EXPECT_EQ(ruedas.giro(), 0.0f) << "no frame is drawn headless, so the wheels are left alone";
    EXPECT_TRUE(delanteras.localRotation == reposo);

    escena.motor().SetDrawsFrames(true);
    // Exactly one drawn frame, so the angle is that of a single 1/60 s step and not a sum over
    // changing speeds.
    escena.Paso();
    // -500 degrees per unit of speed and second, kept within a turn.
    float esperado = std::fmod(-500.0f * coche.velocidad / 60.0f, 360.0f);
    // At a speed of 60 the step is -500 degrees, which fmod brings to -140, keeping the sign. One
    // degree of tolerance equals a speed difference of 0.12 between the step and this reading.
    EXPECT_NEAR(ruedas.giro(), esperado, 1.0f);
    EXPECT_LT(std::fabs(ruedas.giro()), 360.0f);
    engine::Quaternion girada = reposo * engine::Quaternion::AngleAxis(ruedas.giro(), engine::Vec3::Right());
    EXPECT_NEAR(engine::Quaternion::Angle(delanteras.localRotation, girada), 0.0f, 0.1f);
    EXPECT_TRUE(ruedas.ruedas_traseras->transform().localRotation == delanteras.localRotation);
    coche.en_parada = true;
    float parado = ruedas.giro();
    escena.Segundos(0.5f);
    EXPECT_EQ(ruedas.giro(), parado) << "no spin standing in the box";
}

TEST(EfectoFrenada, SeEnciendeUnaDeCadaCincoFrenadasYSeApagaTrasSegundoYMedio) {
    engine::Engine motor{5};
    motor.RegisterScene("s", [](engine::Engine& e) {
        engine::GameObject* objeto = e.CreateObject("Coche");
        objeto->AddComponent<Coche>()->SetEnabled(false);  // the test says when it brakes
        auto* efecto = objeto->AddComponent<EfectoFrenada>();
        // The particles start switched off, so finding them active later means the effect lit
        // them.
        efecto->particulas_frenada = e.CreateObject("ParticulasFrenada", objeto);
        efecto->particulas_frenada->SetActive(false);
    });
    motor.LoadScene("s");
    Coche& coche = ComponenteDe<Coche>(motor, "Coche");
    EfectoFrenada& efecto = ComponenteDe<EfectoFrenada>(motor, "Coche");
    coche.frenando = true;
    for (int f = 0; f < 120; ++f) motor.Step();
    EXPECT_FALSE(efecto.particulas_frenada_activadas) << "looks only: nothing while no frame is drawn";

    motor.SetDrawsFrames(true);
    // Braking all along: the effect ends after 1.5 s and a new one begins in the same frame, so a
    // new entry is seen as the timer starting again.
    int entradas = 0, encendidas = 0;
    bool encendida = false;
    // The huge starting value makes the first frame count as an entry, since any real timer
    // reading is below it.
    float reloj = 1e9f;
    for (int f = 0; f < 60 * 90; ++f) {
        motor.Step();
        ASSERT_TRUE(efecto.particulas_frenada_activadas);
        float ahora = efecto.corrutina_reestablecer_particulas_frenada.tiempo_actual;
        if (ahora < reloj) {
            ++entradas;
            encendida = efecto.particulas_frenada->activeSelf();
            encendidas += encendida;
        }
        ASSERT_EQ(efecto.particulas_frenada->activeSelf(), encendida) << "lit or not for the whole 1.5 s";
        reloj = ahora;
    }
    // About 60 entries in 90 s, one in five of them lit.
    EXPECT_NEAR(entradas, 60, 2);
    // One in five of 60 entries is 12; the wide bounds of 4 and 24 leave room for an uneven draw.
    EXPECT_GE(encendidas, 4);
    EXPECT_LE(encendidas, 24);

    // frenando stays true, so the incident has to override it. The 120 frames are 2 s, enough for
    // a 1.5 s effect already running to end.
    coche.colisionando = true;
    for (int f = 0; f < 120; ++f) motor.Step();
    EXPECT_FALSE(efecto.particulas_frenada_activadas) << "a car in an incident is not braking";
}

TEST(EnderezarCoche, VuelveACeroPorElValorDelAnguloYSeApaga) {
    engine::Engine motor;
    motor.RegisterScene("s", [](engine::Engine& e) {
        engine::GameObject* coche = e.CreateObject("Coche");
        engine::GameObject* cuerpo = e.CreateObject("Cuerpo", coche);
        cuerpo->transform().SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
        auto* enderezar = coche->AddComponent<EnderezarCoche>();
        enderezar->mesh_coche = cuerpo;
        enderezar->smooth = 2.0f;
    });
    motor.SetDrawsFrames(true);  // the body only turns in a drawn race
    motor.LoadScene("s");
    EnderezarCoche& enderezar = ComponenteDe<EnderezarCoche>(motor, "Coche");
    engine::Transform& cuerpo = motor.Find("Coche/Cuerpo")->transform();
    bool paso_por_180 = false;
    // The loop ends when the component disables itself; the cap of 20 s keeps a body that never
    // settles from hanging the test.
    for (int f = 0; f < 60 * 20 && enderezar.enabled(); ++f) {
        motor.Step();
        float y = cuerpo.localEulerAngles().y;
        // A window of 20 degrees, because the body moves in steps and need not land on 180 itself.
        if (y > 170.0f && y < 190.0f) paso_por_180 = true;
    }
    EXPECT_TRUE(paso_por_180) << "350 degrees go back down through 180, not forward through 360";
    EXPECT_FALSE(enderezar.enabled());
    float y = cuerpo.localEulerAngles().y;
    // Zero can be reached from either side of the wrap: an angle of -0.005 reads as 359.995.
    EXPECT_TRUE(y <= 0.01f || y > 359.99f) << y;
}

namespace {
// Gives each test an empty in-memory preference store, so saved liveries neither come from nor
// reach another test. SetCurrent hands back the store it replaces: tienda_ holds the previous one
// during the test, and TearDown puts it back.
class LibreasPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        tienda_ = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    }
    void TearDown() override { engine::PreferenceStore::SetCurrent(std::move(tienda_)); }
    // Call it after saving the choices a test needs, as loading the scene processes them. The
    // palette is captured by copy because the scene builder is stored and run later; the second
    // palette always has one colour.
    void Crear(const std::vector<engine::Color>& paleta_0) {
        motor_.RegisterScene("s", [paleta_0](engine::Engine& e) {
            auto* c = e.CreateObject("ColoresCarroceriaCoches")->AddComponent<ColoresCarroceriaCoches>();
            c->array_colores_0 = paleta_0;
            c->array_colores_1 = {engine::Color::Green()};
        });
        motor_.LoadScene("s");
    }
    std::unique_ptr<engine::PreferenceStore> tienda_;
    engine::Engine motor_;
};
}  // namespace

TEST_F(LibreasPrueba, LibreaGuardadaFueraDeRangoSeRepara) {
    // The repaired value depends on the car: 9 becomes 3 for car 0 and 7 for car 1, while the
    // valid 5 of car 2 is kept.
    DatosCoches::SetTexturaCarroceriaSeleccionado(9, 0);
    DatosCoches::SetTexturaCarroceriaSeleccionado(9, 1);
    DatosCoches::SetTexturaCarroceriaSeleccionado(5, 2);
    Crear(std::vector<engine::Color>(8, engine::Color::Black()));
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(0), 3);
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(1), 7);
    EXPECT_EQ(DatosCoches::GetTexturaCarroceriaSeleccionado(2), 5);
}

TEST_F(LibreasPrueba, TexturasSoloParaLosColoresDeLaPaletaYMaterialDelPlayer) {
    // Every path of the three cars and eight liveries is registered, so an empty entry below comes
    // from the palette and not from an absent texture.
    for (int i = 0; i < 8; ++i)
        for (int c = 0; c < 3; ++c)
            engine::TextureLibrary::Register(ColoresCarroceriaCoches::RutaTextura(c, i),
                                             [] { return engine::Texture{}; });
    DatosCoches::SetTexturaCarroceriaSeleccionado(4, 1);
    // The colour tables are static and outlive a scene; filling this one with red shows which
    // entries the load leaves alone.
    ColoresCarroceriaCoches::array_colores_carrocerias_coche_0.fill({1, 0, 0, 1});  // as the game starts
    Crear(std::vector<engine::Color>(6, engine::Color::Black()));
    EXPECT_EQ(ColoresCarroceriaCoches::array_texturas_carrocerias_coche_0[5],
              "TexturasCoches/TexturasF1/Textura_5");
    EXPECT_EQ(ColoresCarroceriaCoches::array_texturas_carrocerias_coche_1[0],
              "TexturasCoches/TexturasLemans/Carroceria_0");
    EXPECT_EQ(ColoresCarroceriaCoches::array_texturas_carrocerias_coche_2[3],
              "TexturasCoches/TexturasF12022/Carroceria_3");
    // Palette 0 has six colours, indices 0 to 5, so 6 and 7 get no texture. Car 2 stops at the
    // same index, though Crear sets no palette for it.
    for (int i : {6, 7}) {
        EXPECT_TRUE(
            ColoresCarroceriaCoches::array_texturas_carrocerias_coche_0[static_cast<std::size_t>(i)].empty());
        EXPECT_TRUE(
            ColoresCarroceriaCoches::array_texturas_carrocerias_coche_2[static_cast<std::size_t>(i)].empty());
    }
    EXPECT_EQ(ColoresCarroceriaCoches::array_colores_carrocerias_coche_0[0], engine::Color::Black());
    EXPECT_EQ(ColoresCarroceriaCoches::array_colores_carrocerias_coche_0[7], (engine::Color{1, 0, 0, 1}))
        << "entries the palette does not give stay red";
    EXPECT_EQ(ColoresCarroceriaCoches::array_colores_carrocerias_coche_1[0], engine::Color::Green());
    // The choice of 4 saved for car 1 reaches the player's material, although that car's palette
    // here has a single colour.
    EXPECT_EQ(engine::MaterialLibrary::Get(ColoresCarroceriaCoches::RutaMaterialPlayer(1))->mainTexture,
              "TexturasCoches/TexturasLemans/Carroceria_4");
}
