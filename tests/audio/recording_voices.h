#pragma once
// A voice output that records every play instead of sounding it.
#include <memory>
#include <string>
#include <vector>

#include "audio/voice_output.h"
#include "cards/subtractive_random.h"

namespace ZimbryCards::App::Testing {

struct VoicePlay {
    int voice;
    std::string clip;
    float pitch;
};

class RecordingVoices final : public IVoiceOutput {
public:
    explicit RecordingVoices(std::vector<VoicePlay>& plays) : _plays(plays) {}
    void PlayOneShot(int voice, const Platform::ClipRef& clip, float pitch) override {
        _plays.push_back({voice, clip ? clip->name : std::string(), pitch});
    }

private:
    std::vector<VoicePlay>& _plays;
};

// A generator seeded like the sound player's and advanced past `draws` draws.
inline SubtractiveRandom GeneratorAfter(long draws) {
    SubtractiveRandom random(7);
    for (long i = 0; i < draws; ++i) random.NextDouble();
    return random;
}

// The next pitch variation the player would draw from a generator in that state.
inline float NextVariation(SubtractiveRandom& random) {
    return (static_cast<float>(random.NextDouble()) - 0.5f) * 0.06f + 1.0f;
}

}  // namespace ZimbryCards::App::Testing
