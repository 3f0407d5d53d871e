#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/InterstitialAd.h"

namespace engine {

// The platform's interstitial advertising: requests complete through their callbacks, on a later
// frame, never inside the call.
class InterstitialAdService {
public:
    // What a request asks for beyond the unit; empty in this game.
    struct Request {};
    // Exactly one of the two is given, or (a fault of the service) neither.
    using LoadCallback =
        std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<std::string> error)>;

    virtual ~InterstitialAdService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const std::string& unit_id, const Request& request, LoadCallback done) = 0;
};

}  // namespace engine
