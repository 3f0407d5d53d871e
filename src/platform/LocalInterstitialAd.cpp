#include "platform/LocalInterstitialAd.h"

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/OverlayPanel.h"
#include "platform/RectTransform.h"

namespace engine {

LocalInterstitialAd::LocalInterstitialAd(PanelBuilder builder, int number, float seconds_shown)
    : builder_(std::move(builder)), number_(number), seconds_shown_(seconds_shown) {}

bool LocalInterstitialAd::CanShowAd() const {
    return !shown_ && !destroyed_;
}

void LocalInterstitialAd::Show() {
    if (!CanShowAd()) {
        if (onAdFullScreenContentFailed)
            onAdFullScreenContentFailed(destroyed_ ? "the advertisement was destroyed"
                                                   : "the advertisement was already shown");
        return;
    }
    shown_ = true;
    Engine& e = Engine::Get();
    panel_ = e.CreateObject("AnuncioIntersticial");
    panel_->AddComponent<Canvas>()->sortOrder = kSortOrder;
    panel_->AddComponent<RectTransform>()->Stretch();
    if (builder_) builder_(*panel_, number_);
    auto* overlay = panel_->AddComponent<OverlayPanel>();
    overlay->closeAfter = seconds_shown_;
    overlay->onGone = [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->Closed();
    };
    if (onAdFullScreenContentOpened) onAdFullScreenContentOpened();
    if (onAdImpressionRecorded) onAdImpressionRecorded();
}

void LocalInterstitialAd::Destroy() {
    destroyed_ = true;
    if (GameObject* panel = std::exchange(panel_, nullptr)) Engine::Get().Destroy(panel);
}

std::string LocalInterstitialAd::ResponseDescription() const {
    return "local panel " + std::to_string(number_) + ", drawn on this machine";
}

void LocalInterstitialAd::Closed() {
    panel_ = nullptr;
    // The handler may destroy this advertisement and load the next one: keep it alive until it returns.
    auto keep = shared_from_this();
    if (!destroyed_ && onAdFullScreenContentClosed) onAdFullScreenContentClosed();
}

}  // namespace engine
