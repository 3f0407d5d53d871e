#pragma once
#include <functional>
#include <string>

namespace engine {

// One loaded full-screen advertisement of an InterstitialAdService. The handlers are set by whoever
// holds it; the service raises them while the advertisement is shown.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // Frees what the advertisement holds; it cannot be shown afterwards.
    virtual void Destroy() = 0;
    virtual std::string ResponseDescription() const = 0;

    std::function<void(long long value, const std::string& currency)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(const std::string& error)> onAdFullScreenContentFailed;
};

}  // namespace engine
