#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"

namespace engine {
class Engine;
class InterstitialAd;
}  // namespace engine

// Keeps one interstitial loaded and shows it at the break scene. It survives scene changes; a second
// one arriving with a scene removes itself at once. The main menu requests an advertisement while
// none is held, and each showing (or failure to show) requests the next.
class AdManager : public engine::Component {
public:
    static constexpr const char* kObjeto = "AdManager";
    static constexpr const char* kEtiqueta = "AdManager";
    // The break scene an interstitial shows at (its name is set here, below the scenes), and what is
    // logged when none is ready there.
    static constexpr const char* kEscenaAnuncio = "EscenaIntermediaIntersticial";
    static constexpr const char* kSinAnuncio =
        "El anuncio no se muestra en el Editor, pero si lo hace en el telefono\n ya que será cargado al "
        "cerrarlo o "
        "fallar al mostrarse (ver eventos)";

    std::string ad_unit_id;
    std::shared_ptr<engine::InterstitialAd> interstitial_ad;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    void RegisterEventHandlers(engine::InterstitialAd& ad);
    void OnLevelFinishedLoading(const std::string& escena);

    // The manager's object, for the scenes that hold one.
    static void Construir(engine::Engine& e);

private:
    void AlCargar(std::shared_ptr<engine::InterstitialAd> ad, const std::optional<std::string>& error);

    int escucha_ = -1;
    // A request is out: the main menu asks for no second one meanwhile.
    bool cargando_ = false;
    // Callbacks that outlive this manager find the token gone and do nothing.
    std::shared_ptr<AdManager*> vida_;
};
