#pragma once
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/LaunchOptions.h"

namespace engine {

// Runs the frame loop with no window and no sound, as fast as it can, until the frame or game-time
// limit, the end of the script or the game quits. Returns the process exit status.
class HeadlessDriver {
public:
    static int Run(Engine& engine, const LaunchOptions& options);
};

}  // namespace engine
