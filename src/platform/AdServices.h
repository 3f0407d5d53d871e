#pragma once
#include <memory>

#include "platform/ConsentService.h"
#include "platform/InterstitialAdService.h"

namespace engine {

// The advertising and consent services the game runs with. None is installed until the game
// installs one: then requests get an error and the game carries on without.
class AdServices {
public:
    InterstitialAdService* interstitials() const { return interstitials_.get(); }
    ConsentService* consent() const { return consent_.get(); }
    void Install(std::unique_ptr<InterstitialAdService> interstitials,
                 std::unique_ptr<ConsentService> consent) {
        interstitials_ = std::move(interstitials);
        consent_ = std::move(consent);
    }

private:
    std::unique_ptr<InterstitialAdService> interstitials_;
    std::unique_ptr<ConsentService> consent_;
};

}  // namespace engine
