#pragma once
// The application's audio output: one mixer fed to the SDL audio device. Without a device
// (none available, or never opened) plays are still accepted and simply go unheard.
#include <utility>

#include "platform/audio/audio_clip.h"

namespace ZimbryCards::Platform {

class Mixer;

class AudioSystem {
public:
    // Opens the default device at 44100 Hz; false (logged as a warning) when there is none.
    static bool Open();
    // Closes the device and silences every voice; sources keep theirs.
    static void Close();
    static bool HasDevice();

    // A new voice of the shared mixer, and its return when its source goes.
    static int AddVoice();
    static void ReleaseVoice(int voice);
    static void Play(int voice, ClipRef clip, float pitch);
    static void Stop(int voice);
    static bool IsPlaying(int voice);

    // The global pause of all output: every voice freezes in place and continues on resume.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Runs f on the mixer with the device locked (for tests and tools that pull samples).
    template <typename F>
    static void WithMixer(F&& f) {
        Lock lock;
        f(SharedMixer());
    }

private:
    struct Lock {
        Lock();
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
    };
    static Mixer& SharedMixer();
};

// One source of sound on an object: a voice of the shared mixer with its pitch. Its sound stops
// with it and the voice goes back to the mixer, so sources made again and again reuse voices.
class AudioSource {
public:
    AudioSource() : voice_(AudioSystem::AddVoice()) {}
    ~AudioSource() { AudioSystem::ReleaseVoice(voice_); }
    AudioSource(AudioSource&& other) noexcept : pitch(other.pitch), voice_(std::exchange(other.voice_, -1)) {}
    AudioSource& operator=(AudioSource&& other) noexcept {
        if (this != &other) {
            AudioSystem::ReleaseVoice(voice_);
            pitch = other.pitch;
            voice_ = std::exchange(other.voice_, -1);
        }
        return *this;
    }

    float pitch = 1.0f;
    // Plays the clip once at the current pitch.
    void PlayOneShot(ClipRef clip) { AudioSystem::Play(voice_, std::move(clip), pitch); }
    void Stop() { AudioSystem::Stop(voice_); }
    bool IsPlaying() const { return AudioSystem::IsPlaying(voice_); }
    int Voice() const { return voice_; }

private:
    int voice_;
};

// The listener the output is heard through. The desktop output needs nothing of it; the flag
// keeps the "create one when none exists" step meaningful and testable.
class AudioListener {
public:
    static bool Exists();
    // Creates the listener when none exists; true when this call created it.
    static bool EnsureExists();
    static void Reset();
};

}  // namespace ZimbryCards::Platform
