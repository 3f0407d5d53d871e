#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/LaunchOptions.h"
#include "platform/Script.h"
#include "platform/Texture.h"
#include "platform/sdl/AudioDevice.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/GamepadInput.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/UiInput.h"
#include "platform/sdl/UiLayout.h"
#include "platform/sdl/WindowOptions.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}  // namespace engine

namespace engine::sdl {

// The game in a window: SDL2 window and OpenGL context, fixed 1/60 s simulation steps with one
// drawing per display frame, pointer, touch, keyboard and game controller input, sound, screenshots (F12, or
// --screenshot after --frames) and the F3 frame-time overlay. Works with SDL_VIDEODRIVER=offscreen.
class WindowDriver {
public:
    // Runs until the game quits, the window closes or the --frames/--seconds limit; returns the exit
    // status (2 for bad input such as an unreadable script, 1 when no window can open or a screenshot
    // could not be saved). A `first_scene` is loaded once the window is open, so that it is built at
    // the window's size. `script` is the one already read from --script; without it the driver reads
    // --script itself.
    static int Run(Engine& engine, const LaunchOptions& launch, const WindowOptions& window = {},
                   const std::string& first_scene = {}, std::optional<Script> script = std::nullopt);

    // --- step by step, for tests and benchmarks
    WindowDriver(Engine& engine, WindowOptions options);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    bool Open(std::string& error);
    // Handles pending window events; false once the window was closed.
    bool PollEvents();
    // Runs `steps` simulation steps, then draws one frame (not yet shown).
    void Advance(int steps);
    void Draw();
    void Present();
    // Waits until the GPU has finished the frame (for timing).
    void Finish();
    // The frame just drawn.
    Texture Capture();
    bool SaveScreenshot(const std::string& path, std::string& error);
    int pixelWidth() const { return pixel_width_; }
    int pixelHeight() const { return pixel_height_; }
    UiInput& input() { return *input_; }
    GamepadInput& gamepad() { return *gamepad_; }
    const UiLayout& layout() const { return layout_; }
    const FrameStats& stats() const { return stats_; }
    double lastSimulationSeconds() const { return last_sim_; }
    double lastDrawSeconds() const { return last_draw_; }

private:
    int Loop(const LaunchOptions& launch, std::optional<Script> script);
    // Saves the pictures that script steps asked for, once the frame they wait for is drawn.
    void SaveRequestedScreenshots();
    bool LimitReached(const LaunchOptions& launch) const;
    void Pace(double frame_start);
    // Steps until a picture is due while the clock asks to run flat out.
    void RunFlatOut(bool lockstep, const std::function<void()>& run_step,
                    const std::function<bool()>& may_step);
    void HandleEvent(const SDL_Event& e);
    void HandleKey(const SDL_Event& e);
    void ToggleFullscreen();
    // Takes the player's latest window mode, size and vsync (Display) once.
    void ApplyDisplayRequest();
    void SetVsync(bool on);
    void RefreshSize();
    void PointerEvent(int kind, float window_x, float window_y);
    std::string ScreenshotPath(const std::string& data_dir) const;

    Engine& engine_;
    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<FrameRenderer> renderer_;
    UiLayout layout_;
    std::unique_ptr<UiInput> input_;
    std::unique_ptr<GamepadInput> gamepad_;
    AudioDevice audio_;
    FrameStats stats_;
    int pixel_width_ = 0, pixel_height_ = 0;
    int window_width_ = 0, window_height_ = 0;
    bool hidden_ = false;
    bool show_stats_ = false;
    bool closed_ = false;
    bool screenshot_requested_ = false;
    std::vector<std::string> script_screenshots_;
    bool screenshot_failed_ = false;
    bool screen_kept_on_ = false;
    bool drawn_once_ = false;
    bool swap_waits_for_nothing_ = false;
    GLsync previous_frame_ = nullptr;  // the last offscreen frame, waited for after the next one
    int refresh_rate_ = 60;
    int display_requests_ = 0;
    double last_sim_ = 0, last_draw_ = 0;
    std::string data_dir_;
};

}  // namespace engine::sdl
