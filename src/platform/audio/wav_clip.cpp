/*
 * Reads WAV bytes through SDL and converts them to the mixer's format, mono 16-bit at AudioRate.
 * LoadRecordedClip finds the resource and names the clip after the last part of its path;
 * DecodeWav does the conversion and reports failures through error.
 */
#include "platform/audio/wav_clip.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {

ClipRef DecodeWav(const std::string& name, const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // The 1 hands rw over to SDL, which closes it on failure as well, so no path here frees it.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &raw, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(raw, SDL_FreeWAV);

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, AudioRate) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL converts in place and may need more room than the source, for example twice as much from
    // 8-bit to 16-bit; len_mult gives that growth.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult) + 16);
    std::memcpy(buffer.data(), wav.get(), length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so without one the source length is used.
    const size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    std::vector<int16_t> samples(outBytes / sizeof(int16_t));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    return AudioClip::FromPcm(name, std::move(samples));
}

ClipRef LoadRecordedClip(const std::string& resourcePath) {
    // A missing file returns null without a warning; only a failed decode is logged.
    auto bytes = Resources::ReadBytes(resourcePath + ".wav");
    if (!bytes) return nullptr;
    std::string error;
    const size_t slash = resourcePath.find_last_of('/');
    const std::string name = slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
    ClipRef clip = DecodeWav(name, *bytes, error);
    if (!clip) Log::Warning("Son illisible " + resourcePath + " : " + error);
    return clip;
}

}  // namespace ZimbryCards::Platform
