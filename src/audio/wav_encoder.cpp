/*
 * Builds a mono WAV file in memory: a 44-byte header, then the samples, with each number written
 * low byte first whatever the machine's own byte order.
 */
#include "audio/wav_encoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ZimbryCards::App {

namespace {

// Writes the lowest `bytes` bytes of the value: 36 over four bytes gives 24 00 00 00 in hex.
void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeWav(std::span<const float> samples, int rate, WavSampleFormat format) {
    const bool isFloat = format == WavSampleFormat::Float32;
    const std::uint32_t bytesPerSample = isFloat ? 4 : 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    const auto sampleRate = static_cast<std::uint32_t>(rate);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, isFloat ? 3 : 1, 2);  // IEEE float or integer PCM
    PutLe(out, 1, 2);                // one channel
    PutLe(out, sampleRate, 4);
    PutLe(out, sampleRate * bytesPerSample, 4);
    PutLe(out, bytesPerSample, 2);
    PutLe(out, bytesPerSample * 8, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (const float x : samples) {
        if (isFloat) {
            PutLe(out, std::bit_cast<std::uint32_t>(x), 4);
        } else {
            // Clamping comes first so the rounded value fits 16 bits; -1 becomes -32767, and
            // -32768 is never written.
            const auto level = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
            PutLe(out, static_cast<std::uint16_t>(level), 2);
        }
    }
    return out;
}

}  // namespace ZimbryCards::App
