#pragma once
#include "platform/InterstitialAdService.h"
#include "platform/LocalInterstitialAd.h"

namespace engine {

// Interstitials with no network: each load completes on the next frame with a LocalInterstitialAd
// whose panel the game builds. No identifier is made or kept; the unit is not used.
class LocalInterstitialService : public InterstitialAdService {
public:
    explicit LocalInterstitialService(LocalInterstitialAd::PanelBuilder builder, float seconds_shown = 2.0f);

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& unit_id, const Request& request, LoadCallback done) override;

private:
    LocalInterstitialAd::PanelBuilder builder_;
    float seconds_shown_;
    int loads_ = 0;
};

}  // namespace engine
