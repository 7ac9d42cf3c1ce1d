#pragma once
// Recorded clips from the read-only resources, converted to mono float at 44100 Hz.
#include <string>

#include "platform/audio/audio_clip.h"

namespace ZimbryCards::Platform {

// The WAV file at resourcePath + ".wav" (for example "Sons/paquet-ouvert"); null when there is
// none. A file that exists but cannot be decoded is logged at warning level and gives null.
ClipRef LoadRecordedClip(const std::string& resourcePath);

// Decodes WAV bytes; null (with the reason in error) on failure.
ClipRef DecodeWav(const std::string& name, const std::string& bytes, std::string& error);

}  // namespace ZimbryCards::Platform
