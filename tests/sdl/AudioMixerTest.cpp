#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/SoundLibrary.h"
#include "platform/sdl/AudioMixer.h"

using namespace engine;
using engine::sdl::AudioMixer;

namespace {
constexpr int kRate = 8000;

AudioClip Sine(const std::string& name, float freq, float seconds) {
    AudioClip c;
    c.name = name;
    c.sampleRate = kRate;
    for (int i = 0; i < static_cast<int>(seconds * kRate); ++i)
        c.samples.push_back(0.5f * std::sin(6.2831853f * freq * static_cast<float>(i) / kRate));
    return c;
}

int Crossings(const std::vector<float>& b) {
    int n = 0;
    for (std::size_t i = 1; i < b.size(); ++i)
        if ((b[i - 1] < 0) != (b[i] < 0)) ++n;
    return n;
}

float Rms(const std::vector<float>& b) {
    double s = 0;
    for (float x : b) s += x * x;
    return static_cast<float>(std::sqrt(s / static_cast<double>(b.size())));
}

struct Rig {
    Engine e;
    AudioMixer mixer{kRate};
    AudioSource* src;
    Rig() {
        e.audio().AddClip(Sine("tono", 200, 1.0f));
        src = e.CreateObject("Fuente")->AddComponent<AudioSource>();
        src->clip = "tono";
        src->loop = true;
        src->Play();
    }
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames));
        mixer.Render(e.audio(), out.data(), frames);
        return out;
    }
};
}  // namespace

TEST(AudioMixer, PitchChangesTheRate) {
    Rig r;
    int normal = Crossings(r.Render(kRate / 2));
    r.src->pitch = 2.0f;
    int doubled = Crossings(r.Render(kRate / 2));
    r.src->pitch = 0.5f;
    int halved = Crossings(r.Render(kRate / 2));
    EXPECT_NEAR(normal, 200, 3);  // 200 Hz for half a second: 100 cycles, 200 crossings
    EXPECT_NEAR(doubled, 2 * normal, 4);
    EXPECT_NEAR(halved, normal / 2.0, 3);
}

TEST(AudioMixer, MuteSilencesAndVolumesScale) {
    Rig r;
    float full = Rms(r.Render(2000));
    EXPECT_NEAR(full, 0.5f / std::sqrt(2.0f), 0.02f);
    r.src->mute = true;
    EXPECT_EQ(Rms(r.Render(2000)), 0.0f);
    r.src->mute = false;
    r.e.audio().masterVolume = 0.25f;
    EXPECT_NEAR(Rms(r.Render(2000)), full * 0.25f, 0.01f);
    r.src->volume = 0.5f;
    EXPECT_NEAR(Rms(r.Render(2000)), full * 0.125f, 0.01f);
    r.src->Stop();
    EXPECT_EQ(Rms(r.Render(2000)), 0.0f);
}

// The player's levels: the master level scales everything, the music level only music sources and
// the effects level the rest, one-shots included.
TEST(AudioMixer, ThePlayersLevelsScaleMusicAndEffectsApart) {
    Rig r;
    float full = Rms(r.Render(2000));
    r.e.audio().levels = {0.5f, 0.2f, 1.0f};
    EXPECT_NEAR(Rms(r.Render(2000)), full * 0.5f, 0.01f) << "an effect: master only";
    r.src->music = true;
    EXPECT_NEAR(Rms(r.Render(2000)), full * 0.1f, 0.01f) << "music: master and music";
    r.src->music = false;
    r.src->Stop();
    r.e.audio().levels.effects = 0.0f;
    r.src->PlayOneShot("tono", 1.0f);
    EXPECT_EQ(Rms(r.Render(2000)), 0.0f) << "a one-shot is an effect";
}

TEST(AudioMixer, OneShotsPlayOnceOverTheSourceAndClipsDoNotLoopUnlessAsked) {
    Rig r;
    r.src->Stop();
    r.e.audio().AddClip(Sine("corto", 400, 0.1f));
    r.src->PlayOneShot("corto", 1.0f);
    auto first = r.Render(kRate / 20);  // half the clip
    EXPECT_GT(Rms(first), 0.2f);
    auto rest = r.Render(kRate / 5);
    EXPECT_GT(Rms(std::vector<float>(rest.begin(), rest.begin() + kRate / 20)), 0.2f);
    EXPECT_EQ(Rms(std::vector<float>(rest.end() - 100, rest.end())), 0.0f);  // it ended
    EXPECT_EQ(r.mixer.activeVoices(), 0u);

    r.src->clip = "corto";
    r.src->loop = false;
    r.src->Play();
    auto once = r.Render(kRate / 2);
    EXPECT_EQ(Rms(std::vector<float>(once.end() - 200, once.end())), 0.0f);
}

TEST(AudioMixer, TheGameSoundsAreBuiltWithLengthsAndLoopCleanly) {
    Engine e;
    SoundLibrary::RegisterAll(e.audio());
    for (const char* name : {SoundLibrary::kClick, SoundLibrary::kCashRegister, SoundLibrary::kAchievement,
                             SoundLibrary::kEngine, SoundLibrary::kWind, SoundLibrary::kField}) {
        const AudioClip* c = e.audio().Clip(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->length(), 0.03f) << name;
        float peak = 0;
        for (float x : c->samples) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.2f) << name;
        EXPECT_LE(peak, 1.0f) << name;
    }
    // A loop's seam jumps no more than its ordinary sample-to-sample steps.
    const AudioClip* engine_loop = e.audio().Clip(SoundLibrary::kEngine);
    float biggest = 0;
    for (std::size_t i = 1; i < engine_loop->samples.size(); ++i)
        biggest = std::max(biggest, std::fabs(engine_loop->samples[i] - engine_loop->samples[i - 1]));
    EXPECT_LE(std::fabs(engine_loop->samples.front() - engine_loop->samples.back()), biggest * 1.5f);
}
