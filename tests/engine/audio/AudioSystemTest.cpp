/*
 * Checks the play counts and pause rules of AudioSystem and the samples Synthesize makes. Clips
 * are added under a name and played by that name; counting works with no output connected, while
 * the music test connects a Mixer and pulls samples from it by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"

namespace {

using engine::AudioBus;
using engine::AudioSystem;

std::shared_ptr<const engine::SoundClip> Beep() {
    return std::make_shared<const engine::SoundClip>(engine::Synthesize({880.0f, 0.05f}));
}

TEST(AudioSystemTest, PlaysAreCountedWithoutAnOutputAndEveryNameIsListed) {
    AudioSystem audio;
    audio.Add("tick", Beep(), 2);
    audio.Add("chime", Beep(), 1);
    for (int i = 0; i < 30; ++i) {
        audio.Play("tick");
    }
    // An unknown name is ignored and adds no entry, so plays() keeps its size of 2.
    audio.Play("nothing by this name");
    EXPECT_EQ(audio.plays().at("tick"), 30) << "the voice limit is no limit on plays";
    EXPECT_EQ(audio.plays().at("chime"), 0);
    EXPECT_EQ(audio.plays().size(), 2u);
}

TEST(AudioSystemTest, NothingPlaysWhilePausedOrWhileAnAdPlays) {
    AudioSystem audio;
    audio.Add("tick", Beep(), 2);
    // Each state is lifted before the next is set, so the three plays meet one condition at a
    // time: paused, silenced, unfocused.
    audio.SetPaused(true);
    audio.Play("tick");
    audio.SetPaused(false);
    audio.SetSilenced(true);
    audio.Play("tick");
    audio.SetSilenced(false);
    audio.SetFocused(false);
    audio.Play("tick");
    EXPECT_EQ(audio.plays().at("tick"), 1) << "out of focus is quieter, not silent";
}

TEST(AudioSystemTest, TheMusicCountsOnceHoldsThroughAPauseAndIsSilentMeanwhile) {
    AudioSystem audio;
    audio.Add("tune",
              std::make_shared<const engine::SoundClip>(
                  engine::SoundClip{std::vector<float>(100, 0.25f)}),
              1, AudioBus::Music);
    const std::shared_ptr<engine::Mixer> mixer = audio.ConnectOutput();
    audio.PlayMusic("tune");
    // Asking for the tune that is already playing is not a new play.
    audio.PlayMusic("tune");
    EXPECT_EQ(audio.plays().at("tune"), 1);
    std::vector<float> out(10);

    audio.SetPaused(true);
    mixer->Render(out.data(), out.size());
    EXPECT_EQ(out[5], 0.0f);
    audio.SetPaused(false);
    // The tune sounds again without another PlayMusic call.
    mixer->Render(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[5], 0.25f);
    audio.StopMusic();
    mixer->Render(out.data(), out.size());
    EXPECT_EQ(out[5], 0.0f);
}

TEST(SynthTest, ANoteLastsItsLengthStaysInRangeAndFadesToSilence) {
    for (engine::Wave wave :
         {engine::Wave::Sine, engine::Wave::Triangle, engine::Wave::Square, engine::Wave::Noise}) {
        const engine::SoundClip clip = engine::Synthesize({440.0f, 0.1f, 0.8f, wave});
        // 4800 samples for 0.1 s means 48000 samples a second.
        EXPECT_EQ(clip.samples.size(), 4800u);
        float loudest = 0.0f;
        for (float sample : clip.samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
        // The lower bound catches a silent clip; the upper one is the 0.8 passed to Synthesize.
        EXPECT_GT(loudest, 0.1f);
        EXPECT_LE(loudest, 0.8f);
        EXPECT_NEAR(clip.samples.back(), 0.0f, 1e-3f) << "no click at the end";
    }
}

}  // namespace
