#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The platform's user-consent service: learns whether a consent form is due, and shows it.
class ConsentService {
public:
    enum class DebugGeography { Disabled, EEA, NotEEA };
    struct RequestParameters {
        DebugGeography debugGeography = DebugGeography::Disabled;
    };
    // No error, or the error's message.
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;
    virtual void Update(const RequestParameters& parameters, Callback done) = 0;
    // Shows the form when the last update found one due; `done` once it is answered or not needed.
    virtual void LoadAndShowFormIfRequired(Callback done) = 0;
};

}  // namespace engine
