#pragma once
// The software mixer: voices playing clips once at a per-play pitch, summed into the output.
// Pure code with no device, so tests and benchmarks drive it directly; not thread-safe by
// itself (AudioSystem locks around it).
#include <cstddef>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace ZimbryCards::Platform {

class Mixer {
public:
    explicit Mixer(int voiceCount = 8, int outputRate = AudioRate);

    int VoiceCount() const { return static_cast<int>(voices_.size()); }
    // Adds a voice (or takes back a released one) and returns its index.
    int AddVoice();
    // Silences the voice and lets AddVoice hand it out again.
    void ReleaseVoice(int voice);

    // Plays the clip once on the voice from its start, replacing what the voice was playing.
    // Pitch scales the playback rate (2 = an octave up and half as long); a pitch that is not
    // positive, or a null or empty clip, leaves the voice silent.
    void Play(int voice, ClipRef clip, float pitch = 1.0f);
    void Stop(int voice);
    void StopAll();
    bool IsPlaying(int voice) const;

    // While paused every voice holds its place and the output is silence; plays issued meanwhile
    // start when the pause ends.
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    // Fills frames × channels interleaved samples; every channel gets the same mono mix,
    // clamped to [-1, 1].
    void Mix(float* out, size_t frames, int channels);

    int OutputRate() const { return outputRate_; }

private:
    struct Voice {
        ClipRef clip;
        double position = 0;  // in clip samples
        double step = 0;      // clip samples per output frame
    };

    std::vector<Voice> voices_;
    std::vector<int> released_;
    std::vector<float> scratch_;
    int outputRate_;
    bool paused_ = false;
};

}  // namespace ZimbryCards::Platform
