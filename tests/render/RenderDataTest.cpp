#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/KeyBindings.h"
#include "platform/MaterialLibrary.h"
#include "platform/MeshLibrary.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleEmitter.h"
#include "platform/RenderSettings.h"
#include "platform/TextureLibrary.h"

using namespace engine;

TEST(RenderData, FogAmountFollowsTheMode) {
    RenderSettings::Reset();
    EXPECT_EQ(RenderSettings::FogAmount(500), 0.0f);  // fog off
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 100;
    RenderSettings::fogEndDistance = 300;
    EXPECT_FLOAT_EQ(RenderSettings::FogAmount(50), 0.0f);
    EXPECT_FLOAT_EQ(RenderSettings::FogAmount(200), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogAmount(400), 1.0f);
    RenderSettings::fogMode = RenderSettings::FogMode::ExponentialSquared;
    RenderSettings::fogDensity = 0.003f;
    EXPECT_NEAR(RenderSettings::FogAmount(1000), 1 - std::exp(-9.0f), 1e-5);
    RenderSettings::Reset();
}

TEST(RenderData, LibrariesBuildOnFirstUseAndShareMaterials) {
    int built = 0;
    TextureLibrary::Register("Pruebas/Tablero", [&] {
        ++built;
        return Texture(4, 4, Color::Red());
    });
    EXPECT_EQ(built, 0);
    ASSERT_NE(TextureLibrary::Load("Pruebas/Tablero"), nullptr);
    TextureLibrary::Load("Pruebas/Tablero");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(TextureLibrary::Load("Pruebas/NoExiste"), nullptr);
    TextureLibrary::Register("Pruebas/Vacia", [] { return Texture(); });
    EXPECT_EQ(TextureLibrary::Load("Pruebas/Vacia"), nullptr);  // an empty picture is no picture

    const Mesh* cube = MeshLibrary::Find("Cube");
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->triangleCount(), 12u);
    EXPECT_NEAR(cube->boundsRadius, std::sqrt(3.0f) / 2, 1e-4);

    Engine e;
    auto* a = e.CreateObject("A")->AddComponent<MeshRenderer>("Cube");
    auto* b = e.CreateObject("B")->AddComponent<MeshRenderer>("Cube");
    a->UseSharedMaterial("MaterialesPlayer/Prueba");
    b->UseSharedMaterial("MaterialesPlayer/Prueba");
    MaterialLibrary::Get("MaterialesPlayer/Prueba")->mainTexture = "Pruebas/Tablero";
    EXPECT_EQ(b->material->mainTexture, "Pruebas/Tablero");
    EXPECT_EQ(MaterialLibrary::Find("MaterialesPlayer/Otra"), nullptr);
}

TEST(RenderData, MeshHelpersWindFrontFacesCounterClockwiseOnScreen) {
    // Seen from above (looking down -y), an upward quad must wind counter-clockwise on screen, which
    // in the left-handed frame means cross(b-a, c-a) points down, away from the viewer.
    Mesh m;
    m.AddQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, Vec3::Up());
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        EXPECT_LT(Vec3::Cross(b - a, c - a).y, 0);
    }
    Mesh mirrored;
    mirrored.Append(m, Mat4::Scaling({-1, 1, 1}));
    Vec3 a = mirrored.vertices[mirrored.indices[0]].position,
         b = mirrored.vertices[mirrored.indices[1]].position,
         c = mirrored.vertices[mirrored.indices[2]].position;
    EXPECT_LT(Vec3::Cross(b - a, c - a).y, 0);
}

TEST(RenderData, ParticlesLiveOnGameTimeAndRespectTheLimit) {
    Engine e;
    auto* p = e.CreateObject("Humo")->AddComponent<ParticleEmitter>();
    p->MakeSmoke();
    p->rate = 60;
    p->maxParticles = 20;
    p->lifetime = 0.5f;
    p->lifetimeJitter = 0;
    for (int i = 0; i < 10; ++i) e.Step();
    EXPECT_TRUE(p->particles().empty()) << "nothing is spawned while no frame is drawn";
    e.SetDrawsFrames(true);
    for (int i = 0; i < 10; ++i) e.Step();
    EXPECT_GT(p->particles().size(), 5u);
    for (int i = 0; i < 120; ++i) e.Step();
    EXPECT_LE(p->particles().size(), 20u);
    e.clock().SetTimeScale(0);
    auto frozen = p->particles().front().position;
    e.Step();
    EXPECT_EQ(p->particles().front().position, frozen);
    e.clock().SetTimeScale(1);
    p->emitting = false;
    for (int i = 0; i < 40; ++i) e.Step();
    EXPECT_TRUE(p->particles().empty());
}

TEST(RenderData, KeyBindingsPressTheFirstAvailableButton) {
    Engine e;
    KeyBindings::Clear();
    int lane = -1;
    GameObject* hud = e.CreateObject("HUD");
    auto* b0 = e.CreateObject("BotonCarril0", hud)->AddComponent<Button>();
    b0->AddListener([&] { lane = 0; });
    KeyBindings::Bind("1", "Menu/NoEsta");
    KeyBindings::Bind("1", "HUD/BotonCarril0");
    EXPECT_TRUE(KeyBindings::Trigger(e, "1"));
    EXPECT_EQ(lane, 0);
    b0->interactable = false;
    EXPECT_FALSE(KeyBindings::Trigger(e, "1"));
    EXPECT_FALSE(KeyBindings::Trigger(e, "2"));
    KeyBindings::Clear();
}
