#include "ads/AdManager.h"

#include "platform/AdServices.h"
#include "platform/Engine.h"
#include "platform/InterstitialAd.h"
#include "platform/Log.h"

#ifndef PADDOCK_UNIDAD_ANUNCIOS
#define PADDOCK_UNIDAD_ANUNCIOS ""
#endif

using engine::Log;

void AdManager::Awake() {
    engine::Engine& e = engine::Engine::Get();
    e.DontDestroyOnLoad(&gameObject());
    if (e.FindAllWithTag(kEtiqueta).size() > 1) {
        e.Destroy(&gameObject());
        return;
    }
    vida_ = std::make_shared<AdManager*>(this);
    escucha_ = e.OnSceneLoaded([this](const std::string& escena) { OnLevelFinishedLoading(escena); });
}

void AdManager::Start() {
    if (!vida_) return;
    if (engine::InterstitialAdService* servicio = engine::Engine::Get().ads().interstitials())
        servicio->Initialize([] {});
}

void AdManager::OnDestroy() {
    if (escucha_ >= 0) engine::Engine::Get().RemoveSceneLoadedListener(escucha_);
    escucha_ = -1;
    vida_.reset();
}

void AdManager::OnLevelFinishedLoading(const std::string& escena) {
    if (escena == "EscenaMenuPrincipal") {
        if (!interstitial_ad && !cargando_) {
            Log::Info("CARGAR NUEVO ANUNCIO");
            LoadAd();
        }
    } else if (escena == kEscenaAnuncio) {
        ShowAd();
    }
}

void AdManager::LoadAd() {
    DestroyAd();
    if (cargando_) return;  // the answer on its way is the next advertisement
    engine::InterstitialAdService* servicio = engine::Engine::Get().ads().interstitials();
    if (!servicio) {
        AlCargar(nullptr, std::string("no advertising service is in use"));
        return;
    }
    std::weak_ptr<AdManager*> vida = vida_;
    cargando_ = true;
    servicio->Load(
        ad_unit_id, {},
        [vida](std::shared_ptr<engine::InterstitialAd> ad, const std::optional<std::string>& error) {
            if (auto yo = vida.lock()) (*yo)->AlCargar(std::move(ad), error);
        });
}

void AdManager::AlCargar(std::shared_ptr<engine::InterstitialAd> ad,
                         const std::optional<std::string>& error) {
    cargando_ = false;
    if (error) {
        Log::Info("Interstitial ad failed to load an ad with error : " + *error);
        return;
    }
    if (!ad) {
        Log::Info("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    Log::Info("Interstitial ad loaded with response : " + ad->ResponseDescription());
    interstitial_ad = std::move(ad);
    RegisterEventHandlers(*interstitial_ad);
}

void AdManager::ShowAd() {
    if (!interstitial_ad || !interstitial_ad->CanShowAd()) {
        Log::Info(kSinAnuncio);
        return;
    }
    Log::Info("Showing interstitial ad.");
    interstitial_ad->Show();
}

void AdManager::DestroyAd() {
    if (!interstitial_ad) return;
    Log::Info("Destroying interstitial ad.");
    interstitial_ad->Destroy();
    interstitial_ad.reset();
}

void AdManager::RegisterEventHandlers(engine::InterstitialAd& ad) {
    std::weak_ptr<AdManager*> vida = vida_;
    ad.onAdPaid = [](long long valor, const std::string& moneda) {
        Log::Info("Interstitial ad paid " + std::to_string(valor) + " " + moneda + ".");
    };
    ad.onAdImpressionRecorded = [] { Log::Info("Interstitial ad recorded an impression."); };
    ad.onAdClicked = [] { Log::Info("Interstitial ad was clicked."); };
    ad.onAdFullScreenContentOpened = [] { Log::Info("Interstitial ad full screen content opened."); };
    ad.onAdFullScreenContentClosed = [vida] {
        Log::Info("Interstitial ad full screen content closed.");
        if (auto yo = vida.lock()) (*yo)->LoadAd();
    };
    ad.onAdFullScreenContentFailed = [vida](const std::string& error) {
        Log::Info("Interstitial ad failed to open full screen content with error : " + error);
        if (auto yo = vida.lock()) (*yo)->LoadAd();
    };
}

void AdManager::Construir(engine::Engine& e) {
    engine::GameObject* objeto = e.CreateObject(kObjeto);
    objeto->tag = kEtiqueta;
    objeto->AddComponent<AdManager>()->ad_unit_id = PADDOCK_UNIDAD_ANUNCIOS;
}
