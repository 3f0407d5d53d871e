#include "platform/LocalConsentService.h"

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/NextFrameCall.h"
#include "platform/OverlayPanel.h"
#include "platform/RectTransform.h"

namespace engine {

LocalConsentService::LocalConsentService(Record record, FormBuilder form)
    : record_(std::move(record)), form_(std::move(form)) {}

void LocalConsentService::Update(const RequestParameters& /*parameters*/, Callback done) {
    // Nothing to ask anyone: the form is due exactly while no answer is on record.
    updated_ = true;
    required_ = !(record_.answered && record_.answered());
    CallNextFrame([done = std::move(done)] {
        if (done) done(std::nullopt);
    });
}

void LocalConsentService::LoadAndShowFormIfRequired(Callback done) {
    if (!updated_) {
        CallNextFrame([done = std::move(done)] {
            if (done) done(std::string("consent information has not been updated"));
        });
        return;
    }
    if (!required_) {
        CallNextFrame([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    ShowForm(std::move(done));
}

void LocalConsentService::ShowForm(Callback done) {
    Engine& e = Engine::Get();
    GameObject* canvas = e.CreateObject("FormularioConsentimiento");
    canvas->AddComponent<Canvas>()->sortOrder = kSortOrder;
    canvas->AddComponent<RectTransform>()->Stretch();
    auto* overlay = canvas->AddComponent<OverlayPanel>();
    auto answered = std::make_shared<bool>(false);
    overlay->onGone = [answered, done = std::move(done)] {
        if (done)
            done(*answered ? std::nullopt : std::optional<std::string>("the consent form closed unanswered"));
    };
    std::function<void()> store = record_.store;
    auto answer = [answered, store, overlay] {
        if (*answered) return;
        *answered = true;
        if (store) store();
        overlay->Close();
    };
    if (form_) form_(*canvas, answer);
    required_ = false;
}

}  // namespace engine
