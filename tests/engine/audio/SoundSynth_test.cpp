#include "engine/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using engine::Pcm;
using engine::SoundCue;

double Rms(const Pcm& pcm, size_t from = 0, size_t to = 0) {
    if (to == 0) to = pcm.samples.size();
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(pcm.samples[i]) * pcm.samples[i];
    return std::sqrt(sum / static_cast<double>(to - from)) / 32767.0;
}

int Peak(const Pcm& pcm) {
    int peak = 0;
    for (int16_t sample : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

class EveryCue : public ::testing::TestWithParam<SoundCue> {};

TEST_P(EveryCue, IsAsLongAsItsTableSaysAudibleBelowFullScaleAndStartsAndEndsSilent) {
    const SoundCue cue = GetParam();
    const Pcm pcm = engine::SynthesizeCue(cue);
    ASSERT_EQ(pcm.sampleRate, engine::kEffectSampleRate);
    EXPECT_EQ(pcm.samples.size(), static_cast<size_t>(std::lround(engine::CueSeconds(cue) * pcm.sampleRate)));
    EXPECT_GT(pcm.Seconds(), 0.03);
    EXPECT_LT(pcm.Seconds(), 1.5) << "an effect is short";

    EXPECT_GT(Rms(pcm), 0.05) << "not silent";
    // Normalised to 0.8 of full scale: loud enough, never clipped.
    EXPECT_NEAR(Peak(pcm), 0.8 * 32767, 2);
    const int clipped = static_cast<int>(std::count_if(pcm.samples.begin(), pcm.samples.end(), [](int16_t s) {
        return std::abs(static_cast<int>(s)) >= 32767;
    }));
    EXPECT_EQ(clipped, 0);

    // A sudden first or last sample clicks in the speaker.
    EXPECT_LT(std::abs(static_cast<int>(pcm.samples.front())), 700);
    EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), 100);
}

TEST_P(EveryCue, IsTheSameEveryTime) {
    EXPECT_EQ(engine::SynthesizeCue(GetParam()).samples, engine::SynthesizeCue(GetParam()).samples);
}

INSTANTIATE_TEST_SUITE_P(Cues, EveryCue, ::testing::ValuesIn(engine::kSoundCues),
                         [](const auto& info) { return std::string(engine::SoundCueName(info.param)); });

TEST(TheMusicLoop, IsThirtyTwoBarsLongQuietButPresentThroughoutAndRunsIntoItsStartWithoutASeam) {
    const Pcm pcm = engine::SynthesizeMusicLoop();
    ASSERT_EQ(pcm.sampleRate, engine::kMusicSampleRate);
    EXPECT_EQ(pcm.samples.size(),
              static_cast<size_t>(std::lround(engine::kMusicLoopSeconds * pcm.sampleRate)));
    EXPECT_NEAR(pcm.Seconds(), 80.0, 1e-3);

    EXPECT_LE(Peak(pcm), static_cast<int>(0.6 * 32767) + 2);
    // Every second of the loop has something playing: no gap in the music.
    const size_t second = static_cast<size_t>(pcm.sampleRate);
    for (size_t from = 0; from + second <= pcm.samples.size(); from += second)
        EXPECT_GT(Rms(pcm, from, from + second), 0.02) << "second " << from / second;

    // The step from the last sample to the first is no bigger than the steps inside the loop.
    int largestStep = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    EXPECT_LE(std::abs(pcm.samples.front() - pcm.samples.back()), largestStep);
    EXPECT_LT(std::abs(pcm.samples.front() - pcm.samples.back()), 1500);
}

TEST(TheMusicLoop, DoesNotRepeatItselfWithinTheLoop) {
    const Pcm pcm = engine::SynthesizeMusicLoop();
    const size_t size = pcm.samples.size();
    const size_t bar = static_cast<size_t>(std::lround(engine::kMusicBarSeconds * pcm.sampleRate));
    // Shifted by any whole number of bars short of the loop, the music differs somewhere audibly:
    // it comes round exactly only after the full 80 s.
    for (int bars = 1; bars < engine::kMusicBars; ++bars) {
        const size_t shift = static_cast<size_t>(bars) * bar;
        int largest = 0;
        for (size_t i = 0; i < size; ++i)
            largest = std::max(largest, std::abs(pcm.samples[i] - pcm.samples[(i + shift) % size]));
        EXPECT_GT(largest, 2000) << bars << " bars";
    }
}

}  // namespace
