#pragma once

#include <array>
#include <string_view>

namespace engine {

// The short effects the engine can play. The names say what they sound like, not what a game
// uses them for: the game picks the cue for each of its happenings.
enum class SoundCue {
    Tap,      // a soft click: a button pressed
    Coin,     // two bright notes: money coming in
    Spend,    // a short falling tick: money going out
    Success,  // a rising arpeggio: something finished
    Fanfare,  // a held major chord after a run up: a big moment
    Bell,     // a desk bell's ring
    Sparkle,  // a quick glitter running up: something made clean or new
};

inline constexpr std::array kSoundCues{SoundCue::Tap,     SoundCue::Coin, SoundCue::Spend,  SoundCue::Success,
                                       SoundCue::Fanfare, SoundCue::Bell, SoundCue::Sparkle};

inline std::string_view SoundCueName(SoundCue cue) {
    switch (cue) {
        case SoundCue::Tap:
            return "Tap";
        case SoundCue::Coin:
            return "Coin";
        case SoundCue::Spend:
            return "Spend";
        case SoundCue::Success:
            return "Success";
        case SoundCue::Fanfare:
            return "Fanfare";
        case SoundCue::Bell:
            return "Bell";
        case SoundCue::Sparkle:
            return "Sparkle";
    }
    return "?";
}

}  // namespace engine
