/*
 * Supplies test doubles for the advertising and consent services, each failing at a chosen point.
 * A test picks the failure in the constructor and installs the services in the engine, and the
 * game then receives the failure through its ordinary callbacks. Load and consent answers are put
 * off to the next frame, while a failed showing is reported inside Show itself.
 */
#pragma once
#include <optional>
#include <string>

#include "platform/ConsentService.h"
#include "platform/InterstitialAdService.h"
#include "platform/NextFrameCall.h"

// Advertising that goes wrong in the chosen way, answering on the next frame as a real service would.
class AnuncioQueNoAbre : public engine::InterstitialAd {
public:
    // Answers true so that the caller goes on to Show, which is where this advertisement fails.
    bool CanShowAd() const override { return true; }
    // The handler is optional and is skipped when nobody has set it.
    void Show() override {
        if (onAdFullScreenContentFailed) onAdFullScreenContentFailed("no display");
    }
    void Destroy() override {}
    std::string ResponseDescription() const override { return "test"; }
};

class AnunciosQueFallan : public engine::InterstitialAdService {
public:
    enum class Fallo { Carga, CargaVacia, Muestra };
    explicit AnunciosQueFallan(Fallo fallo) : fallo_(fallo) {}
    void Initialize(std::function<void()> done) override { engine::CallNextFrame(std::move(done)); }
    void Load(const std::string&, const Request&, LoadCallback done) override {
        // Copied to a local so that the delayed call does not depend on this service still
        // existing a frame later.
        Fallo fallo = fallo_;
        engine::CallNextFrame([fallo, done] {
            if (fallo == Fallo::Carga) done(nullptr, std::string("network unreachable"));
            // Neither an advertisement nor an error is passed, the case a caller misses if it
            // checks the error alone.
            if (fallo == Fallo::CargaVacia) done(nullptr, std::nullopt);
            if (fallo == Fallo::Muestra) done(std::make_shared<AnuncioQueNoAbre>(), std::nullopt);
        });
    }

private:
    Fallo fallo_;
};

class ConsentimientoQueFalla : public engine::ConsentService {
public:
    explicit ConsentimientoQueFalla(bool falla_actualizacion) : falla_actualizacion_(falla_actualizacion) {}
    void Update(const RequestParameters& p, Callback done) override {
        // Recorded at once and not in the delayed answer, so it is set even if the next frame
        // never runs.
        eea = p.debugGeography == DebugGeography::EEA;
        std::optional<std::string> e;
        if (falla_actualizacion_) e = "consent update refused";
        engine::CallNextFrame([done, e] { done(e); });
    }
    void LoadAndShowFormIfRequired(Callback done) override {
        // Fails whatever Update answered, so a caller that gets past the update still meets an
        // error.
        engine::CallNextFrame([done] { done(std::string("form unavailable")); });
    }
    bool eea = false;

private:
    bool falla_actualizacion_;
};
