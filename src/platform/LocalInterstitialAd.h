#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/InterstitialAd.h"

namespace engine {

class GameObject;

// An interstitial made on this machine: a full-screen panel the game fills, shown for a few seconds
// and closed by the service. It raises opened and impression when shown and closed when it goes;
// it is never clicked through and never paid.
class LocalInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
public:
    using PanelBuilder = std::function<void(GameObject& canvas, int number)>;
    static constexpr int kSortOrder = 1000;

    LocalInterstitialAd(PanelBuilder builder, int number, float seconds_shown);

    bool CanShowAd() const override;
    void Show() override;
    void Destroy() override;
    std::string ResponseDescription() const override;

private:
    void Closed();

    PanelBuilder builder_;
    int number_;
    float seconds_shown_;
    bool shown_ = false;
    bool destroyed_ = false;
    GameObject* panel_ = nullptr;  // while it is on screen
};

}  // namespace engine
