#pragma once

namespace engine::sdl {

// Frame-time figures for the F3 overlay, averaged over half-second windows.
class FrameStats {
public:
    // One displayed frame: time since the previous one, and the simulation and drawing work in it.
    void Add(double frame_seconds, double simulation_seconds, double draw_seconds);
    double fps() const { return fps_; }
    double simulationMs() const { return sim_ms_; }
    double drawMs() const { return draw_ms_; }
    double frameMs() const { return frame_ms_; }

private:
    double window_ = 0, sim_ = 0, draw_ = 0;
    int frames_ = 0;
    double fps_ = 0, sim_ms_ = 0, draw_ms_ = 0, frame_ms_ = 0;
};

}  // namespace engine::sdl
