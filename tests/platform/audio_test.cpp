#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/audio/wav_clip.h"

namespace ZimbryCards::Platform {
namespace {

std::vector<float> MixMono(Mixer& mixer, size_t frames) {
    std::vector<float> out(frames, 99.0f);
    mixer.Mix(out.data(), frames, 1);
    return out;
}

// Clips keep 16 bits: a mix is exact to a few steps of 1 / 32767.
void ExpectSamples(const std::vector<float>& got, const std::vector<float>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << "frame " << i;
}

TEST(MixerTest, TwoPitchedVoicesAreResampledAndSummed) {
    Mixer mixer(2);
    // A ramp at half speed is interpolated between its samples; a constant at double speed is
    // over in half its length.
    mixer.Play(0, AudioClip::Create("rampe", {0.0f, 0.2f, 0.4f, 0.6f}), 0.5f);
    mixer.Play(1, AudioClip::Create("plat", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}), 2.0f);
    ExpectSamples(MixMono(mixer, 10), {0.25f, 0.35f, 0.45f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0, 0});
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(MixerTest, PauseFreezesEveryVoiceInPlace) {
    Mixer mixer(2);
    mixer.Play(0, AudioClip::Create("a", {0.1f, 0.2f, 0.3f, 0.4f}));
    ExpectSamples(MixMono(mixer, 2), {0.1f, 0.2f});
    mixer.SetPaused(true);
    mixer.Play(1, AudioClip::Create("b", {0.5f, 0.5f}));  // issued during the pause
    ExpectSamples(MixMono(mixer, 3), {0, 0, 0});
    EXPECT_TRUE(mixer.IsPlaying(0));
    mixer.SetPaused(false);
    ExpectSamples(MixMono(mixer, 4), {0.8f, 0.9f, 0, 0});
}

TEST(MixerTest, VoiceRulesAndOutputShape) {
    Mixer mixer(2);
    const ClipRef loud = AudioClip::Create("fort", {0.9f, -0.9f, 0.9f});
    mixer.Play(0, loud);
    mixer.Play(1, loud);
    // Stereo gets the same clamped mono sum on both channels.
    std::vector<float> stereo(6);
    mixer.Mix(stereo.data(), 3, 2);
    EXPECT_EQ(stereo, (std::vector<float>{1, 1, -1, -1, 1, 1}));

    // A new play on a voice restarts it with the new clip.
    mixer.Play(0, AudioClip::Create("x", {0.1f, 0.1f, 0.1f}));
    mixer.Play(0, AudioClip::Create("y", {0.3f}));
    ExpectSamples(MixMono(mixer, 2), {0.3f, 0});

    // Nothing to play, or a pitch that is not positive, leaves the voice silent.
    const float badPitches[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()};
    for (float pitch : badPitches) {
        mixer.Play(0, loud, pitch);
        EXPECT_FALSE(mixer.IsPlaying(0)) << pitch;
    }
    mixer.Play(0, nullptr);
    mixer.Play(1, AudioClip::Create("vide", {}));
    mixer.Play(7, loud);  // no such voice
    ExpectSamples(MixMono(mixer, 2), {0, 0});

    // The clip stays alive while a voice plays it, even when the caller lets go.
    {
        ClipRef temp = AudioClip::Create("t", {0.2f, 0.2f});
        mixer.Play(1, temp);
    }
    ExpectSamples(MixMono(mixer, 2), {0.2f, 0.2f});
}

// A minimal PCM WAV in memory.
std::string MakeWav(int rate, int channels, const std::vector<int16_t>& frames) {
    auto u32 = [](std::string& s, uint32_t v) { for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto u16 = [](std::string& s, uint16_t v) { s += static_cast<char>(v & 0xff); s += static_cast<char>(v >> 8); };
    const uint32_t dataBytes = static_cast<uint32_t>(frames.size() * 2);
    std::string w = "RIFF";
    u32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);
    u16(w, static_cast<uint16_t>(channels));
    u32(w, static_cast<uint32_t>(rate));
    u32(w, static_cast<uint32_t>(rate * channels * 2));
    u16(w, static_cast<uint16_t>(channels * 2));
    u16(w, 16);
    w += "data";
    u32(w, dataBytes);
    for (int16_t s : frames) u16(w, static_cast<uint16_t>(s));
    return w;
}

TEST(WavTest, StereoAt22050BecomesMonoAt44100) {
    std::vector<int16_t> data;
    for (int i = 0; i < 2205; ++i) {  // 0.1 s, left and right at the same level
        data.push_back(16384);
        data.push_back(16384);
    }
    std::string error;
    const ClipRef clip = DecodeWav("essai", MakeWav(22050, 2, data), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->rate, AudioRate);
    EXPECT_NEAR(clip->DurationSeconds(), 0.1, 0.002);
    EXPECT_NEAR(clip->Sample(clip->samples.size() / 2), 0.5f, 0.01f);

    EXPECT_EQ(DecodeWav("x", "pas un wav", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(LoadRecordedClip("Sons/inexistant"), nullptr);
}

TEST(AudioSystemTest, SourcesOwnVoicesAndTheListenerIsCreatedOnce) {
    AudioListener::Reset();
    EXPECT_FALSE(AudioListener::Exists());
    EXPECT_TRUE(AudioListener::EnsureExists());
    EXPECT_FALSE(AudioListener::EnsureExists());
    EXPECT_TRUE(AudioListener::Exists());
    AudioListener::Reset();

    AudioSystem::Open();  // the dummy driver in CI; without any device plays still work
    AudioSource a, b;
    EXPECT_NE(a.Voice(), b.Voice());
    AudioSystem::SetPaused(true);
    a.pitch = 1.5f;
    a.PlayOneShot(AudioClip::Create("c", std::vector<float>(4410, 0.1f)));
    EXPECT_TRUE(a.IsPlaying());  // frozen by the pause
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_TRUE(AudioSystem::IsPaused());
    a.Stop();
    EXPECT_FALSE(a.IsPlaying());
    AudioSystem::SetPaused(false);

    // A source that goes stops its sound and gives its voice back: sources made on every rebuild
    // do not pile up voices.
    int voice = -1, voices = 0;
    {
        AudioSource gone;
        voice = gone.Voice();
        AudioSystem::SetPaused(true);
        gone.PlayOneShot(AudioClip::Create("c", std::vector<float>(4410, 0.1f)));
        AudioSystem::WithMixer([&](Mixer& m) { voices = m.VoiceCount(); });
    }
    EXPECT_FALSE(AudioSystem::IsPlaying(voice));
    AudioSystem::SetPaused(false);
    for (int i = 0; i < 50; ++i) {
        AudioSource again;
        EXPECT_EQ(again.Voice(), voice);
    }
    AudioSystem::WithMixer([&](Mixer& m) { EXPECT_EQ(m.VoiceCount(), voices); });
    AudioSystem::Close();
    EXPECT_NE(a.Voice(), AudioSource().Voice()) << "a source keeps its voice across a close";
}

}  // namespace
}  // namespace ZimbryCards::Platform
