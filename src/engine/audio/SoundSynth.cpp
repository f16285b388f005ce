#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A sine by table, with linear interpolation between entries: the music mixes millions of
// samples at start-up, and the table is several times faster than std::sin at the same ear.
class SineTable {
public:
    static constexpr int kSize = 4096;  // 2^12 entries
    SineTable() {
        for (int i = 0; i <= kSize; ++i) _values[static_cast<size_t>(i)] = std::sin(kTwoPi * i / kSize);
    }
    // `phase`: a whole cycle is 2^32, so the phase wraps by itself as it overflows.
    double AtPhase(uint32_t phase) const {
        const uint32_t index = phase >> 20;  // the top 12 bits pick the entry
        const double fraction = static_cast<double>(phase & 0xFFFFFu) * (1.0 / 1048576.0);
        return _values[index] * (1.0 - fraction) + _values[index + 1] * fraction;
    }
    // `turns`: the phase in whole cycles (any non-negative value).
    double operator()(double turns) const {
        const double position = (turns - std::floor(turns)) * kSize;
        const int index = static_cast<int>(position);
        const double fraction = position - index;
        return _values[static_cast<size_t>(index)] * (1.0 - fraction) +
               _values[static_cast<size_t>(index) + 1] * fraction;
    }

private:
    std::array<double, kSize + 1> _values{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

struct Partial {
    double ratio;      // of the note's frequency
    double amplitude;  // relative to the first
};

// One note of an instrument. Its loudness rises over `attack`, falls away exponentially with the
// time constant `decay` (0: held), and fades to silence over the last `release` seconds of `length`.
struct Note {
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds, the release included
    double hz = 440.0;
    double gain = 1.0;
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.01;
    double glide = 1.0;    // ratio of the frequency at the end to the one at the start
    double vibrato = 0.0;  // depth as a ratio of the frequency, at 5.5 Hz
    std::vector<Partial> partials{{1.0, 1.0}};
};

// A mix of notes in floating point. A looping mix wraps what runs past its end round to its start.
class Mix {
public:
    Mix(int sampleRate, double seconds, bool loops)
        : _rate(sampleRate),
          _samples(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f),
          _loops(loops) {}

    void Add(const Note& note) {
        const SineTable& sine = Sine();
        const long count = std::lround(note.length * _rate);
        double amplitudeSum = 0.0;
        for (const Partial& partial : note.partials) amplitudeSum += partial.amplitude;
        const double scale = note.gain / std::max(amplitudeSum, 1e-9);
        // The exponential fall and the glide advance by a constant factor a sample.
        const double fallStep = note.decay > 0.0 ? std::exp(-1.0 / (note.decay * _rate)) : 1.0;
        const double glideStep = std::exp(std::log(note.glide) / (std::max(note.length, 1e-9) * _rate));
        const long attackSamples = std::lround(note.attack * _rate);
        const long releaseSamples = std::max(1L, std::lround(note.release * _rate));
        const double baseCycles = note.hz / _rate;
        double fall = 1.0;
        double glide = 1.0;
        std::vector<uint32_t> phases(note.partials.size(), 0u);
        long index = std::lround(note.start * _rate);
        const long size = static_cast<long>(_samples.size());
        if (_loops) index %= size;
        for (long i = 0; i < count; ++i, ++index, fall *= fallStep, glide *= glideStep) {
            if (index >= size) {
                if (!_loops) break;
                index -= size;
            }
            double envelope = fall;
            if (i < attackSamples) envelope *= static_cast<double>(i) / attackSamples;
            const long left = count - i;
            if (left < releaseSamples) envelope *= static_cast<double>(left) / releaseSamples;
            double cyclesPerSample = baseCycles * glide;
            if (note.vibrato > 0.0) cyclesPerSample *= 1.0 + note.vibrato * sine(5.5 * i / _rate);
            double value = 0.0;
            for (size_t p = 0; p < phases.size(); ++p) {
                value += note.partials[p].amplitude * sine.AtPhase(phases[p]);
                phases[p] += static_cast<uint32_t>(cyclesPerSample * note.partials[p].ratio * 4294967296.0);
            }
            if (index >= 0)
                _samples[static_cast<size_t>(index)] += static_cast<float>(value * envelope * scale);
        }
    }

    // A burst of high noise (a click, a shaker), the same every time for the same seed.
    void Noise(double start, double length, double gain, uint32_t seed) {
        const long first = std::lround(start * _rate);
        const long count = std::lround(length * _rate);
        uint32_t state = seed * 2654435761u + 1u;
        float previous = 0.0f;
        for (long i = 0; i < count; ++i) {
            state = state * 1664525u + 1013904223u;
            const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            const float high = white - previous;  // a difference keeps the hiss and drops the rumble
            previous = white;
            const double rise = std::min(1.0, static_cast<double>(i) / (0.0005 * _rate));  // no click
            const double envelope = rise * (1.0 - static_cast<double>(i) / static_cast<double>(count));
            Put(first + i, static_cast<float>(high * 0.5 * gain * envelope * envelope));
        }
    }

    // Scales the mix so its loudest sample is `peak` of full scale, then rounds to 16 bits.
    Pcm Finish(double peak) const {
        float loudest = 0.0f;
        for (float value : _samples) loudest = std::max(loudest, std::abs(value));
        const double scale = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
        Pcm pcm;
        pcm.sampleRate = _rate;
        pcm.samples.reserve(_samples.size());
        for (float value : _samples) {
            const double scaled = std::clamp(value * scale, -32767.0, 32767.0);
            pcm.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
        }
        return pcm;
    }

private:
    void Put(long index, float value) {
        const long size = static_cast<long>(_samples.size());
        if (_loops) {
            index %= size;
        } else if (index >= size) {
            return;
        }
        if (index >= 0) _samples[static_cast<size_t>(index)] += value;
    }

    int _rate;
    std::vector<float> _samples;
    bool _loops;
};

const std::vector<Partial> kBellTone{{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.12}};
const std::vector<Partial> kBrass{{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.3}, {4.0, 0.15}};
const std::vector<Partial> kSquareish{{1.0, 1.0}, {3.0, 0.3}, {5.0, 0.12}};

Note Tone(double start, double length, double midi, double gain, double decay,
          std::vector<Partial> partials) {
    Note note;
    note.start = start;
    note.length = length;
    note.hz = NoteHz(midi);
    note.gain = gain;
    note.decay = decay;
    note.release = std::min(0.03, length * 0.3);
    note.partials = std::move(partials);
    return note;
}

void Tap(Mix& mix) {
    Note click = Tone(0.0, 0.05, 0.0, 1.0, 0.012, {{1.0, 1.0}, {2.0, 0.3}});
    click.hz = 1500.0;
    click.attack = 0.001;
    click.glide = 0.6;
    mix.Add(click);
    mix.Noise(0.0, 0.004, 0.4, 1);
}

void Coin(Mix& mix) {
    mix.Add(Tone(0.0, 0.09, 83.0, 0.8, 0.08, kSquareish));    // B5
    mix.Add(Tone(0.075, 0.24, 88.0, 1.0, 0.09, kSquareish));  // E6
}

void Spend(Mix& mix) {
    Note tick = Tone(0.0, 0.09, 81.0, 1.0, 0.03, {{1.0, 1.0}, {2.0, 0.25}});  // A5, falling
    tick.attack = 0.002;
    tick.glide = 0.7;
    mix.Add(tick);
}

void Success(Mix& mix) {
    const std::array<double, 4> arpeggio{72.0, 76.0, 79.0, 84.0};  // C5 E5 G5 C6
    for (size_t i = 0; i < arpeggio.size(); ++i) {
        const double start = 0.07 * static_cast<double>(i);
        const bool last = i + 1 == arpeggio.size();
        mix.Add(Tone(start, 0.59 - start, arpeggio[i], last ? 1.0 : 0.8, last ? 0.2 : 0.15, kBellTone));
    }
}

void Fanfare(Mix& mix) {
    const std::array<double, 3> runUp{67.0, 72.0, 76.0};  // G4 C5 E5
    for (size_t i = 0; i < runUp.size(); ++i) {
        Note note = Tone(0.1 * static_cast<double>(i), 0.14, runUp[i], 0.7, 0.1, kBrass);
        note.attack = 0.01;
        mix.Add(note);
    }
    for (double midi : {72.0, 76.0, 79.0, 84.0}) {  // the C major chord, held
        Note note = Tone(0.3, 0.89, midi, 0.55, 0.6, kBrass);
        note.attack = 0.02;
        note.vibrato = 0.004;
        note.release = 0.12;
        mix.Add(note);
    }
}

void Bell(Mix& mix) {
    // A struck bell's partials are not whole multiples of its note.
    Note strike = Tone(0.0, 0.88, 91.0, 1.0, 0.25, {{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.25}, {8.93, 0.1}});
    strike.attack = 0.001;
    strike.release = 0.1;
    mix.Add(strike);
}

void Sparkle(Mix& mix) {
    const std::array<double, 7> run{84.0, 86.0, 88.0, 91.0, 93.0, 96.0, 98.0};  // C6 pentatonic, upwards
    for (size_t i = 0; i < run.size(); ++i)
        mix.Add(Tone(0.06 * static_cast<double>(i), 0.25, run[i], 0.6, 0.07, {{1.0, 1.0}, {2.0, 0.2}}));
    mix.Add(Tone(0.42, 0.27, 100.0, 0.5, 0.1, {{1.0, 1.0}, {2.0, 0.2}}));  // E7, a last glint
}

}  // namespace

double CueSeconds(SoundCue cue) {
    switch (cue) {
        case SoundCue::Tap:
            return 0.06;
        case SoundCue::Coin:
            return 0.32;
        case SoundCue::Spend:
            return 0.1;
        case SoundCue::Success:
            return 0.6;
        case SoundCue::Fanfare:
            return 1.2;
        case SoundCue::Bell:
            return 0.9;
        case SoundCue::Sparkle:
            return 0.7;
    }
    return 0.0;
}

Pcm SynthesizeCue(SoundCue cue, int sampleRate) {
    Mix mix(sampleRate, CueSeconds(cue), false);
    switch (cue) {
        case SoundCue::Tap:
            Tap(mix);
            break;
        case SoundCue::Coin:
            Coin(mix);
            break;
        case SoundCue::Spend:
            Spend(mix);
            break;
        case SoundCue::Success:
            Success(mix);
            break;
        case SoundCue::Fanfare:
            Fanfare(mix);
            break;
        case SoundCue::Bell:
            Bell(mix);
            break;
        case SoundCue::Sparkle:
            Sparkle(mix);
            break;
    }
    return mix.Finish(0.8);
}

Pcm SynthesizeMusicLoop(int sampleRate) {
    constexpr double bar = kMusicBarSeconds;
    constexpr double beat = bar / 4.0;
    Mix mix(sampleRate, kMusicLoopSeconds, true);

    struct Chord {
        std::array<double, 3> notes;
        double root;
    };
    const Chord C{{60, 64, 67}, 48}, Am{{57, 60, 64}, 45}, F{{53, 57, 60}, 41}, G{{55, 59, 62}, 43},
        Em{{52, 55, 59}, 40}, Dm{{50, 53, 57}, 38};
    // A, B, A again with a new ending and a counter-line, and a bridge whose last G leads back
    // into the first C.
    const std::array<Chord, kMusicBars> chords{C, Am, F, G, C, Am, F, G, Am, F, C,  G,  Am, F, Dm, G,
                                               C, Am, F, G, C, Am, F, G, F,  G, Em, Am, F,  G, C,  G};
    // Beats into the bar at which the bass plays, one pattern per phrase.
    const std::array<std::vector<double>, 4> bassBeats{
        {{0.0, 2.0, 3.5}, {0.0, 1.5, 2.0, 3.0}, {0.0, 2.0, 3.5}, {0.0, 2.0, 2.5, 3.5}}};
    for (int b = 0; b < kMusicBars; ++b) {
        const double start = b * bar;
        const Chord& chord = chords[static_cast<size_t>(b)];
        const int phrase = b / 8;
        for (double midi : chord.notes) {
            for (double detune : {-0.05, 0.05}) {  // two voices a little apart: a slow shimmer
                Note pad = Tone(start, bar + 0.45, midi + detune, 0.05, 0.0, {{1.0, 1.0}, {2.0, 0.15}});
                pad.attack = 0.4;
                pad.release = 0.5;
                mix.Add(pad);
            }
        }
        const std::vector<double>& pattern = bassBeats[static_cast<size_t>(phrase)];
        for (size_t i = 0; i < pattern.size(); ++i) {
            const double at = pattern[i];
            // The bridge's bass climbs an octave on its off-beat.
            const double midi = chord.root + (phrase == 3 && at == 2.5 ? 12.0 : 0.0);
            Note bass = Tone(start + at * beat, 0.55, midi, i + 1 == pattern.size() ? 0.09 : 0.16, 0.25,
                             {{1.0, 1.0}, {2.0, 0.3}});
            bass.attack = 0.008;
            mix.Add(bass);
        }
        for (int eighth = 1; eighth < 8; eighth += 2)
            mix.Noise(start + eighth * beat / 2.0, 0.03, 0.015, static_cast<uint32_t>(b * 8 + eighth));
        if (phrase == 2) {
            // The counter-line: the chord broken in eighths, an octave up and soft.
            for (int eighth = 0; eighth < 8; ++eighth) {
                const double midi = chord.notes[static_cast<size_t>(eighth % 3)] + 12.0;
                Note note =
                    Tone(start + eighth * beat / 2.0, beat / 2.0 + 0.15, midi, 0.025, 0.12, kBellTone);
                note.attack = 0.005;
                mix.Add(note);
            }
        }
    }

    struct Step {
        double at;  // beats into the bar
        double midi;
        double beats;
    };
    const std::array<std::vector<Step>, kMusicBars> tune{{
        // A
        {{0, 76, 1}, {1, 79, 1}, {2, 84, 1.5}, {3.5, 83, 0.5}},
        {{0, 81, 1}, {1, 79, 1}, {2, 76, 2}},
        {{0, 77, 1}, {1, 81, 1}, {2, 84, 1}, {3, 81, 1}},
        {{0, 79, 1.5}, {1.5, 77, 0.5}, {2, 74, 2}},
        {{0, 76, 0.5}, {0.5, 79, 0.5}, {1, 84, 1}, {2, 83, 1}, {3, 79, 1}},
        {{0, 81, 1.5}, {1.5, 84, 0.5}, {2, 81, 1}, {3, 76, 1}},
        {{0, 77, 1}, {1, 76, 1}, {2, 74, 1}, {3, 72, 1}},
        {{0, 74, 2}, {2, 71, 1}, {3, 74, 1}},
        // B
        {{0, 76, 1.5}, {1.5, 74, 0.5}, {2, 72, 2}},
        {{0, 72, 1}, {1, 74, 1}, {2, 77, 1}, {3, 81, 1}},
        {{0, 79, 2}, {2, 76, 1}, {3, 79, 1}},
        {{0, 74, 3}, {3, 71, 1}},
        {{0, 76, 0.5}, {0.5, 77, 0.5}, {1, 79, 1}, {2, 84, 1}, {3, 81, 1}},
        {{0, 81, 1}, {1, 77, 1}, {2, 72, 1.5}, {3.5, 74, 0.5}},
        {{0, 77, 1}, {1, 74, 1}, {2, 69, 1}, {3, 71, 1}},
        {{0, 74, 2}, {2, 79, 1}, {3, 83, 1}},
        // A, with a higher ending
        {{0, 76, 1}, {1, 79, 1}, {2, 84, 1.5}, {3.5, 83, 0.5}},
        {{0, 81, 1}, {1, 79, 1}, {2, 76, 2}},
        {{0, 77, 1}, {1, 81, 1}, {2, 84, 1}, {3, 81, 1}},
        {{0, 79, 1.5}, {1.5, 77, 0.5}, {2, 74, 2}},
        {{0, 84, 1}, {1, 83, 0.5}, {1.5, 81, 0.5}, {2, 79, 2}},
        {{0, 81, 1}, {1, 84, 1}, {2, 88, 1.5}, {3.5, 86, 0.5}},
        {{0, 84, 1}, {1, 81, 1}, {2, 77, 1}, {3, 74, 1}},
        {{0, 79, 2}, {2, 74, 1}, {3, 71, 1}},
        // the bridge
        {{0, 81, 2}, {2, 77, 2}},
        {{0, 79, 2}, {2, 74, 2}},
        {{0, 79, 1}, {1, 76, 1}, {2, 71, 2}},
        {{0, 72, 1}, {1, 76, 1}, {2, 81, 2}},
        {{0, 77, 1}, {1, 81, 1}, {2, 84, 1}, {3, 86, 1}},
        {{0, 83, 2}, {2, 79, 2}},
        {{0, 84, 3}, {3, 79, 1}},
        {{0, 74, 1}, {1, 71, 1}, {2, 74, 2}},
    }};
    for (size_t b = 0; b < tune.size(); ++b) {
        for (const Step& step : tune[b]) {
            Note note = Tone(static_cast<double>(b) * bar + step.at * beat, step.beats * beat + 0.3,
                             step.midi, 0.07, 0.35, kBellTone);
            note.attack = 0.01;
            note.release = 0.1;
            mix.Add(note);
        }
    }
    return mix.Finish(0.6);
}

}  // namespace engine
