/*
 * Sums frame times until at least half a second has built up, then publishes averages and starts
 * again, so the figures hold still between windows.
 */
#include "platform/sdl/FrameStats.h"

namespace engine::sdl {

void FrameStats::Add(double frame_seconds, double simulation_seconds, double draw_seconds) {
    window_ += frame_seconds;
    sim_ += simulation_seconds;
    draw_ += draw_seconds;
    ++frames_;
    if (window_ < 0.5) return;
    // 30 frames in 0.5 s give 60 fps and 16.67 ms per frame.
    fps_ = frames_ / window_;
    frame_ms_ = window_ * 1000.0 / frames_;
    sim_ms_ = sim_ * 1000.0 / frames_;
    draw_ms_ = draw_ * 1000.0 / frames_;
    window_ = sim_ = draw_ = 0;
    frames_ = 0;
}

}  // namespace engine::sdl
