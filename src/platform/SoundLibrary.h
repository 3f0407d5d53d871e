#pragma once
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace engine {

class AudioSystem;

// The game's sounds, synthesised at start-up (no sound files), by resource name.
class SoundLibrary {
public:
    static constexpr const char* kClick = "Sonidos/Pulsacion";
    static constexpr const char* kCashRegister = "Sonidos/CajaRegistradora";
    static constexpr const char* kPurchase = "Sonidos/Compra";
    static constexpr const char* kMessage = "Sonidos/Mensaje";
    static constexpr const char* kAchievement = "Sonidos/Logro";
    static constexpr const char* kWarning = "Sonidos/Aviso";
    static constexpr const char* kStartLights = "Sonidos/Semaforo";
    static constexpr const char* kEngine = "Sonidos/Motor";
    static constexpr const char* kTyreSqueal = "Sonidos/Derrape";
    static constexpr const char* kField = "Sonidos/CochesFondo";
    static constexpr const char* kAmbience0 = "Sonidos/Ambiente0";
    static constexpr const char* kAmbience1 = "Sonidos/Ambiente1";
    static constexpr const char* kWind = "Sonidos/Viento";
    static constexpr const char* kMenuMusic = "Sonidos/MusicaMenus";
    static constexpr const char* kImpact = "Sonidos/Impacto";

    static constexpr int kSampleRate = 22050;

    // Every sound, built fresh (about a tenth of a second of work).
    static std::vector<AudioClip> Build();
    // Adds every sound to the clip library, each made when first asked for (once; later calls do
    // nothing).
    static void RegisterAll(AudioSystem& audio);
};

}  // namespace engine
