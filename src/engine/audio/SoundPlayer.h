#pragma once

#include <array>

#include "engine/audio/SoundCue.h"

namespace engine {

// Where the game's sounds go. The game asks for cues and switches effects and music on or off;
// what a player does with them is its own: the null one plays nothing (headless runs, tests), the
// OpenAL one plays them on the device. The engine holds one (GetSound) and tells it each frame's
// time, so the same cue asked for in a quick run (a pile paid note by note) plays as one ticking
// instead of a roar.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Plays the effect, unless effects are off or the cue began less than its repeat gap ago.
    void Play(SoundCue cue);
    // Effects are on until switched off.
    void SetEffectsOn(bool on) { _effectsOn = on; }
    bool EffectsOn() const { return _effectsOn; }
    // The music loop plays while switched on; it starts off until the game says.
    void SetMusicOn(bool on);
    bool MusicOn() const { return _musicOn; }
    // While paused (a hidden page) nothing sounds and effects are dropped; the switches stay.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    // Whether the music should be heard now: switched on and not paused.
    bool MusicAudible() const { return _musicOn && !_paused; }

    // The engine's unscaled time at the start of a frame, in seconds.
    void NextFrame(double seconds);

    // Opens the device and makes the sounds, once; hosts call it after their first drawn frame so
    // the first picture does not wait for the audio. The null player has nothing to open.
    virtual void Start() {}
    // Whether sound reaches a device: false headless, and where no device could be opened.
    virtual bool HasDevice() const { return false; }

    // Effects played (not skipped) since the start, in all and of one cue.
    int Played() const;
    int Played(SoundCue cue) const { return _played[Index(cue)]; }

    // Seconds within which a second request of the same cue is dropped.
    static double RepeatGap(SoundCue cue);

protected:
    virtual void Emit(SoundCue cue) = 0;
    // The music switch or the pause changed: start or stop the loop as MusicAudible says.
    virtual void OnMusicChanged() = 0;
    // After the frame's time is set: a player may finish work it started on another thread.
    virtual void OnFrame() {}

private:
    static size_t Index(SoundCue cue) { return static_cast<size_t>(cue); }

    bool _effectsOn = true;
    bool _musicOn = false;
    bool _paused = false;
    double _now = 0.0;
    std::array<double, kSoundCues.size()> _lastPlayed{};
    std::array<bool, kSoundCues.size()> _everPlayed{};
    std::array<int, kSoundCues.size()> _played{};
};

// Plays nothing and opens nothing; it still counts what it was asked to play.
class NullSoundPlayer final : public SoundPlayer {
protected:
    void Emit(SoundCue) override {}
    void OnMusicChanged() override {}
};

}  // namespace engine
