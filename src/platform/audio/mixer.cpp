/*
 * Plays clips on indexed voices and sums them into one mono signal. Play only records the clip and
 * its step; Mix then advances each playing voice from its saved position, so a sound continues
 * seamlessly from one output block to the next. A voice counts as playing as long as it holds a
 * clip.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

Mixer::Mixer(int voiceCount, int outputRate) : voices_(static_cast<size_t>(std::max(voiceCount, 0))), outputRate_(outputRate) {}

int Mixer::AddVoice() {
    if (!released_.empty()) {
        const int voice = released_.back();
        released_.pop_back();
        return voice;
    }
    voices_.emplace_back();
    return VoiceCount() - 1;
}

void Mixer::ReleaseVoice(int voice) {
    if (voice < 0 || voice >= VoiceCount()) return;
    // A repeated release is ignored; listing an index twice would let AddVoice hand the same voice
    // to two sources.
    if (std::find(released_.begin(), released_.end(), voice) != released_.end()) return;
    Stop(voice);
    released_.push_back(voice);
}

void Mixer::Play(int voice, ClipRef clip, float pitch) {
    if (voice < 0 || voice >= VoiceCount()) return;
    Voice& v = voices_[static_cast<size_t>(voice)];
    // Cleared before the checks, so a refused clip or pitch also stops the previous sound. The
    // negated comparison below rejects a NaN pitch too.
    v = Voice{};
    if (!clip || clip->samples.empty() || !(pitch > 0) || !std::isfinite(pitch) || clip->rate <= 0) return;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz output advances 0.5 clip samples per frame; at
    // pitch 2 it advances 1.
    v.step = static_cast<double>(pitch) * clip->rate / outputRate_;
    v.clip = std::move(clip);
}

void Mixer::Stop(int voice) {
    if (voice >= 0 && voice < VoiceCount()) voices_[static_cast<size_t>(voice)] = Voice{};
}

void Mixer::StopAll() {
    for (Voice& v : voices_) v = Voice{};
}

bool Mixer::IsPlaying(int voice) const {
    return voice >= 0 && voice < VoiceCount() && voices_[static_cast<size_t>(voice)].clip != nullptr;
}

void Mixer::Mix(float* out, size_t frames, int channels) {
    if (channels <= 0) return;
    const size_t total = frames * static_cast<size_t>(channels);
    if (paused_) {
        std::fill(out, out + total, 0.0f);
        return;
    }
    scratch_.assign(frames, 0.0f);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const std::vector<int16_t>& x = v.clip->samples;
        const size_t n = x.size();
        double pos = v.position;
        for (size_t f = 0; f < frames; ++f) {
            const size_t i = static_cast<size_t>(pos);
            if (i >= n) break;
            // Linear interpolation; past the last sample the clip fades to silence.
            const float a = static_cast<float>(x[i]) / AudioClip::Scale;
            const float b = i + 1 < n ? static_cast<float>(x[i + 1]) / AudioClip::Scale : 0.0f;
            const float t = static_cast<float>(pos - static_cast<double>(i));
            scratch_[f] += a + (b - a) * t;
            pos += v.step;
        }
        v.position = pos;
        // Dropping the clip here ends playback and gives up the voice's share of its samples.
        if (static_cast<size_t>(pos) >= n) v = Voice{};
    }
    for (size_t f = 0; f < frames; ++f) {
        // Clamped only after summing: two voices at 0.7 add up to 1.4 and come out as 1.0.
        const float s = std::clamp(scratch_[f], -1.0f, 1.0f);
        for (int c = 0; c < channels; ++c) out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = s;
    }
}

}  // namespace ZimbryCards::Platform
