#pragma once
// A sound held in memory: mono 16-bit samples, 44100 per second unless said otherwise. Sixteen
// bits are what the output device gets anyway, at half the memory of floats.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZimbryCards::Platform {

inline constexpr int AudioRate = 44100;

struct AudioClip {
    // Full scale: a sample of 1.0 is stored as this.
    static constexpr float Scale = 32767.0f;

    std::string name;
    std::vector<int16_t> samples;
    int rate = AudioRate;

    double DurationSeconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
    float Sample(size_t i) const { return static_cast<float>(samples[i]) / Scale; }
    // Every sample as a float in [-1, 1].
    std::vector<float> Floats() const;

    // The nearest 16-bit sample; values beyond [-1, 1] are clamped.
    static int16_t Quantise(float x);
    // Clips are shared with the voices that play them, which may outlive the caller's copy.
    static std::shared_ptr<const AudioClip> Create(std::string name, const std::vector<float>& samples,
                                                   int rate = AudioRate);
    static std::shared_ptr<const AudioClip> FromPcm(std::string name, std::vector<int16_t> samples,
                                                    int rate = AudioRate);
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace ZimbryCards::Platform
