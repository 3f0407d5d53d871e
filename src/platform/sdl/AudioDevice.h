#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/AudioMixer.h"

namespace engine {
class AudioSystem;
}

namespace engine::sdl {

// The sound card: mixes on the main loop and queues a few frames' worth ahead, so the game keeps to
// one thread. When no device opens it falls back to SDL's dummy driver and says so once.
class AudioDevice {
public:
    ~AudioDevice();
    // Returns false only when even the dummy driver fails (the game then runs silent).
    bool Open();
    // Tops the queue up to about 70 ms of sound (on the dummy driver, makes none).
    void Pump(AudioSystem& system);
    bool dummy() const { return dummy_; }
    const std::string& driver() const { return driver_; }

private:
    static constexpr int kSilentBufferSamples = 64;
    bool TryOpen();
    std::uint32_t device_ = 0;
    AudioMixer mixer_{44100};
    std::vector<float> buffer_;
    bool dummy_ = false;
    std::string driver_;
};

}  // namespace engine::sdl
