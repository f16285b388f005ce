/*
 * Opens an OpenAL device, fills buffers with synthesised sounds and plays the cues and the music
 * loop from them. Start opens the device on the calling thread and hands the rest to Fill, which
 * leaves its result in _audio and _outcome and sets _opened last. OnFrame waits for that flag,
 * then Settle joins the thread, logs the outcome and lets Emit and ApplyMusic use _audio.
 */
#include "engine/audio/OpenAlSoundPlayer.h"

#include <AL/al.h>
#include <AL/alc.h>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

std::atomic<int> devicesOpened{0};

#ifndef __EMSCRIPTEN__
// Sends what is written to stderr to /dev/null while it lives.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed before the switch, so text already buffered still reaches the real stderr.
        std::fflush(stderr);
        _saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (_saved < 0) return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int _saved = -1;
};
#else
// The browser's console is the page's.
class QuietStderr {
public:
    QuietStderr() {}
    ~QuietStderr() {}
};
#endif

constexpr int kEffectVoices = 8;      // effects that may sound at once; the oldest gives way
constexpr float kEffectsGain = 0.7f;  // of full scale
constexpr float kMusicGain = 0.3f;    // quiet under the effects

// The size is in bytes: 1000 mono samples make 2000. OpenAL copies the data, so pcm may go once
// this returns.
ALuint Upload(const Pcm& pcm) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
    return buffer;
}

}  // namespace

struct OpenAlSoundPlayer::Audio {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::array<ALuint, kSoundCues.size()> cues{};
    ALuint music = 0;
    std::array<ALuint, kEffectVoices> voices{};
    ALuint musicVoice = 0;
    size_t nextVoice = 0;

    // Undoes Fill in reverse, from whatever point it reached: sources before the buffers they
    // hold, the context before its device. music and musicVoice are made after the cues and the
    // voices, so a nonzero one stands for its whole group.
    ~Audio() {
        if (musicVoice != 0) {
            alSourceStopv(static_cast<ALsizei>(voices.size()), voices.data());
            alSourceStop(musicVoice);
            alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
            alDeleteSources(1, &musicVoice);
        }
        if (music != 0) {
            alDeleteBuffers(static_cast<ALsizei>(cues.size()), cues.data());
            alDeleteBuffers(1, &music);
        }
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) alcCloseDevice(device);
    }
};

OpenAlSoundPlayer::OpenAlSoundPlayer(std::string deviceName) : _deviceName(std::move(deviceName)) {}

OpenAlSoundPlayer::~OpenAlSoundPlayer() {
    // Fill writes to this object's members, so it must end before they are destroyed; a
    // std::thread destroyed while joinable ends the program.
    if (_opening.joinable()) _opening.join();
    _audio.reset();
}

int OpenAlSoundPlayer::DevicesOpened() {
    return devicesOpened.load();
}

void OpenAlSoundPlayer::Start() {
    // A second Start does nothing, even if the first found no device.
    if (_started) return;
    _started = true;
    const auto began = std::chrono::steady_clock::now();
    auto audio = std::make_unique<Audio>();
    {
        // The sound libraries report each backend they try and fail on stderr; the game says in
        // one line of its own what came of it.
        QuietStderr quiet;
        audio->device = alcOpenDevice(_deviceName.empty() ? nullptr : _deviceName.c_str());
    }
    if (audio->device == nullptr) {
        _outcome = "No audio device" + (_deviceName.empty() ? std::string() : " \"" + _deviceName + "\"") +
                   ": the game plays on without sound";
        // No thread was started; the next OnFrame settles this and logs the line.
        _opened = true;
        return;
    }
    ++devicesOpened;
#ifdef __EMSCRIPTEN__
    Fill(std::move(audio), began);
#else
    _opening =
        std::thread([this, began, audio = std::move(audio)]() mutable { Fill(std::move(audio), began); });
#endif
}

void OpenAlSoundPlayer::Fill(std::unique_ptr<Audio> audio, std::chrono::steady_clock::time_point began) {
    audio->context = alcCreateContext(audio->device, nullptr);
    // An early return destroys audio, which closes the device again; _audio stays null, and Settle
    // reads that as no sound.
    if (audio->context == nullptr || alcMakeContextCurrent(audio->context) != ALC_TRUE) {
        _outcome = "The audio device would not take a context: the game plays on without sound";
        _opened = true;
        return;
    }
    // The enum values run from 0 to 6, so each cue is its own index; Emit looks it up the same
    // way.
    for (SoundCue cue : kSoundCues) audio->cues[static_cast<size_t>(cue)] = Upload(SynthesizeCue(cue));
    audio->music = Upload(SynthesizeMusicLoop());
    alGenSources(static_cast<ALsizei>(audio->voices.size()), audio->voices.data());
    for (ALuint voice : audio->voices) alSourcef(voice, AL_GAIN, kEffectsGain);
    alGenSources(1, &audio->musicVoice);
    alSourcei(audio->musicVoice, AL_BUFFER, static_cast<ALint>(audio->music));
    alSourcei(audio->musicVoice, AL_LOOPING, AL_TRUE);
    alSourcef(audio->musicVoice, AL_GAIN, kMusicGain);
    // OpenAL keeps the first error until it is read, so one check covers the uploads and sources
    // above.
    if (const ALenum error = alGetError(); error != AL_NO_ERROR) {
        _outcome = "The audio device refused the sounds (OpenAL error " + std::to_string(error) +
                   "): the game plays on without sound";
        _opened = true;
        return;
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    const ALCchar* name = alcGetString(audio->device, ALC_DEVICE_SPECIFIER);
    _outcome = "Sound on \"" + std::string(name != nullptr ? name : "?") + "\", ready in " +
               std::to_string(took.count()) + " ms";
    _audio = std::move(audio);
    _opened = true;
}

void OpenAlSoundPlayer::OnFrame() {
    if (_started && !_settled && _opened) Settle();
}

void OpenAlSoundPlayer::Settle() {
    // The thread has set _opened but may still be returning; after the join _audio and _outcome
    // belong to this thread alone.
    if (_opening.joinable()) _opening.join();
    _settled = true;
    _ready = _audio != nullptr;
    LogSink::Instance().Info(_outcome);
    if (_ready) ApplyMusic();
}

void OpenAlSoundPlayer::Emit(SoundCue cue) {
    if (!_ready) return;
    // Voices are taken in turn: the ninth effect reuses voice 0, which must stop first because a
    // playing source won't take another buffer.
    const ALuint voice = _audio->voices[_audio->nextVoice];
    _audio->nextVoice = (_audio->nextVoice + 1) % _audio->voices.size();
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(_audio->cues[static_cast<size_t>(cue)]));
    alSourcePlay(voice);
}

void OpenAlSoundPlayer::OnMusicChanged() {
    if (_ready) ApplyMusic();
}

void OpenAlSoundPlayer::ApplyMusic() {
    ALint state = 0;
    alGetSourcei(_audio->musicVoice, AL_SOURCE_STATE, &state);
    // Playing a source that already plays would restart it, so the state is checked first and the
    // loop runs on.
    if (MusicAudible() && state != AL_PLAYING) {
        alSourcePlay(_audio->musicVoice);
    } else if (!MusicAudible() && state == AL_PLAYING) {
        // Paused, so switching it on again goes on where it stopped.
        alSourcePause(_audio->musicVoice);
    }
}

}  // namespace engine
