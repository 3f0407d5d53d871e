#include "platform/SoundLibrary.h"

#include <gtest/gtest.h>

#include "platform/AudioSystem.h"

namespace {
// Every sound's length is known from its recipe, the same as the sound once made, and asking for it
// makes nothing: a run with no audio device synthesises no sound.
TEST(SoundLibrary, LengthsKnownWithoutMakingTheSounds) {
    engine::AudioSystem audio;
    engine::SoundLibrary::RegisterAll(audio);
    for (const engine::AudioClip& made : engine::SoundLibrary::Build()) {
        EXPECT_EQ(audio.ClipLength(made.name), made.length()) << made.name;
        EXPECT_FALSE(audio.ClipMade(made.name)) << made.name;
    }
    const engine::AudioClip* engine_note = audio.Clip(engine::SoundLibrary::kEngine);
    ASSERT_NE(engine_note, nullptr);
    EXPECT_FALSE(engine_note->samples.empty());
    EXPECT_TRUE(audio.ClipMade(engine::SoundLibrary::kEngine));
    EXPECT_EQ(audio.ClipLength("Sonidos/Ninguno"), 0.0f);
}
}  // namespace
