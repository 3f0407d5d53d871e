#include <gtest/gtest.h>

#include <filesystem>

#include "art/EscenaVisor.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/LaunchOptions.h"
#include "platform/MeshRenderer.h"
#include "platform/PngFile.h"
#include "platform/RectTransform.h"
#include "platform/RenderSettings.h"
#include "platform/Text.h"
#include "platform/sdl/WindowDriver.h"

using namespace engine;
using engine::sdl::WindowDriver;
using engine::sdl::WindowOptions;

namespace {
WindowOptions Small(int w = 640, int h = 360) {
    WindowOptions o;
    o.width = w;
    o.height = h;
    o.vsync = false;
    o.audio = false;
    return o;
}

// Pixels of a picture are counted with a predicate over a box (rows from the top).
template <class F>
int Count(const Texture& t, int x0, int y0, int x1, int y1, F pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (pred(t.Get(x, y))) ++n;
    return n;
}

bool Bright(const Color& c) {
    return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f;
}

GameObject* LabelScene(Engine& e, const std::string& text, int size) {
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* label = e.CreateObject("Texto", canvas);
    label->AddComponent<RectTransform>()->Stretch();
    auto* t = label->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    return label;
}

struct Window {
    Engine e;
    WindowDriver driver;
    explicit Window(WindowOptions o = Small()) : driver(e, std::move(o)) {
        std::string error;
        opened = driver.Open(error);
        EXPECT_TRUE(opened) << error;
    }
    Texture Frame(int steps = 1) {
        driver.Advance(steps);
        return driver.Capture();
    }
    bool opened = false;
};
}  // namespace

TEST(Screenshot, TheViewerDrawsSkyCarsHudAndMinimapWhereTheLayoutPutsThem) {
    Window w(Small(1280, 720));
    ASSERT_TRUE(w.opened);
    EscenaVisor::Registrar(w.e, {});
    w.e.LoadScene("Visor");
    Texture shot = w.Frame(30);
    ASSERT_EQ(shot.width, 1280);
    // Not blank: many distinct colours.
    int varied = Count(shot, 0, 0, 1280, 720, [&](const Color& c) { return std::fabs(c.r - c.g) > 0.05f; });
    EXPECT_GT(varied, 50000);
    // Sky above the horizon between the panels: blue over red.
    Color sky = shot.Get(900, 130);
    EXPECT_GT(sky.b, sky.r + 0.1f);
    // The yellow pit button at the bottom right (anchor 1,0; 250x110 reference units at 24 from the edges).
    Color pit = shot.Get(1110, 690);
    EXPECT_GT(pit.r, 0.85f);
    EXPECT_GT(pit.g, 0.65f);
    EXPECT_LT(pit.b, 0.4f);
    // The minimap square (side 0.2 W, left 0.19 W, top 0.3 sides down) shows its dark background and
    // the light oval of layer 9, which the chase camera does not draw.
    Color corner = shot.Get(250, 85);
    EXPECT_NEAR(corner.r, 22 / 255.0f, 0.02f);
    EXPECT_NEAR(corner.b, 46 / 255.0f, 0.02f);
    int road = Count(shot, 246, 78, 496, 330, Bright);
    EXPECT_GT(road, 1500);
    // White label text inside the dark position panel.
    EXPECT_GT(Count(shot, 16, 16, 216, 130, Bright), 300);
}

TEST(Screenshot, TextDrawsAccentsLinesAndColourTags) {
    Window w;
    ASSERT_TRUE(w.opened);
    GameObject* label = LabelScene(w.e, "Ñandú 1º\nCampeón", 120);
    Texture two_lines = w.Frame();
    int top = Count(two_lines, 0, 0, 640, 180, Bright), bottom = Count(two_lines, 0, 180, 640, 360, Bright);
    EXPECT_GT(top, 800);
    EXPECT_GT(bottom, 800);  // the second line went below the first

    auto* t = label->GetComponent<Text>();
    t->text = "<color=#ff2020>ROJO</color> <color=#20ff20>VERDE</color>";
    t->fontSize = 90;
    Texture tags = w.Frame();
    auto red = [](const Color& c) { return c.r > 0.7f && c.g < 0.3f; };
    auto green = [](const Color& c) { return c.g > 0.7f && c.r < 0.3f; };
    EXPECT_GT(Count(tags, 0, 0, 300, 360, red), 400);
    EXPECT_EQ(Count(tags, 0, 0, 300, 360, green), 0);
    EXPECT_GT(Count(tags, 340, 0, 640, 360, green), 400);
    EXPECT_EQ(Count(tags, 0, 0, 640, 360, [](const Color& c) { return c.b > 0.5f; }),
              0);  // no tag text shown

    t->text = "";
    EXPECT_EQ(Count(w.Frame(), 0, 0, 640, 360, Bright), 0);
}

TEST(Screenshot, ButtonsShowHoverPressedAndDisabledLooks) {
    Window w;
    ASSERT_TRUE(w.opened);
    GameObject* canvas = w.e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* o = w.e.CreateObject("Boton", canvas);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {800, 400});
    o->AddComponent<Image>()->color = Color::FromRgb(40, 120, 220);
    auto* b = o->AddComponent<Button>();
    auto blue = [&] { return w.Frame().Get(320, 180).b; };
    float normal = blue();
    w.driver.input().PointerMove(320, 180);
    float hover = blue();
    w.driver.input().PointerDown(320, 180);
    float pressed = blue();
    w.driver.input().PointerUp(320, 180);
    b->interactable = false;
    Color disabled = w.Frame().Get(320, 180);
    EXPECT_GT(hover, normal);
    EXPECT_LT(pressed, normal);
    EXPECT_LT(disabled.b - disabled.r, 0.5f * (normal - 40 / 255.0f));  // greyed towards neutral
}

TEST(Screenshot, CamerasHonourViewportsLayersAndFog) {
    Window w;
    ASSERT_TRUE(w.opened);
    RenderSettings::Reset();
    GameObject* wall = w.e.CreateObject("Pared");
    wall->transform().SetPosition({0, 0, 50});
    wall->transform().localScale = {200, 200, 1};
    auto* r = wall->AddComponent<MeshRenderer>("Cube", Color::White());
    r->material->unlit = false;
    GameObject* cam = w.e.CreateObject("Camara");
    auto* c = cam->AddComponent<Camera>();
    c->clearFlags = Camera::Clear::SolidColor;
    c->backgroundColor = Color::Black();
    c->rect = {0, 0, 0.5f, 1};  // left half only
    Texture shot = w.Frame();
    EXPECT_GT(shot.Get(160, 180).r, 0.3f);  // the lit wall
    EXPECT_EQ(shot.Get(480, 180).r, shot.Get(480, 180).r);
    Color right = shot.Get(480, 180);
    EXPECT_LT(right.r + right.g + right.b, 0.35f);  // outside the viewport: the cleared backdrop

    RenderSettings::fog = true;
    RenderSettings::fogColor = Color::Red();
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 10;  // the wall at 50 is lost in the fog
    Color fogged = w.Frame().Get(160, 180);
    EXPECT_GT(fogged.r, 0.9f);
    EXPECT_LT(fogged.g, 0.1f);

    RenderSettings::fog = false;
    wall->layer = 9;
    c->cullingMask = ~Camera::LayerBit(9);
    Color culled = w.Frame().Get(160, 180);
    EXPECT_LT(culled.r + culled.g + culled.b, 0.05f);
    RenderSettings::Reset();
}

TEST(Screenshot, RunWritesThePngAfterTheFrames) {
    Engine e;
    EscenaVisor::Registrar(e, {});
    e.LoadScene("Visor");
    auto path = (std::filesystem::temp_directory_path() / "paddock_sdl_run.png").string();
    std::filesystem::remove(path);
    std::string error;
    auto launch = LaunchOptions::Parse({"--frames", "12", "--screenshot", path}, {}, error);
    ASSERT_TRUE(launch) << error;
    EXPECT_EQ(WindowDriver::Run(e, *launch, Small(480, 270)), 0);
    EXPECT_EQ(e.clock().frameCount(), 12u);
    auto png = PngFile::Read(path, error);
    ASSERT_TRUE(png) << error;
    EXPECT_EQ(png->width, 480);
    EXPECT_EQ(png->height, 270);
    std::filesystem::remove(path);
}

TEST(Screenshot, TheFrameTimeOverlaySitsTopLeft) {
    WindowOptions o = Small();
    o.stats = true;
    Window w(o);
    ASSERT_TRUE(w.opened);
    GameObject* cam = w.e.CreateObject("Camara");
    auto* c = cam->AddComponent<Camera>();
    c->clearFlags = Camera::Clear::SolidColor;
    c->backgroundColor = Color::White();
    Texture shot = w.Frame();
    Color panel = shot.Get(20, 20), outside = shot.Get(400, 200);
    EXPECT_LT(panel.r, 0.4f);  // the dark overlay panel over the white backdrop
    EXPECT_GT(outside.r, 0.95f);
    EXPECT_GT(Count(shot, 8, 8, 230, 60, Bright), 40);  // its figures
}

TEST(Screenshot, AFocusedInputFieldShowsItsTextSelectionAndPlaceholder) {
    Window w;
    ASSERT_TRUE(w.opened);
    GameObject* canvas = w.e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* o = w.e.CreateObject("Nombre", canvas);
    o->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {1400, 200});
    o->AddComponent<Image>()->color = Color::FromRgb(30, 34, 40);
    auto* hint = o->AddComponent<Text>();
    hint->text = "Escribe tu nombre";
    hint->fontSize = 80;
    o->AddComponent<InputField>()->characterLimit = 20;
    auto grey = [](const Color& c) { return c.r > 0.35f && c.r < 0.75f && std::fabs(c.r - c.b) < 0.08f; };
    Texture empty = w.Frame();
    EXPECT_GT(Count(empty, 0, 0, 640, 360, grey), 100);  // the placeholder, dimmed

    w.driver.input().PointerDown(320, 180);
    w.driver.input().TextTyped("Peña");
    w.driver.input().KeyDown("Left", true, false);
    w.driver.input().KeyDown("Left", true, false);
    Texture typed = w.Frame();
    auto selection = [](const Color& c) { return c.b > c.r + 0.15f && c.b > 0.3f; };
    EXPECT_GT(Count(typed, 0, 0, 640, 360, selection), 100);  // "ña" selected
    EXPECT_GT(Count(typed, 0, 0, 640, 360, Bright), 100);     // the typed text in white
    EXPECT_EQ(o->GetComponent<InputField>()->text, "Peña");
}
