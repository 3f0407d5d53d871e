#pragma once
#include <functional>
#include <memory>

#include "platform/ConsentService.h"

namespace engine {

class GameObject;

// Consent with no network: the form is due while no answer is on record, and is a full-screen panel
// the game builds. The answer is kept where the game keeps it (the record), nowhere else.
class LocalConsentService : public ConsentService {
public:
    struct Record {
        std::function<bool()> answered;
        std::function<void()> store;
    };
    // Fills the form's canvas; the form calls `answer` when the player has answered.
    using FormBuilder = std::function<void(GameObject& canvas, std::function<void()> answer)>;
    static constexpr int kSortOrder = 1100;

    LocalConsentService(Record record, FormBuilder form);

    void Update(const RequestParameters& parameters, Callback done) override;
    void LoadAndShowFormIfRequired(Callback done) override;

private:
    void ShowForm(Callback done);

    Record record_;
    FormBuilder form_;
    bool updated_ = false;
    bool required_ = false;
};

}  // namespace engine
