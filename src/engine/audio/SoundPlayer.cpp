/*
 * Decides which cues and music changes reach the backend: Play drops a cue while effects are off,
 * while paused, or too soon after the same cue, and hands the others to Emit. Played counts what
 * passed these checks, heard or not.
 */
#include "engine/audio/SoundPlayer.h"

#include <numeric>

namespace engine {

void SoundPlayer::Play(SoundCue cue) {
    if (!_effectsOn || _paused) return;
    const size_t index = Index(cue);
    // A hair under the gap still counts as the gap: frame times are sums of rounded steps.
    if (_everPlayed[index] && _now - _lastPlayed[index] < RepeatGap(cue) - 1e-6) return;
    // Refused repeats do not move the mark: after a Bell at 2.00, one at 2.10 is dropped and one
    // at 2.15 plays.
    _everPlayed[index] = true;
    _lastPlayed[index] = _now;
    ++_played[index];
    Emit(cue);
}

void SoundPlayer::SetMusicOn(bool on) {
    if (on == _musicOn) return;
    _musicOn = on;
    OnMusicChanged();
}

void SoundPlayer::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    OnMusicChanged();
}

void SoundPlayer::NextFrame(double seconds) {
    // The clock's reading itself, not the step since the last frame.
    _now = seconds;
    OnFrame();
}

int SoundPlayer::Played() const {
    return std::accumulate(_played.begin(), _played.end(), 0);
}

double SoundPlayer::RepeatGap(SoundCue cue) {
    switch (cue) {
        case SoundCue::Tap:
            return 0.05;
        case SoundCue::Coin:
            return 0.08;
        case SoundCue::Spend:
            return 0.09;
        case SoundCue::Success:
            return 0.2;
        case SoundCue::Fanfare:
            return 0.5;
        case SoundCue::Bell:
            return 0.15;
        case SoundCue::Sparkle:
            return 0.2;
    }
    return 0.0;
}

}  // namespace engine
