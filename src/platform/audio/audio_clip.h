#pragma once
// A sound held in memory: mono float samples, 44100 per second unless said otherwise.
#include <memory>
#include <string>
#include <vector>

namespace ZimbryCards::Platform {

inline constexpr int AudioRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<float> samples;
    int rate = AudioRate;

    double DurationSeconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }

    // Clips are shared with the voices that play them, which may outlive the caller's copy.
    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                   int rate = AudioRate);
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace ZimbryCards::Platform
