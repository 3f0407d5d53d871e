#include "platform/LocalInterstitialService.h"

#include "platform/NextFrameCall.h"

namespace engine {

LocalInterstitialService::LocalInterstitialService(LocalInterstitialAd::PanelBuilder builder,
                                                   float seconds_shown)
    : builder_(std::move(builder)), seconds_shown_(seconds_shown) {}

void LocalInterstitialService::Initialize(std::function<void()> done) {
    if (done) CallNextFrame(std::move(done));
}

void LocalInterstitialService::Load(const std::string& /*unit_id*/, const Request& /*request*/,
                                    LoadCallback done) {
    auto ad = std::make_shared<LocalInterstitialAd>(builder_, loads_++, seconds_shown_);
    CallNextFrame([ad, done = std::move(done)] {
        if (done) done(ad, std::nullopt);
    });
}

}  // namespace engine
