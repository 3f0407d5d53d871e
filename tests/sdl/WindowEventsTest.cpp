#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "career/TemporaryDirectory.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/LaunchOptions.h"
#include "platform/RectTransform.h"
#include "platform/sdl/LeakCheckPause.h"
#include "platform/sdl/WindowDriver.h"

using namespace engine;

namespace {
void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

// A small window without vsync or sound.
sdl::WindowOptions Ventana(int width, int height) {
    sdl::WindowOptions o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.audio = false;
    return o;
}

void Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
}
}  // namespace

// Real SDL events through the driver: window coordinates (origin top left) reach the button the
// layout put there, and keys reach their bound buttons and the game's key state.
TEST(WindowEvents, ClicksAndKeysReachTheirButtons) {
    Engine e;
    KeyBindings::Clear();
    sdl::WindowOptions o = Ventana(640, 360);
    sdl::WindowDriver driver(e, o);
    std::string error;
    ASSERT_TRUE(driver.Open(error)) << error;

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    int top = 0, bottom = 0;
    for (auto [name, anchor, counter] :
         {std::tuple{"Arriba", Vec2{0, 1}, &top}, std::tuple{"Abajo", Vec2{0, 0}, &bottom}}) {
        GameObject* b = e.CreateObject(name, canvas);
        b->AddComponent<RectTransform>()->Place(anchor, {0, 0}, {400, 200}, anchor);
        b->AddComponent<Image>();
        b->AddComponent<Button>()->AddListener([n = counter] { ++*n; });
    }
    KeyBindings::Bind("2", "Canvas/Abajo");
    driver.Advance(1);  // lays the interface out

    // (20, 20) in window coordinates is the top-left corner: the upper button.
    Mouse(SDL_MOUSEMOTION, 20, 20);
    Mouse(SDL_MOUSEBUTTONDOWN, 20, 20);
    Mouse(SDL_MOUSEBUTTONUP, 20, 20);
    ASSERT_TRUE(driver.PollEvents());
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 0);
    EXPECT_NEAR(Input::pointerY(), 360 - 20, 1e-3);  // game code sees the origin at the bottom left

    driver.Advance(1);
    Key(SDLK_2);
    Key(SDLK_q);
    ASSERT_TRUE(driver.PollEvents());
    EXPECT_EQ(bottom, 1);
    EXPECT_TRUE(Input::GetKeyDown("Q"));
    driver.Advance(1);
    EXPECT_FALSE(Input::GetKeyDown("Q"));  // a press lasts one simulation step
    KeyBindings::Clear();
    Input::Reset();
}

// F11 goes to the game's answer when it has one (it keeps the window mode as a setting).
TEST(WindowEvents, F11AsksTheGameToSwitchTheWindowMode) {
    Engine e;
    sdl::WindowOptions o = Ventana(320, 180);
    sdl::WindowDriver driver(e, o);
    std::string error;
    ASSERT_TRUE(driver.Open(error)) << error;
    int asked = 0;
    Display::toggleFullscreen = [&asked] { ++asked; };
    Key(SDLK_F11);
    EXPECT_TRUE(driver.PollEvents());
    Display::toggleFullscreen = nullptr;
    EXPECT_EQ(asked, 1);
}

TEST(WindowEvents, F12SavesAScreenshotInTheDataDirectory) {
    namespace fs = std::filesystem;
    TemporaryDirectory temporary;  // a folder of its own, so parallel runs do not count each other's
    ASSERT_FALSE(temporary.path().empty());
    const fs::path& dir = temporary.path();
    Engine e;
    e.CreateObject("Camara")->AddComponent<engine::Camera>();
    {
        sdl::LeakCheckPause system_allocations;            // SDL keeps what it loads until the process ends
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);  // so the key waits in the queue for the window
    }
    Key(SDLK_F12);
    std::string error;
    auto launch = LaunchOptions::Parse({"--frames", "3", "--data-dir", dir.string(), "--quiet"}, {}, error);
    ASSERT_TRUE(launch) << error;
    sdl::WindowOptions o;
    o.width = 320;
    o.height = 180;
    o.audio = false;
    EXPECT_EQ(sdl::WindowDriver::Run(e, *launch, o), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    int pictures = 0;
    if (fs::exists(dir / "screenshots"))
        for (const auto& f : fs::directory_iterator(dir / "screenshots"))
            if (f.path().extension() == ".png") ++pictures;
    EXPECT_EQ(pictures, 1);
}

// The window's close button ends the run, whether SDL reports it as the window's close or as the
// application's quit.
TEST(WindowEvents, TheCloseButtonEndsTheRun) {
    for (bool como_ventana : {true, false}) {
        Engine e;
        sdl::WindowOptions o = Ventana(320, 180);
        sdl::WindowDriver driver(e, o);
        std::string error;
        ASSERT_TRUE(driver.Open(error)) << error;
        ASSERT_TRUE(driver.PollEvents());
        SDL_Event cierre{};
        if (como_ventana) {
            cierre.type = SDL_WINDOWEVENT;
            cierre.window.event = SDL_WINDOWEVENT_CLOSE;
        } else {
            cierre.type = SDL_QUIT;
        }
        SDL_PushEvent(&cierre);
        EXPECT_FALSE(driver.PollEvents()) << (como_ventana ? "window close" : "quit");
    }
}

// The player's display settings reach an open window on its next frame: its size, and the interface
// scale the layout draws at; a window opened after a request opens as its own options say.
TEST(WindowEvents, TheDisplaySettingsReachTheOpenWindow) {
    Display::Request({false, 800, 450, false});
    Engine e;
    sdl::WindowOptions o = Ventana(640, 360);
    sdl::WindowDriver driver(e, o);
    std::string error;
    ASSERT_TRUE(driver.Open(error)) << error;
    driver.PollEvents();
    EXPECT_EQ(driver.pixelWidth(), 640) << "the request made before the window opened is not taken";
    Display::Request({false, 960, 540, false});
    driver.PollEvents();
    EXPECT_EQ(driver.pixelWidth(), 960);
    EXPECT_EQ(driver.pixelHeight(), 540);
    Display::SetInterfaceScale(1.5f);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(driver.layout().scale(), 0.5f * 1.5f);
    Display::SetInterfaceScale(1.0f);
}
