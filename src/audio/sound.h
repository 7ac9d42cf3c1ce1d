#pragma once
// A synthesised sound: mono single-precision samples at 44100 per second.
#include <cstdint>
#include <vector>

namespace ZimbryCards::App {

using Sound = std::vector<float>;

inline constexpr int SoundRate = 44100;

// Samples in a duration: the product in single precision, truncated toward zero.
inline int SampleCount(float seconds) { return static_cast<int>(seconds * static_cast<float>(SoundRate)); }

}  // namespace ZimbryCards::App
