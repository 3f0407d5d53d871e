#pragma once
#include <functional>

namespace engine {

// Runs `call` on the next frame, whatever scene is loaded then: how the platform services answer
// a request, never inside the call that made it.
void CallNextFrame(std::function<void()> call);

}  // namespace engine
