/*
 * Turns float samples into the stored 16-bit form and back; Create ends in FromPcm, which freezes
 * the result as shared const data that voices can hold without copying.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

int16_t AudioClip::Quantise(float x) {
    if (!(x == x)) return 0;  // NaN
    // The clamp keeps the rounded product within ±32767, so the cast cannot overflow: 2.0 gives
    // 32767, -0.5 gives -16384.
    return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * Scale));
}

std::vector<float> AudioClip::Floats() const {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = Sample(i);
    return out;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, const std::vector<float>& samples, int rate) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), Quantise);
    return FromPcm(std::move(name), std::move(pcm), rate);
}

std::shared_ptr<const AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples, int rate) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(samples), rate});
}

}  // namespace ZimbryCards::Platform
