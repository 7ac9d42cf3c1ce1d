/*
 * Gives each voice its own audio source and sets the pitch before starting the clip.
 */
#include "audio/voice_output.h"

namespace ZimbryCards::App {

SourceVoiceOutput::SourceVoiceOutput(int voices) : _sources(static_cast<std::size_t>(voices)) {}

void SourceVoiceOutput::PlayOneShot(int voice, const Platform::ClipRef& clip, float pitch) {
    // A negative voice becomes a huge index, so `at` throws for it too.
    Platform::AudioSource& source = _sources.at(static_cast<std::size_t>(voice));
    source.pitch = pitch;
    source.PlayOneShot(clip);
}

}  // namespace ZimbryCards::App
