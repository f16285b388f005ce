#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/SoundCue.h"

namespace engine {

// Mono 16-bit samples at a rate.
struct Pcm {
    int sampleRate = 0;
    std::vector<int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

inline constexpr int kEffectSampleRate = 44100;
// The music is soft pads, bass and a bell tune: half the rate is plenty, and half the work.
inline constexpr int kMusicSampleRate = 22050;
// Thirty-two bars of four beats at 96 beats a minute: four phrases of eight bars, each with its own
// chords or tune, so the loop only comes round again after 80 s.
inline constexpr int kMusicBars = 32;
inline constexpr double kMusicBarSeconds = 4 * 60.0 / 96.0;
inline constexpr double kMusicLoopSeconds = kMusicBars * kMusicBarSeconds;

// How long each effect lasts, its last note's fade included.
double CueSeconds(SoundCue cue);

// The effect drawn by our own oscillators: it starts and ends at silence (no click) and peaks a
// little below full scale. The same cue always gives the same samples.
Pcm SynthesizeCue(SoundCue cue, int sampleRate = kEffectSampleRate);

// A gentle tune of exactly kMusicLoopSeconds whose end runs into its start: the tails of the last
// bar's notes are mixed into the first, so it loops without a seam.
Pcm SynthesizeMusicLoop(int sampleRate = kMusicSampleRate);

}  // namespace engine
