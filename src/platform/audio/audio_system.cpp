/*
 * Feeds one process-wide mixer to an SDL playback device. SDL runs Callback on its own audio
 * thread with the device lock held, so the voice and pause calls take the same lock before
 * touching the mixer. With no device open the lock does nothing, as no callback can be running
 * then, and the calls still update the mixer.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {
namespace {

struct State {
    // Starts with no voices; AddVoice grows the mixer as sources ask for them.
    Mixer mixer{0};
    SDL_AudioDeviceID device = 0;
    int channels = 2;
    bool listener = false;
};

State& S() {
    static State s;
    return s;
}

void Callback(void*, Uint8* stream, int len) {
    const int channels = S().channels;
    // SDL gives the length in bytes: 8192 bytes of two-channel float are 1024 frames.
    const size_t frames = static_cast<size_t>(len) / sizeof(float) / static_cast<size_t>(channels);
    S().mixer.Mix(reinterpret_cast<float*>(stream), frames, channels);
}

}  // namespace

AudioSystem::Lock::Lock() {
    if (S().device) SDL_LockAudioDevice(S().device);
}

AudioSystem::Lock::~Lock() {
    if (S().device) SDL_UnlockAudioDevice(S().device);
}

Mixer& AudioSystem::SharedMixer() { return S().mixer; }

bool AudioSystem::Open() {
    if (S().device) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Pas de sortie audio : ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Warning(std::string("Pas de sortie audio : ") + SDL_GetError());
        return false;
    }
    // A newly opened device is paused, so the callback cannot run before the channel count and the
    // device id are stored; the unpause has to stay last.
    S().channels = have.channels;
    S().device = id;
    SDL_PauseAudioDevice(id, 0);
    return true;
}

void AudioSystem::Close() {
    if (S().device) {
        // Closing ends the callback, which is why StopAll can then change the voices without a
        // lock. The voice indices stay valid for a later Open.
        SDL_CloseAudioDevice(S().device);
        S().device = 0;
    }
    S().mixer.StopAll();
}

bool AudioSystem::HasDevice() { return S().device != 0; }

int AudioSystem::AddVoice() {
    Lock lock;
    return S().mixer.AddVoice();
}

void AudioSystem::ReleaseVoice(int voice) {
    Lock lock;
    S().mixer.ReleaseVoice(voice);
}

void AudioSystem::Play(int voice, ClipRef clip, float pitch) {
    Lock lock;
    S().mixer.Play(voice, std::move(clip), pitch);
}

void AudioSystem::Stop(int voice) {
    Lock lock;
    S().mixer.Stop(voice);
}

bool AudioSystem::IsPlaying(int voice) {
    Lock lock;
    return S().mixer.IsPlaying(voice);
}

void AudioSystem::SetPaused(bool paused) {
    Lock lock;
    S().mixer.SetPaused(paused);
}

bool AudioSystem::IsPaused() {
    Lock lock;
    return S().mixer.IsPaused();
}

bool AudioListener::Exists() { return S().listener; }

bool AudioListener::EnsureExists() {
    if (S().listener) return false;
    S().listener = true;
    return true;
}

void AudioListener::Reset() { S().listener = false; }

}  // namespace ZimbryCards::Platform
