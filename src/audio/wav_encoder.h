#pragma once
// Mono WAV files of synthesised sounds, for listening to and measuring them outside the game.
#include <span>
#include <string>

namespace ZimbryCards::App {

enum class WavSampleFormat {
    Pcm16,    // 16-bit integers, what every player reads
    Float32,  // the samples exactly as synthesised
};

// The bytes of a one-channel WAV file; 16-bit samples are clamped to [-1, 1] and rounded.
std::string EncodeWav(std::span<const float> samples, int rate, WavSampleFormat format);

}  // namespace ZimbryCards::App
