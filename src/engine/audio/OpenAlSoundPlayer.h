#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/SoundPlayer.h"

namespace engine {

// Plays the cues and the music loop through OpenAL. Nothing is opened until Start: then the
// device is opened, and every sound is synthesised into its buffer on a thread of its own where
// there are threads (in the browser at once); the sounds play from the frame after it is done.
// What is asked for before then is dropped, except the music switch, which is applied when ready.
// Without a device it says so in one log line and plays on silently.
class OpenAlSoundPlayer final : public SoundPlayer {
public:
    // `deviceName`: an OpenAL output device by name; empty is the system's default.
    explicit OpenAlSoundPlayer(std::string deviceName = {});
    ~OpenAlSoundPlayer() override;
    OpenAlSoundPlayer(const OpenAlSoundPlayer&) = delete;
    OpenAlSoundPlayer& operator=(const OpenAlSoundPlayer&) = delete;

    void Start() override;
    bool HasDevice() const override { return _ready; }
    // Whether Start ran and its work is done, with or without a device.
    bool Settled() const { return _settled; }

    // Devices this process has opened, by every player: headless runs must leave it at 0.
    static int DevicesOpened();

protected:
    void Emit(SoundCue cue) override;
    void OnMusicChanged() override;
    void OnFrame() override;

private:
    struct Audio;
    // Makes the context and fills the buffers of an open device, on the opening thread; leaves
    // _audio empty when it cannot. Either way the line to log is left in _outcome.
    void Fill(std::unique_ptr<Audio> audio, std::chrono::steady_clock::time_point began);
    void Settle();
    void ApplyMusic();

    std::string _deviceName;
    std::unique_ptr<Audio> _audio;
    std::string _outcome;  // written by the opening work, logged on the main thread
    std::thread _opening;
    std::atomic<bool> _opened{false};
    bool _started = false;
    bool _settled = false;
    bool _ready = false;
};

}  // namespace engine
