#include "platform/sdl/WindowDriver.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/Automation.h"
#include "platform/DataDirectory.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/KeyBindings.h"
#include "platform/Log.h"
#include "platform/PngFile.h"
#include "platform/Screen.h"
#include "platform/Script.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/LeakCheckPause.h"

namespace engine::sdl {
namespace {
using Seconds = std::chrono::duration<double>;
double Now() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}
constexpr int kMaxStepsPerFrame = 5;  // past this the game slows down instead of stalling
// Running flat out, a picture every 1/30 s keeps the window answering; a recording takes a fixed
// number of steps per picture instead, so that its pictures are always the same.
constexpr double kFlatOutSliceSeconds = 1.0 / 30.0;
constexpr int kFlatOutStepsPerPicture = 240;
constexpr GLuint64 kFrameWaitNanoseconds = 1000000000;  // a stuck driver costs a second, not the run

enum PointerKind { kMove, kDown, kUp };

bool CreateContext(SDL_Window* w, void*& context, bool& gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    context = SDL_GL_CreateContext(w);
    gles = false;
    if (context) return true;
    // Phones and some embedded drivers only offer OpenGL ES 3.0; the shaders are written for both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    context = SDL_GL_CreateContext(w);
    gles = context != nullptr;
    return context != nullptr;
}
}  // namespace

WindowDriver::WindowDriver(Engine& engine, WindowOptions options)
    : engine_(engine), options_(std::move(options)) {}

WindowDriver::~WindowDriver() {
    LeakCheckPause system_allocations;
    if (previous_frame_) gl.DeleteSync(previous_frame_);
    renderer_.reset();  // GL objects go before the context
    gamepad_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool WindowDriver::Open(std::string& error) {
    LeakCheckPause system_allocations;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return error = std::string("no video: ") + SDL_GetError(), false;
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) return error = std::string("cannot open a window: ") + SDL_GetError(), false;
    bool gles = false;
    if (!CreateContext(window_, context_, gles))
        return error = std::string("no OpenGL 3.3 or ES 3.0 context: ") + SDL_GetError(), false;
    const char* missing = nullptr;
    if (!gl.Load(&missing)) return error = std::string("OpenGL lacks ") + missing, false;
    GlShader::SetEmbedded(gles);
    SetVsync(options_.vsync);
    display_requests_ = Display::requests();  // the window opens as the launch asked
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refresh_rate_ = mode.refresh_rate;
    const char* video = SDL_GetCurrentVideoDriver();
    swap_waits_for_nothing_ = video && std::string(video) == "offscreen";
    renderer_ = std::make_unique<FrameRenderer>();
    if (!renderer_->Init(options_.font, error)) return false;
    engine_.SetDrawsFrames(true);  // from now on every step leads to a drawn frame
    input_ = std::make_unique<UiInput>(engine_, layout_);
    input_->hooks.textInput = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
    input_->hooks.getClipboard = [] {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    };
    input_->hooks.setClipboard = [](const std::string& s) { SDL_SetClipboardText(s.c_str()); };
    SDL_StopTextInput();
    gamepad_ = std::make_unique<GamepadInput>(*input_);
    if (!gamepad_->Open()) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
    show_stats_ = options_.stats;
    if (options_.audio) audio_.Open();
    RefreshSize();
    return true;
}

void WindowDriver::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &pixel_width_, &pixel_height_);
    SDL_GetWindowSize(window_, &window_width_, &window_height_);
    float ratio =
        window_width_ > 0 ? static_cast<float>(pixel_width_) / static_cast<float>(window_width_) : 1.0f;
    Screen::Set(pixel_width_, pixel_height_, ratio);
}

void WindowDriver::SetVsync(bool on) {
    options_.vsync = on;
    // Adaptive vsync where the driver has it, else plain vsync.
    if (on && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!on) SDL_GL_SetSwapInterval(0);
}

void WindowDriver::ApplyDisplayRequest() {
    if (display_requests_ == Display::requests()) return;
    display_requests_ = Display::requests();
    const Display::Mode& mode = Display::wanted();
    SDL_SetWindowFullscreen(window_, mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!mode.fullscreen && mode.width > 0 && mode.height > 0) {
        SDL_SetWindowSize(window_, mode.width, mode.height);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (mode.vsync != options_.vsync) SetVsync(mode.vsync);
    RefreshSize();
}

bool WindowDriver::PollEvents() {
    ApplyDisplayRequest();
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
    return !closed_;
}

void WindowDriver::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                hidden_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED)
                hidden_ = false;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
            // The close button ends the run itself, whatever SDL is told about the last window.
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                PointerEvent(kMove, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                PointerEvent(e.type == SDL_MOUSEBUTTONDOWN ? kDown : kUp, static_cast<float>(e.button.x),
                             static_cast<float>(e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int kind = e.type == SDL_FINGERDOWN ? kDown : e.type == SDL_FINGERUP ? kUp : kMove;
            PointerEvent(kind, e.tfinger.x * static_cast<float>(window_width_),
                         e.tfinger.y * static_cast<float>(window_height_));
            break;
        }
        case SDL_TEXTINPUT:
            input_->TextTyped(e.text.text);
            break;
        case SDL_KEYDOWN:
            HandleKey(e);
            break;
        case SDL_KEYUP:
            Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym));
            break;
        default:
            if (gamepad_) gamepad_->HandleEvent(e);
            break;
    }
}

void WindowDriver::PointerEvent(int kind, float wx, float wy) {
    // Window points to drawable pixels, origin at the bottom left as the layout measures.
    float ratio = Screen::pixelRatio();
    float x = wx * ratio, y = static_cast<float>(pixel_height_) - wy * ratio;
    Input::SetPointer(x, y);
    if (kind == kMove) input_->PointerMove(x, y);
    if (kind == kDown) {
        Input::PointerDown();
        input_->PointerDown(x, y);
    }
    if (kind == kUp) {
        Input::PointerUp();
        input_->PointerUp(x, y);
    }
}

void WindowDriver::HandleKey(const SDL_Event& e) {
    SDL_Keycode sym = e.key.keysym.sym;
    bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0, ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
    if (sym == SDLK_F3) {
        show_stats_ = !show_stats_;
        return;
    }
    if (sym == SDLK_F11) {
        ToggleFullscreen();
        return;
    }
    if (sym == SDLK_F12) {
        screenshot_requested_ = true;
        return;
    }
    std::string name = SDL_GetKeyName(sym);
    if (name.empty()) return;
    if (input_->KeyDown(name, shift, ctrl) && input_->focusedField()) return;  // typing, not playing
    if (!e.key.repeat) Input::KeyDown(name);
}

void WindowDriver::ToggleFullscreen() {
    if (Display::toggleFullscreen) {
        Display::toggleFullscreen();  // the request is applied with the next events
        return;
    }
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    RefreshSize();
}

void WindowDriver::Advance(int steps) {
    double t0 = Now();
    for (int i = 0; i < steps && !engine_.quitRequested(); ++i) {
        engine_.Step();
        Input::EndStep();
    }
    last_sim_ = Now() - t0;
    Draw();
}

void WindowDriver::Draw() {
    double t0 = Now();
    // The GL driver starts its worker threads on the first drawing.
    std::optional<LeakCheckPause> first_frame;
    if (!drawn_once_) first_frame.emplace();
    drawn_once_ = true;
    RefreshSize();
    if (engine_.clock().neverSleep != screen_kept_on_) {
        screen_kept_on_ = engine_.clock().neverSleep;
        screen_kept_on_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    renderer_->Draw(engine_, layout_, *input_, pixel_width_, pixel_height_, Now(),
                    show_stats_ ? &stats_ : nullptr);
    last_draw_ = Now() - t0;
}

void WindowDriver::Present() {
    SDL_GL_SwapWindow(window_);
    if (!swap_waits_for_nothing_) return;
    // An offscreen swap neither shows the frame nor waits for it: a loop running ahead of the GL
    // driver would queue frames without end (hundreds of MB). Wait for the frame before this one,
    // as a display would, so drawing still overlaps the next step.
    if (previous_frame_) {
        gl.ClientWaitSync(previous_frame_, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
        gl.DeleteSync(previous_frame_);
    }
    previous_frame_ = gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void WindowDriver::Finish() {
    gl.Finish();
}

Texture WindowDriver::Capture() {
    return renderer_->Capture(pixel_width_, pixel_height_);
}

bool WindowDriver::SaveScreenshot(const std::string& path, std::string& error) {
    return PngFile::Write(path, Capture(), error);
}

std::string WindowDriver::ScreenshotPath(const std::string& data_dir) const {
    namespace fs = std::filesystem;
    fs::path dir = DataDirectory::Resolve(data_dir);
    if (dir.empty()) dir = ".";
    dir /= "screenshots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    fs::path p = dir / ("paddock-" + std::string(stamp) + ".png");
    for (int i = 2; fs::exists(p); ++i)
        p = dir / ("paddock-" + std::string(stamp) + "-" + std::to_string(i) + ".png");
    return p.string();
}

void WindowDriver::Pace(double frame_start) {
    // The game may ask for a lower frame rate (a battery saver); otherwise vsync paces the loop.
    double target = engine_.clock().targetFrameRate;
    // A little above the display rate: never in the way of a working vsync, but a cap where the swap
    // returns at once (the offscreen driver accepts vsync and ignores it).
    if (target <= 0 && options_.vsync) target = refresh_rate_ * 1.05;
    double wait = target > 0 ? frame_start + 1.0 / target - Now() : 0.001;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void WindowDriver::RunFlatOut(bool lockstep, const std::function<void()>& run_step,
                              const std::function<bool()>& may_step) {
    double until = Now() + kFlatOutSliceSeconds;
    for (int i = 0; engine_.clock().runFlatOut && may_step(); ++i) {
        if (lockstep ? i >= kFlatOutStepsPerPicture : Now() >= until) break;
        run_step();
    }
}

bool WindowDriver::LimitReached(const LaunchOptions& launch) const {
    if (launch.frames && static_cast<long long>(engine_.clock().frameCount()) >= *launch.frames) return true;
    if (launch.seconds && engine_.clock().timeExact() >= *launch.seconds - 1e-9) return true;
    return false;
}

int WindowDriver::Run(Engine& engine, const LaunchOptions& launch, const WindowOptions& window,
                      const std::string& first_scene, std::optional<Script> script) {
    WindowDriver driver(engine, window);
    std::string error;
    if (!driver.Open(error)) {
        Log::Error(error);
        return 1;
    }
    if (!first_scene.empty()) engine.LoadScene(first_scene);
    return driver.Loop(launch, std::move(script));
}

void WindowDriver::SaveRequestedScreenshots() {
    for (const std::string& path : script_screenshots_) {
        std::string error;
        if (SaveScreenshot(path, error)) {
            Log::Info("screenshot saved to " + path);
        } else {
            Log::Error(error);
            screenshot_failed_ = true;
        }
    }
    script_screenshots_.clear();
}

int WindowDriver::Loop(const LaunchOptions& launch, std::optional<Script> script) {
    if (!script && !launch.script.empty()) {
        std::string error;
        script = Script::Load(launch.script, error);
        if (!script) {
            Log::Error(error);
            return 2;
        }
    }
    if (script)
        script->SetScreenshotTaker([this](const std::string& path, std::string&) {
            script_screenshots_.push_back(path);
            return true;
        });
    data_dir_ = launch.dataDir;
    // With a frame or time limit the run is a recording: exactly one step per drawn frame, as fast
    // as it goes, so the picture after N frames is always the same picture.
    bool lockstep = launch.frames.has_value() || launch.seconds.has_value();
    std::vector<std::string> dumps;
    double last = Now(), accumulator = 0;
    const double step = engine_.clock().fixedStep();
    while (PollEvents() && !engine_.quitRequested() && !LimitReached(launch)) {
        if (hidden_) {
            SDL_WaitEventTimeout(nullptr, 100);  // paused: no steps, no drawing, no catching up later
            last = Now();
            continue;
        }
        double now = Now(), frame = now - last;
        last = now;
        engine_.clock().SetDrawnFrameSeconds(static_cast<float>(frame));
        // Faster game time is more steps per frame, never longer ones.
        double speed_up = engine_.clock().speedUp();
        accumulator = std::min(accumulator + frame * speed_up, step * kMaxStepsPerFrame * speed_up);
        int steps = lockstep ? static_cast<int>(speed_up) : static_cast<int>(accumulator / step);
        if (!lockstep) accumulator -= steps * step;
        double t0 = Now();
        auto run_step = [&] {
            if (script)
                for (const auto& problem : script->RunDue(engine_, dumps)) Log::Warning(problem);
            engine_.Step();
            Input::EndStep();
        };
        auto may_step = [&] { return !engine_.quitRequested() && !LimitReached(launch); };
        if (engine_.clock().runFlatOut) {
            RunFlatOut(lockstep, run_step, may_step);
            accumulator = 0;
        } else {
            for (int i = 0; i < steps && may_step(); ++i) run_step();
        }
        last_sim_ = Now() - t0;
        audio_.Pump(engine_.audio());
        Draw();
        stats_.Add(frame, last_sim_, last_draw_);
        SaveRequestedScreenshots();
        if (screenshot_requested_) {
            screenshot_requested_ = false;
            std::string path = ScreenshotPath(data_dir_), error;
            if (SaveScreenshot(path, error))
                Log::Info("screenshot saved to " + path);
            else
                Log::Error(error);
        }
        if (!launch.screenshot.empty() && LimitReached(launch))
            break;  // keep the last frame unshown for the capture
        Present();
        if (!lockstep && !engine_.clock().runFlatOut) Pace(now);
    }
    if (!launch.screenshot.empty()) {
        std::string error;
        if (!drawn_once_) Draw();  // --frames 0: the first picture
        if (!SaveScreenshot(launch.screenshot, error)) {
            Log::Error(error);
            return 1;
        }
    }
    if (script)
        for (const auto& problem : script->RunDue(engine_, dumps)) Log::Warning(problem);
    if (!script_screenshots_.empty()) {
        Draw();  // steps due after the last frame: the picture as the run ends
        SaveRequestedScreenshots();
    }
    for (const auto& d : dumps) std::fputs(d.c_str(), stdout);
    if (launch.dumpUi) std::fputs(Automation(engine_).DumpUi().c_str(), stdout);
    return screenshot_failed_ ? 1 : 0;
}

}  // namespace engine::sdl
