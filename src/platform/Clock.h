#pragma once
#include <cstdint>

namespace engine {

// Game time advances by the fixed step times the time scale; unscaled time by the fixed step.
// A time scale above 1 never makes a step longer: a step then takes the fixed step of game time,
// and the window driver takes that many more steps per second of real time (speedUp), so a race
// run faster is still the same race.
class Clock {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // Past this the window driver would spend every frame catching up.
    static constexpr float kFastestSpeedUp = 64.0f;

    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    float deltaTime() const { return delta_; }
    float unscaledTime() const { return static_cast<float>(unscaled_time_); }
    double unscaledTimeExact() const { return unscaled_time_; }
    float unscaledDeltaTime() const { return unscaled_delta_; }
    float timeScale() const { return time_scale_; }
    void SetTimeScale(float s) { time_scale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frame_; }
    float fixedStep() const { return kFixedStep; }
    // Steps per fixed step of real time: the time scale above 1 (up to kFastestSpeedUp), else 1.
    float speedUp() const {
        return time_scale_ <= 1 ? 1.0f : (time_scale_ < kFastestSpeedUp ? time_scale_ : kFastestSpeedUp);
    }
    // Real seconds between the last two drawn pictures, told by a window driver; 0 when nothing is
    // drawn (headless), where a step is the only frame there is.
    float drawnFrameSeconds() const { return drawn_frame_seconds_; }
    void SetDrawnFrameSeconds(float s) { drawn_frame_seconds_ = s > 0 ? s : 0; }

    // Requests the platform accepts and the window driver honours.
    int targetFrameRate = -1;
    bool neverSleep = false;
    // Steps as fast as they go, with a picture now and then to show how far they are (a skip ahead).
    bool runFlatOut = false;

    // Starts a new frame of one fixed step.
    void Advance() {
        ++frame_;
        unscaled_delta_ = kFixedStep;
        delta_ = kFixedStep * (time_scale_ < 1 ? time_scale_ : 1.0f);
        time_ += delta_;
        unscaled_time_ += unscaled_delta_;
    }
    void Reset() { *this = Clock{}; }
    // Puts game and unscaled time back where a recorded run had them (a replay); the frame count
    // runs on.
    void SetTime(double time, double unscaled_time) {
        time_ = time;
        unscaled_time_ = unscaled_time;
    }

private:
    double time_ = 0;
    double unscaled_time_ = 0;
    float delta_ = 0;
    float unscaled_delta_ = 0;
    float time_scale_ = 1;
    float drawn_frame_seconds_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
