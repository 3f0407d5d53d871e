#include "platform/sdl/AudioDevice.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <string>
#include <utility>

#include "platform/AudioSystem.h"
#include "platform/Log.h"
#include "platform/sdl/LeakCheckPause.h"

namespace engine::sdl {
namespace {
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card the ALSA library prints a line for every step of its search on standard
// error, before SDL gives up and the game says so in one line of its own. The library is the one
// SDL loads (a library is loaded once per process), so its handler set here is SDL's too; it stays
// loaded for that reason.
void SilenceAlsaMessages() {
    static bool silenced = false;
    if (std::exchange(silenced, true)) return;
    const char* named = SDL_getenv("SDL_AUDIODRIVER");
    if (named && *named && std::string(named) != "alsa") return;  // SDL will not load ALSA
    LeakCheckPause system_allocations;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA here: nothing to silence
    auto set_handler = reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set_handler) set_handler(IgnoreAlsaMessage);
}
}  // namespace

AudioDevice::~AudioDevice() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::TryOpen() {
    SDL_AudioSpec want{}, have{};
    want.freq = mixer_.rate();
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    // The silent driver's thread sleeps one buffer at a time and closing the device waits for it:
    // a short buffer there keeps the exit from waiting (a real card keeps the usual size).
    const char* driver = SDL_GetCurrentAudioDriver();
    bool silent = driver && std::string(driver) == "dummy";
    want.samples = silent ? kSilentBufferSamples : 1024;
    want.callback = nullptr;  // queued from the main loop
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device_ != 0;
}

bool AudioDevice::Open() {
    SilenceAlsaMessages();
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && TryOpen()) {
        driver_ = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
        dummy_ = driver_ == "dummy";
    } else {
        why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !TryOpen()) {
            Log::Warning(std::string("no sound: ") + SDL_GetError());
            return false;
        }
        dummy_ = true;
        driver_ = "dummy";
        Log::Warning("no sound device (" + why + "); the game runs silent on the dummy audio driver");
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDevice::Pump(AudioSystem& system) {
    if (!device_) return;
    if (dummy_) {
        // Nothing is heard: no sound is made or mixed, and the plays asked for are let go.
        system.TakeOneShots();
        return;
    }
    const std::uint32_t target = static_cast<std::uint32_t>(mixer_.rate() * 70 / 1000) * sizeof(float);
    std::uint32_t queued = SDL_GetQueuedAudioSize(device_);
    if (queued >= target) return;
    int frames = static_cast<int>((target - queued) / sizeof(float));
    buffer_.resize(static_cast<std::size_t>(frames));
    mixer_.Render(system, buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<std::uint32_t>(frames * sizeof(float)));
}

}  // namespace engine::sdl
