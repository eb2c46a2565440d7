/*
 * Checks how Mixer limits, sums and scales voices, using clips of one constant value so that an
 * expected sample is plain arithmetic. A test adds a clip, starts voices through the returned id
 * and pulls samples with Render; voices advance and end as samples are rendered, not by a clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClip.h"

namespace {

using engine::AudioBus;
using engine::Mixer;
using engine::SoundClip;

std::shared_ptr<const SoundClip> Constant(float value, size_t samples) {
    return std::make_shared<const SoundClip>(SoundClip{std::vector<float>(samples, value)});
}

std::vector<float> Render(Mixer& mixer, size_t frames) {
    // 99 is far outside the output range, so a sample the mixer fails to write shows up, even
    // where silence is expected.
    std::vector<float> out(frames, 99.0f);
    mixer.Render(out.data(), out.size());
    return out;
}

TEST(MixerTest, AClipPlaysAtMostItsVoicesAndAnotherClipKeepsItsOwn) {
    Mixer mixer;
    const Mixer::ClipId tick = mixer.Add(Constant(0.1f, 1000), 2, AudioBus::Effects);
    const Mixer::ClipId chime = mixer.Add(Constant(0.1f, 1000), 1, AudioBus::Effects);
    for (int i = 0; i < 5; ++i) {
        mixer.Play(tick);
    }
    mixer.Play(chime);
    EXPECT_EQ(mixer.playingVoices(tick), 2u);
    EXPECT_EQ(mixer.playingVoices(chime), 1u);
    // Two tick voices and one chime give 3 * 0.1; without the limits the six plays would give 0.6.
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.3f);
}

TEST(MixerTest, AVoiceEndsWithItsClipAndARaisedPitchEndsItSooner) {
    Mixer mixer;
    const Mixer::ClipId clip = mixer.Add(Constant(0.5f, 100), 2, AudioBus::Effects);
    mixer.Play(clip, 2.0f);
    const std::vector<float> out = Render(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[60], 0.0f) << "twice the pitch plays 100 samples in 50";
    EXPECT_EQ(mixer.playingVoices(clip), 0u);
}

TEST(MixerTest, APauseIsSilentAndHoldsTheVoicesADuckTurnsThemDown) {
    Mixer mixer;
    const Mixer::ClipId music = mixer.Add(Constant(0.5f, 10), 1, AudioBus::Music);
    mixer.Loop(music);

    mixer.SetPaused(true);
    // 50 samples are five times the clip's length, yet the voice is still there afterwards.
    for (float sample : Render(mixer, 50)) {
        EXPECT_EQ(sample, 0.0f);
    }
    EXPECT_EQ(mixer.playingVoices(music), 1u);

    mixer.SetPaused(false);
    // Sample 24 lies in the third pass over the 10-sample clip.
    EXPECT_FLOAT_EQ(Render(mixer, 25)[24], 0.5f) << "a loop goes on past its end";
    mixer.SetDucked(true);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.5f * Mixer::kDuckedGain);
    mixer.SetDucked(false);
    // The volumes multiply: 0.5 * 0.5 for the bus * 0.5 for the master = 0.125.
    mixer.SetBusVolume(AudioBus::Music, 0.5f);
    mixer.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.125f);
    mixer.Stop(music);
    EXPECT_EQ(Render(mixer, 1)[0], 0.0f);
}

TEST(MixerTest, TheMixIsClampedSoManyVoicesNeverWrap) {
    Mixer mixer;
    const Mixer::ClipId loud = mixer.Add(Constant(0.9f, 10), 4, AudioBus::Effects);
    for (int i = 0; i < 4; ++i) {
        mixer.Play(loud);
    }
    // Four voices of 0.9 sum to 3.6, which is cut to 1.
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 1.0f);
}

}  // namespace
