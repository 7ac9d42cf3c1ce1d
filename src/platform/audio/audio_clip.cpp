#include "platform/audio/audio_clip.h"

namespace ZimbryCards::Platform {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int rate) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(samples), rate});
}

}  // namespace ZimbryCards::Platform
