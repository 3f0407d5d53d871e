// The interstitial break, the consent form and the rewarded reel, with the local services and with
// services that fail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "ServiciosQueFallan.h"
#include "ads/AdManager.h"
#include "ads/AdVideo.h"
#include "ads/GestionGDPR.h"
#include "ads/GestionadorRecompensaVideo.h"
#include "ads/ServiciosPublicidad.h"
#include "career/CareerStoreFixture.h"
#include "career/ClavesCarrera.h"
#include "career/DatosGenerales.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/LocalInterstitialService.h"
#include "platform/Text.h"
#include "scenes/EscenaIntermediaIntersticial.h"

namespace {
class Publicidad : public CareerStoreFixture {
protected:
    void SetUp() override {
        CareerStoreFixture::SetUp();
        NuevoArranque();
    }
    // A launch of the game: a fresh engine over the same career.
    void NuevoArranque() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(7);
        engine::Engine& e = *engine_;
        e.RegisterScene("EscenaMenuPrincipal", [](engine::Engine& en) {
            AdManager::Construir(en);
            GestionGDPR::Construir(en);
        });
        e.RegisterScene(EscenaIntermediaIntersticial::kEscena, EscenaIntermediaIntersticial::Construir);
        e.RegisterScene("EscenaResultadoPartida", [](engine::Engine&) {});
        DatosGenerales::venimos_de_configuracion_coche = false;
    }
    void TearDown() override {
        engine_.reset();
        CareerStoreFixture::TearDown();
    }
    void Pasos(int n) {
        for (int i = 0; i < n; ++i) engine_->Step();
    }
    // Loads a scene, runs `pasos` frames and returns what was logged meanwhile.
    std::string Visitar(const std::string& escena, int pasos) {
        testing::internal::CaptureStderr();
        engine_->LoadScene(escena);
        Pasos(pasos);
        return testing::internal::GetCapturedStderr();
    }
    static int Veces(const std::string& log, const std::string& linea) {
        int n = 0;
        for (auto p = log.find(linea); p != std::string::npos; p = log.find(linea, p + 1)) ++n;
        return n;
    }
    std::unique_ptr<engine::Engine> engine_;
};

constexpr int kDosSegundos = 125;

TEST_F(Publicidad, LocalServiceLoadsOnceShowsAtTheBreakAndRequestsTheNext) {
    int paneles = 0;
    engine_->ads().Install(std::make_unique<engine::LocalInterstitialService>(
                               [&paneles](engine::GameObject&, int) { ++paneles; }),
                           nullptr);
    std::string menu = Visitar("EscenaMenuPrincipal", 3);
    EXPECT_EQ(Veces(menu, "CARGAR NUEVO ANUNCIO"), 1);
    EXPECT_EQ(Veces(menu, "Interstitial ad loaded with response : local panel 0"), 1);
    // Held: the next visit asks for nothing.
    EXPECT_EQ(Veces(Visitar("EscenaMenuPrincipal", 3), "CARGAR NUEVO ANUNCIO"), 0);

    DatosGenerales::venimos_de_configuracion_coche = true;
    testing::internal::CaptureStderr();
    engine_->LoadScene(EscenaIntermediaIntersticial::kEscena);
    Pasos(10);
    EXPECT_NE(engine_->Find("AnuncioIntersticial"), nullptr);
    Pasos(kDosSegundos);
    std::string pausa = testing::internal::GetCapturedStderr();
    EXPECT_EQ(paneles, 1);
    EXPECT_EQ(engine_->activeSceneName(), "EscenaMenuPrincipal");  // after car development: back to the menu
    const char* orden[] = {"Showing interstitial ad.",
                           "Interstitial ad full screen content opened.",
                           "Interstitial ad recorded an impression.",
                           "Interstitial ad full screen content closed.",
                           "Destroying interstitial ad.",
                           "Interstitial ad loaded with response : local panel 1"};
    std::size_t desde = 0;
    for (const char* linea : orden) {
        std::size_t p = pausa.find(linea, desde);
        ASSERT_NE(p, std::string::npos) << linea << "\n" << pausa;
        desde = p;
    }
    // The menu arrives before the next advertisement does, and asks for no second one.
    EXPECT_EQ(Veces(pausa, "Interstitial ad loaded with response"), 1);
    EXPECT_EQ(Veces(pausa, "CARGAR NUEVO ANUNCIO"), 0);
    EXPECT_EQ(Veces(pausa, "paid"), 0);
    EXPECT_EQ(Veces(pausa, "clicked"), 0);
}

TEST_F(Publicidad, NoAdvertisementLogsNotShownAndGoesOnToTheResults) {
    Visitar("EscenaMenuPrincipal", 3);  // no service: the load fails
    std::string pausa = Visitar(EscenaIntermediaIntersticial::kEscena, kDosSegundos - 10);
    EXPECT_EQ(Veces(pausa, EscenaIntermediaIntersticial::kSinAnuncio), 1);
    EXPECT_EQ(engine_->activeSceneName(), EscenaIntermediaIntersticial::kEscena);  // still waiting its 2 s
    Pasos(20);
    EXPECT_EQ(engine_->activeSceneName(), "EscenaResultadoPartida");
}

TEST_F(Publicidad, EveryFailureIsLoggedAndTheBreakMovesOnAfterTwoSeconds) {
    using F = AnunciosQueFallan::Fallo;
    struct Caso {
        F fallo;
        bool falla_actualizacion;
        const char* en_menu;
        const char* en_pausa;
    };
    const Caso casos[] = {
        {F::Carga, true, "Interstitial ad failed to load an ad with error : network unreachable",
         EscenaIntermediaIntersticial::kSinAnuncio},
        {F::CargaVacia, false, "Unexpected error: Interstitial load event fired with null ad and null error.",
         EscenaIntermediaIntersticial::kSinAnuncio},
        {F::Muestra, false, "Interstitial ad loaded with response : test",
         "Interstitial ad failed to open full screen content with error : no display"},
    };
    for (const Caso& c : casos) {
        NuevoArranque();
        auto consentimiento = std::make_unique<ConsentimientoQueFalla>(c.falla_actualizacion);
        ConsentimientoQueFalla* consulta = consentimiento.get();
        engine_->ads().Install(std::make_unique<AnunciosQueFallan>(c.fallo), std::move(consentimiento));
        std::string menu = Visitar("EscenaMenuPrincipal", 4);
        EXPECT_NE(menu.find(c.en_menu), std::string::npos) << menu;
        EXPECT_TRUE(consulta->eea);
        EXPECT_NE(menu.find(c.falla_actualizacion ? "consent update refused" : "form unavailable"),
                  std::string::npos)
            << menu;
        std::string pausa = Visitar(EscenaIntermediaIntersticial::kEscena, kDosSegundos);
        EXPECT_NE(pausa.find(c.en_pausa), std::string::npos) << pausa;
        EXPECT_EQ(engine_->activeSceneName(), "EscenaResultadoPartida");
    }
    // A failure to show asks for the next advertisement at once.
    EXPECT_NE(engine_->FindComponent<AdManager>()->interstitial_ad, nullptr);
}

TEST_F(Publicidad, ConsentFormShowsOnTheFirstLaunchOnly) {
    ServiciosPublicidad::Instalar(*engine_, false);
    Visitar("EscenaMenuPrincipal", 4);
    engine::GameObject* boton =
        engine_->Find("FormularioConsentimiento/PanelConsentimiento/BotonAceptarConsentimiento");
    ASSERT_NE(boton, nullptr);
    // Leaving the menu unanswered keeps it due for the next visit.
    Visitar("EscenaResultadoPartida", 2);
    Visitar("EscenaMenuPrincipal", 4);
    boton = engine_->Find("FormularioConsentimiento/PanelConsentimiento/BotonAceptarConsentimiento");
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->GetComponent<engine::Button>()->Press());
    Pasos(2);
    EXPECT_EQ(engine_->Find("FormularioConsentimiento"), nullptr);

    Reopen();
    NuevoArranque();
    ServiciosPublicidad::Instalar(*engine_, false);
    Visitar("EscenaMenuPrincipal", 4);
    EXPECT_EQ(engine_->Find("FormularioConsentimiento"), nullptr);
}

// The form stays up while the player may switch the language behind it: it follows at once.
TEST_F(Publicidad, TheConsentFormFollowsALanguageChangeBehindIt) {
    ServiciosPublicidad::Instalar(*engine_, false);
    DatosGenerales::SetIdiomaSeleccionadoGuardado(0);
    Visitar("EscenaMenuPrincipal", 4);
    const std::string panel = "FormularioConsentimiento/PanelConsentimiento/";
    auto texto = [&](const std::string& ruta) {
        engine::GameObject* o = engine_->Find(panel + ruta);
        return o ? o->GetComponent<engine::Text>()->text : "<missing " + ruta + ">";
    };
    EXPECT_EQ(texto("Titulo"), "Tus datos");
    EXPECT_EQ(texto("BotonAceptarConsentimiento/Texto"), "Entendido");
    for (auto [idioma, titulo, boton, linea] :
         {std::tuple{1, "Your data", "Understood", "Nothing leaves this computer"},
          std::tuple{0, "Tus datos", "Entendido", "Nada sale de este ordenador"}}) {
        DatosGenerales::SetIdiomaSeleccionadoGuardado(idioma);
        Pasos(1);
        EXPECT_EQ(texto("Titulo"), titulo);
        EXPECT_EQ(texto("BotonAceptarConsentimiento/Texto"), boton);
        EXPECT_EQ(texto("NadaSale").rfind(linea, 0), 0u) << texto("NadaSale");
    }
}

TEST_F(Publicidad, TheStoredSettingOrTheCommandLineTurnTheInterstitialsOff) {
    EXPECT_TRUE(ServiciosPublicidad::IntersticialesActivados(false));
    EXPECT_FALSE(ServiciosPublicidad::IntersticialesActivados(true));
    ClavesCarrera::AnunciosDesactivados.Escribir(1);
    EXPECT_FALSE(ServiciosPublicidad::IntersticialesActivados(false));
    ServiciosPublicidad::Instalar(*engine_, false);
    EXPECT_EQ(engine_->ads().interstitials(), nullptr);
    EXPECT_NE(engine_->ads().consent(), nullptr);
}

TEST_F(Publicidad, RewardReelIsSkippableAfterThreeSecondsThenRewards) {
    engine::GameObject* confirmacion = nullptr;
    engine::GameObject* informacion = nullptr;
    GestionadorRecompensaVideo* boton = nullptr;
    engine_->RegisterScene("Garaje", [&](engine::Engine& e) {
        AdVideo::Construir(e);
        confirmacion = e.CreateObject("HUDRecompensaEfectuada");
        confirmacion->SetActive(false);
        informacion = e.CreateObject("HUDInformacionRecompensa");
        boton = e.CreateObject("BotonVerVideo")->AddComponent<GestionadorRecompensaVideo>();
        boton->recompensa_mas_potencia = true;
        boton->HUD_recompensa_efectuada = confirmacion;
        boton->HUD_informacion_recompensa = informacion;
    });
    engine_->LoadScene("Garaje");
    Pasos(2);
    ASSERT_NE(boton->ad_video, nullptr);
    boton->BotonVerVideo();
    Pasos(60);  // 1 s: not yet skippable
    auto* saltar = engine_->FindAny("AdVideo/Carrete/BotonSaltarVideo");
    ASSERT_NE(saltar, nullptr);
    EXPECT_FALSE(saltar->activeInHierarchy());
    Pasos(150);  // 3.5 s
    ASSERT_TRUE(saltar->activeInHierarchy());
    EXPECT_FALSE(confirmacion->activeSelf());
    saltar->GetComponent<engine::Button>()->Press();
    Pasos(20);
    EXPECT_FALSE(confirmacion->activeSelf());  // the reward waits its half second
    Pasos(20);
    EXPECT_TRUE(confirmacion->activeSelf());
    EXPECT_FALSE(informacion->activeSelf());

    // Watched to its end, the maintenance reward plays the panel's sound and looks at the states again.
    int sonidos = 0, comprobaciones = 0;
    boton->recompensa_mas_potencia = false;
    boton->recompensa_mantenimiento = true;
    boton->script_gestionador_panel_mantenimiento = {[&] { ++sonidos; }, [&] { ++comprobaciones; }};
    boton->BotonVerVideo();
    Pasos(290);  // 4.8 s
    EXPECT_TRUE(engine_->FindAny("AdVideo/Carrete")->activeSelf());
    Pasos(50);
    EXPECT_FALSE(engine_->FindAny("AdVideo/Carrete")->activeSelf());
    EXPECT_EQ(sonidos, 1);
    EXPECT_EQ(comprobaciones, 1);
}
}  // namespace
