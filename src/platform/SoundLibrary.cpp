#include "platform/SoundLibrary.h"

#include <cmath>

#include "platform/AudioSystem.h"
#include "platform/SoundSynth.h"

namespace engine {
namespace {
constexpr float kTau = 6.283185307179586f;

AudioClip Clip(const char* name, std::vector<float> samples) {
    AudioClip c;
    c.name = name;
    c.sampleRate = SoundLibrary::kSampleRate;
    c.samples = std::move(samples);
    c.lengthSeconds = c.length();
    return c;
}

// A bell: a tone with two quieter overtones.
void Bell(SoundSynth& s, std::vector<float>& out, float at, float freq, float amp, float decay, float len) {
    s.AddTone(out, at, len, freq, amp, decay);
    s.AddTone(out, at, len, freq * 2.01f, amp * 0.35f, decay * 1.6f);
    s.AddTone(out, at, len, freq * 3.02f, amp * 0.12f, decay * 2.4f);
}

std::vector<float> ClickSound(SoundSynth& s) {
    auto b = s.Silence(0.06f);
    s.AddTone(b, 0, 0.06f, 1750, 0.6f, 90, 0.0005f);
    s.AddNoise(b, 0, 0.01f, 0.4f, 400);
    s.HighPass(b, 400);
    return b;
}

std::vector<float> CashRegister(SoundSynth& s) {
    auto b = s.Silence(0.8f);
    s.AddNoise(b, 0, 0.05f, 0.5f, 70);  // drawer clack
    s.AddNoise(b, 0.07f, 0.04f, 0.4f, 90);
    Bell(s, b, 0.12f, 2093, 0.45f, 5, 0.65f);
    Bell(s, b, 0.16f, 2637, 0.35f, 5, 0.6f);
    return b;
}

std::vector<float> Arpeggio(SoundSynth& s, std::initializer_list<float> notes, float gap, float tail,
                            float decay) {
    auto b = s.Silence(gap * static_cast<float>(notes.size()) + tail);
    float t = 0;
    for (float f : notes) {
        Bell(s, b, t, f, 0.4f, decay, tail);
        t += gap;
    }
    return b;
}

std::vector<float> Warning(SoundSynth& s) {
    auto b = s.Silence(0.5f);
    for (float at : {0.0f, 0.25f})
        for (int h = 1; h <= 5; h += 2)
            s.AddTone(b, at, 0.16f, 660.0f * static_cast<float>(h), 0.4f / static_cast<float>(h), 4);
    return b;
}

std::vector<float> StartLight(SoundSynth& s) {
    // One beep a second, so a looping source beeps with each light.
    auto b = s.Silence(1.0f);
    s.AddTone(b, 0, 0.22f, 880, 0.5f, 3);
    s.AddTone(b, 0, 0.22f, 1760, 0.15f, 6);
    return b;
}

// A steady engine note; every partial fits a whole number of cycles into the clip so it loops clean.
std::vector<float> EngineNote(SoundSynth& s, float base, float seconds, float roughness) {
    auto b = s.Silence(seconds);
    float dt = 1.0f / static_cast<float>(s.rate());
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) * dt;
        float v = 0;
        for (int h = 1; h <= 8; ++h)
            v += std::sin(kTau * base * static_cast<float>(h) * t) / static_cast<float>(h * h) *
                 (h % 2 ? 1.0f : 0.6f);
        // Firing pulses: a sharp pulse once per cycle gives the engine its bite.
        float phase = std::fmod(t * base, 1.0f);
        v += roughness * std::exp(-phase * 12.0f);
        b[i] = v;
    }
    s.LowPass(b, 2400);
    return b;
}

std::vector<float> Squeal(SoundSynth& s) {
    auto b = s.Silence(1.25f);
    float dt = 1.0f / static_cast<float>(s.rate());
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) * dt;
        float wobble = 40.0f * std::sin(kTau * 5.0f * t);
        b[i] = 0.5f * std::sin(kTau * (1150.0f * t + wobble / (kTau * 5.0f))) + 0.2f * s.random().Real(-1, 1);
    }
    s.HighPass(b, 600);
    s.MakeLoop(b, 0.25f);
    return b;
}

std::vector<float> Field(SoundSynth& s) {
    auto b = s.Silence(2.0f);
    // Detuned engines, each a whole number of cycles in 2 s, rising and falling in level.
    for (float base : {92.5f, 101.0f, 117.5f, 131.0f, 146.5f}) {
        auto e = EngineNote(s, base, 2.0f, 0.3f);
        float swell = s.random().Real(0.5f, 1.0f);
        for (std::size_t i = 0; i < b.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(s.rate());
            b[i] += e[i] * swell * (0.6f + 0.4f * std::sin(kTau * 0.5f * t + base));
        }
    }
    return b;
}

std::vector<float> Murmur(SoundSynth& s, float seconds, float cutoff, float gust_rate) {
    auto b = s.Silence(seconds + 0.5f);
    s.AddNoise(b, 0, seconds + 0.5f, 1.0f, 0);
    s.LowPass(b, cutoff);
    s.LowPass(b, cutoff);
    float dt = 1.0f / static_cast<float>(s.rate());
    for (std::size_t i = 0; i < b.size(); ++i) {
        float t = static_cast<float>(i) * dt;
        b[i] *= 0.7f + 0.3f * std::sin(kTau * gust_rate * t) * std::sin(kTau * gust_rate * 0.37f * t + 1.0f);
    }
    s.MakeLoop(b, 0.5f);
    return b;
}

// A calm loop for the menus: four soft chords over a bass line, a bell arpeggio on top. Each chord
// lasts two seconds; the tail is folded into the start so the loop has no seam.
std::vector<float> MenuMusic(SoundSynth& s) {
    constexpr float kChord = 2.0f;
    constexpr float kFold = 0.5f;
    const float chords[4][3] = {{261.63f, 329.63f, 392.0f},
                                {220.0f, 261.63f, 329.63f},
                                {174.61f, 220.0f, 261.63f},
                                {196.0f, 246.94f, 293.66f}};
    auto b = s.Silence(4 * kChord + kFold);
    for (int c = 0; c < 4; ++c) {
        float at = kChord * static_cast<float>(c);
        for (float f : chords[c]) s.AddTone(b, at, kChord + kFold, f, 0.12f, 0.6f, 0.15f);
        s.AddTone(b, at, kChord, chords[c][0] / 2, 0.22f, 1.2f, 0.02f);
        for (int k = 0; k < 8; ++k) {
            float note = chords[c][k % 3] * (k >= 4 ? 4.0f : 2.0f);
            Bell(s, b, at + 0.25f * static_cast<float>(k), note, 0.06f, 6, 0.6f);
        }
    }
    s.LowPass(b, 3000);
    s.MakeLoop(b, kFold);
    return b;
}

// A badge landing: a low thump under a short noise burst and a bright ring that dies away fast.
std::vector<float> Impact(SoundSynth& s) {
    auto b = s.Silence(0.45f);
    s.AddTone(b, 0, 0.25f, 70, 0.9f, 14, 0.001f);
    s.AddTone(b, 0, 0.18f, 140, 0.4f, 20, 0.001f);
    s.AddNoise(b, 0, 0.06f, 0.5f, 60);
    Bell(s, b, 0.005f, 1568, 0.2f, 9, 0.4f);
    return b;
}

std::vector<float> Finish(std::vector<float> b, SoundSynth& s, float peak, bool loop) {
    SoundSynth::Normalize(b, peak);
    if (!loop) s.Declick(b);
    return b;
}
}  // namespace

namespace {
// Each sound has its own synthesiser, seeded by its place in the list, so a sound comes out the
// same whichever is made first.
// Each also states how many samples it makes, so its length is known without making it.
struct Recipe {
    const char* name;
    std::size_t samples;
    std::vector<float> (*make)(SoundSynth&);
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> all = {
        {SoundLibrary::kClick, 1323, [](SoundSynth& s) { return Finish(ClickSound(s), s, 0.7f, false); }},
        {SoundLibrary::kCashRegister, 17640,
         [](SoundSynth& s) { return Finish(CashRegister(s), s, 0.8f, false); }},
        {SoundLibrary::kPurchase, 13009,
         [](SoundSynth& s) {
             return Finish(Arpeggio(s, {523.25f, 659.25f, 783.99f}, 0.08f, 0.35f, 7), s, 0.8f, false);
         }},
        {SoundLibrary::kMessage, 16317,
         [](SoundSynth& s) {
             return Finish(Arpeggio(s, {880.0f, 1318.5f}, 0.12f, 0.5f, 5), s, 0.7f, false);
         }},
        {SoundLibrary::kAchievement, 29546,
         [](SoundSynth& s) {
             return Finish(Arpeggio(s, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.11f, 0.9f, 3), s, 0.85f,
                           false);
         }},
        {SoundLibrary::kWarning, 11025, [](SoundSynth& s) { return Finish(Warning(s), s, 0.75f, false); }},
        {SoundLibrary::kStartLights, 22050,
         [](SoundSynth& s) { return Finish(StartLight(s), s, 0.75f, true); }},
        {SoundLibrary::kEngine, 22050,
         [](SoundSynth& s) { return Finish(EngineNote(s, 110.0f, 1.0f, 0.5f), s, 0.8f, true); }},
        {SoundLibrary::kTyreSqueal, 22050, [](SoundSynth& s) { return Finish(Squeal(s), s, 0.6f, true); }},
        {SoundLibrary::kField, 44100, [](SoundSynth& s) { return Finish(Field(s), s, 0.6f, true); }},
        {SoundLibrary::kAmbience0, 66150,
         [](SoundSynth& s) { return Finish(Murmur(s, 3.0f, 900, 0.4f), s, 0.35f, true); }},
        {SoundLibrary::kAmbience1, 88200,
         [](SoundSynth& s) { return Finish(Murmur(s, 4.0f, 2500, 0.15f), s, 0.25f, true); }},
        {SoundLibrary::kWind, 88200,
         [](SoundSynth& s) { return Finish(Murmur(s, 4.0f, 350, 0.25f), s, 0.5f, true); }},
        {SoundLibrary::kMenuMusic, 176400, [](SoundSynth& s) { return Finish(MenuMusic(s), s, 0.6f, true); }},
        // New sounds go last: each sound's seed is its place in this list.
        {SoundLibrary::kImpact, 9922, [](SoundSynth& s) { return Finish(Impact(s), s, 0.85f, false); }},
    };
    return all;
}

float Length(std::size_t index) {
    return static_cast<float>(Recipes()[index].samples) / static_cast<float>(SoundLibrary::kSampleRate);
}

AudioClip Make(std::size_t index) {
    const Recipe& r = Recipes()[index];
    SoundSynth s(SoundLibrary::kSampleRate, 2024 + index);
    return Clip(r.name, r.make(s));
}
}  // namespace

std::vector<AudioClip> SoundLibrary::Build() {
    std::vector<AudioClip> clips;
    for (std::size_t i = 0; i < Recipes().size(); ++i) clips.push_back(Make(i));
    return clips;
}

void SoundLibrary::RegisterAll(AudioSystem& audio) {
    if (audio.ClipLength(kClick) > 0.0f) return;
    for (std::size_t i = 0; i < Recipes().size(); ++i)
        audio.AddClipBuilder(
            Recipes()[i].name, [i] { return Make(i); }, Length(i));
}

}  // namespace engine
