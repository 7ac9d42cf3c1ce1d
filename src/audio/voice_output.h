#pragma once
// Where the sound player's voices sound: the platform's audio sources in the game, a recorder in
// tests and tools.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"

namespace ZimbryCards::App {

class IVoiceOutput {
public:
    virtual ~IVoiceOutput() = default;
    // Plays the clip once on voice `voice` at the pitch factor (1 = as recorded).
    virtual void PlayOneShot(int voice, const Platform::ClipRef& clip, float pitch) = 0;
};

// One platform audio source per voice, none playing on creation.
class SourceVoiceOutput final : public IVoiceOutput {
public:
    explicit SourceVoiceOutput(int voices);
    void PlayOneShot(int voice, const Platform::ClipRef& clip, float pitch) override;

private:
    std::vector<Platform::AudioSource> _sources;
};

}  // namespace ZimbryCards::App
