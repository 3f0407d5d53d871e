#pragma once
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/LaunchOptions.h"
#include "platform/Script.h"

namespace engine {

// Runs the frame loop with no window and no sound, as fast as it can, until the frame or game-time
// limit, the end of the script or the game quits. Returns the process exit status. `script` is the
// one already read from --script (a program checks it before it writes anything); without it the
// driver reads --script itself.
class HeadlessDriver {
public:
    static int Run(Engine& engine, const LaunchOptions& options, std::optional<Script> script = std::nullopt);
};

}  // namespace engine
