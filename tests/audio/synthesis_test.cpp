/*
 * Checks the sound synthesis from its primitives up to the finished clips. The primitive tests
 * compare lengths, samples and whole waves with formulas written out here. The clip tests share
 * one player, built once for the suite with every clip synthesised, and hold other players and a
 * plain loop over the recipes against it. All noisy sounds draw from one random stream seeded with
 * 7, so the pitch of the first play afterwards reveals how many draws the synthesis took. Changing
 * a noisy recipe or the recipe order can move these counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/bell_bank.h"
#include "audio/noise_primitives.h"
#include "audio/parallel_work.h"
#include "audio/placeholder_audio.h"
#include "audio/sound_recipes.h"
#include "audio/sound_primitives.h"
#include "audio/wav_encoder.h"
#include "events/game_events.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"
#include "recording_voices.h"

namespace ZimbryCards::App {
namespace {

using namespace Synth;
using Testing::GeneratorAfter;
using Testing::NextVariation;

// The generator after the twenty recipes, replaying their draws recipe by recipe. Every noisy
// recipe draws a fixed number of times except the glitch, whose count depends on the state it
// starts from; without the whoosh of "paquet-ouvert" (a recorded clip) it starts earlier.
SubtractiveRandom GeneratorAfterSynthesis(bool packOpenedRecorded) {
    // One draw per sample: 0.4 s at 44100 samples a second is 17640. A recorded clip is not
    // synthesised and takes none.
    const long packOpened = packOpenedRecorded ? 0 : 17640;
    const long cardFlip = 3528, cardsStored = 13230;
    SubtractiveRandom random = Testing::GeneratorAfter(packOpened + cardFlip + cardsStored);
    // The glitch is run for real and its sound thrown away, as only its draws matter. After 34398
    // draws it takes 17457 more, after 16758 only 4133, so a constant would not do. Its two
    // arguments have to stay those of the recipe.
    Glitch(random, 0.6f, 0.12f);
    // The factors of 2 are for sounds that draw twice per sample; the 18s match what the bubbles
    // test below counts. Together these come to 121752 draws.
    const long sheet = 39690, fart = 2 * 18522, jet = 2 * 7056, flush = 30870 + 18, alchemy = 18;
    for (long i = 0; i < sheet + fart + jet + flush + alchemy; ++i) random.NextDouble();
    return random;
}

TEST(SoundPrimitives, LengthsFollowTheSampleCountRule) {
    EXPECT_EQ(SampleCount(0.35f), 15435);
    EXPECT_EQ(SampleCount(0.07f), 3087);
    EXPECT_EQ(Bell(440, 0.35f, 1).size(), 15435u);
    EXPECT_EQ(Bloop(440, 300, 0.07f, 1).size(), 3087u);
    const float notes[] = {523, 659, 784};
    // The last of three notes starts two gaps in, so 0.12 s + 0.6 s = 0.72 s decides the length.
    EXPECT_EQ(Arp(notes, 0.06f, 0.6f, 1, false).size(), static_cast<size_t>(SampleCount(2 * 0.06f + 0.6f)));
    EXPECT_EQ(Delay(Sound(10, 1.0f), 0.001f).size(), 44u + 10u);
    EXPECT_EQ(Mix(Sound(5, 1.0f), Sound(9, 1.0f)).size(), 9u);
    EXPECT_EQ(Echo(Sound(100, 1.0f), 0.001f, 0.5f, 3).size(), 100u + 3 * 44u);
}

TEST(SoundPrimitives, CombinationsAddSampleBySample) {
    Sound dry(100);
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = 0.01f * static_cast<float>(i);

    EXPECT_EQ(Echo(dry, 0.001f, 0.5f, 0), dry);
    const Sound echo = Echo(dry, 0.001f, 0.5f, 2);  // copies 44 and 88 samples later
    EXPECT_FLOAT_EQ(echo[10], dry[10]);
    EXPECT_FLOAT_EQ(echo[60], dry[60] + 0.5f * dry[16]);
    // Both copies overlap here: 95 - 44 = 51 and 95 - 88 = 7. The second copy is multiplied by 0.5
    // once more, which makes 0.25.
    EXPECT_FLOAT_EQ(echo[95], dry[95] + 0.5f * dry[51] + 0.25f * dry[7]);
    EXPECT_FLOAT_EQ(echo[187], 0.25f * dry[99]);

    const Sound delayed = Delay(dry, 0.001f);
    EXPECT_EQ(delayed[43], 0.0f);
    EXPECT_EQ(delayed[44 + 7], dry[7]);

    const Sound mixed = Mix(Sound{1, 2}, Sound{10, 20, 30});
    EXPECT_EQ(mixed, (Sound{11, 22, 30}));
}

TEST(SoundPrimitives, ArpOfOneNoteIsThatNote) {
    const float note[] = {1319};
    EXPECT_EQ(Arp(note, 0.06f, 0.35f, 0.13f, false), Bell(1319, 0.35f, 0.13f));
    // The last flag picks bloops instead of bells, each falling to 0.8 of its note, here from 1319
    // to 1055.2.
    EXPECT_EQ(Arp(note, 0.06f, 0.1f, 0.2f, true), Bloop(1319, 0.8f * 1319, 0.1f, 0.2f));
}

// The bell and the bloop skip terms once they round to exactly 1 and share tables between
// notes; the samples must stay those of the plain formulas.
Sound PlainBell(float f, float d, float v) {
    Sound out(static_cast<size_t>(SampleCount(d)));
    // A sine whose phase is bent by a second sine at 3.5 times the frequency. The bend starts at
    // 2.2 radians and fades with exp(-6t), so the tone grows purer as it rings.
    const float w = f * 6.2831855f;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        // The attack factor starts at 0 and rounds to exactly 1 once exp(-400t) is below 2^-25,
        // after about 0.043 s. The results are compared for equality, so the order of the
        // operations and the float types matter here too.
        out[i] = (1 - std::exp(-400 * t)) * std::exp((-4.5f * t) / d) *
                 std::sin(w * t + std::sin(3.5f * w * t) * (std::exp(-6 * t) * 2.2f)) * v;
    }
    return out;
}

Sound PlainBloop(float from, float to, float d, float v) {
    const int n = SampleCount(d);
    Sound out(static_cast<size_t>(n));
    // The phase is a running sum because the frequency changes along the way. It is kept in
    // double; a float sum would gather rounding and break the exact comparison.
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const float p = static_cast<float>(i) / static_cast<float>(n);
        // The pitch glides geometrically and arrives at its target at 40 % of the length. From 950
        // to 720 the exponent is 0.5 at p = 0.2, giving about 827 Hz.
        phase += std::pow(to / from, std::min(2.5f * p, 1.0f)) * from / 44100.0f;
        out[static_cast<size_t>(i)] = std::exp(-5 * p) * (1 - std::exp(-60 * p)) *
                                      std::sin(static_cast<float>(phase * 2 * 3.141592653589793)) * v;
    }
    return out;
}

TEST(SoundPrimitives, TonesMatchTheirPlainFormulas) {
    struct Case {
        float f, to, d, v;
    };
    for (const Case c : {Case{1047, 700, 0.7f, 0.18f}, Case{220, 300, 1.2f, 0.2f}, Case{3136, 2500, 0.8f, 0.15f},
                         Case{950, 720, 0.07f, 0.16f}, Case{320, 190, 0.18f, 0.16f}}) {
        EXPECT_EQ(Bell(c.f, c.d, c.v), PlainBell(c.f, c.d, c.v)) << c.f;
        EXPECT_EQ(Bloop(c.f, c.to, c.d, c.v), PlainBloop(c.f, c.to, c.d, c.v)) << c.f;
    }
}

// The bank shares parts between bells; each bell must still come out exactly as computed alone.
TEST(SoundPrimitives, BankBellsEqualLoneBells) {
    BellBank bank;
    // Prepared are 0.7 s of 1568 and 0.6 s of 784, so the bells below run past, stay under and
    // exactly meet what the bank has ready.
    const BellNeed needs[] = {{1568, 0.7f}, {784, 0.6f}};
    bank.Prepare(needs, 2);
    const Sound longFirst = bank.Bell(1568, 1.2f, 0.17f);
    const Sound samePitchShorter = bank.Bell(1568, 0.6f, 0.2f);
    const Sound sameLengthOtherPitch = bank.Bell(784, 0.6f, 0.15f);
    const Sound longerThanBefore = bank.Bell(784, 1.0f, 0.1f);
    EXPECT_EQ(longFirst, Bell(1568, 1.2f, 0.17f));
    EXPECT_EQ(samePitchShorter, Bell(1568, 0.6f, 0.2f));
    EXPECT_EQ(sameLengthOtherPitch, Bell(784, 0.6f, 0.15f));
    EXPECT_EQ(longerThanBefore, Bell(784, 1.0f, 0.1f));
}

TEST(SoundPrimitives, NoisyPrimitivesDrawAFixedNumberOfTimes) {
    struct Case {
        const char* name;
        Sound (*make)(SubtractiveRandom&);
        long draws;
    };
    // The whoosh draws once per sample of its 0.08 s and the fart twice per sample of its 0.16 s,
    // while the bubbles take 18 draws for 0.6 s.
    const Case cases[] = {
        {"whoosh", [](SubtractiveRandom& r) { return Whoosh(r, 0.08f, 0.06f, false); }, 3528},
        {"fart", [](SubtractiveRandom& r) { return Fart(r, 0.16f, 120, 0.24f); }, 2 * 7056},
        {"bubbles", [](SubtractiveRandom& r) { return Bubbles(r, 0.6f, 0.12f); }, 18},
    };
    for (const Case& c : cases) {
        SubtractiveRandom random(7);
        c.make(random);
        SubtractiveRandom expected = GeneratorAfter(c.draws);
        // Both generators began at seed 7, so an equal next value shows that they stand at the
        // same place in the stream.
        EXPECT_EQ(random.NextDouble(), expected.NextDouble()) << c.name;
    }
}

TEST(SoundPrimitives, GlitchShorterThanASegmentIsOneClippedSegment) {
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SubtractiveRandom random(seed);
        SubtractiveRandom mirror(seed);
        const Sound glitch = Glitch(random, 0.01f, 0.5f);  // 441 samples; a segment is at least 882
        ASSERT_EQ(glitch.size(), 441u);
        // Replays the glitch's own draws in its order: two integers, then the choice of noise,
        // then one draw per sample kept if it is noise. A glitch this short therefore takes either
        // 3 draws or 444.
        mirror.Next(70);
        mirror.Next(900);
        const bool noise = mirror.NextDouble() < 0.35;
        if (noise)
            for (int i = 0; i < 441; ++i) mirror.NextDouble();
        EXPECT_EQ(random.NextDouble(), mirror.NextDouble()) << "seed " << seed;
        for (float x : glitch) {
            // Nine levels of the volume, faded.
            EXPECT_LE(std::fabs(x), 0.5f);
        }
    }
}

TEST(SoundPrimitives, SoftenSaturatesAndFadesTheLast441Samples) {
    Sound loud(2000, 10.0f);
    Soften(loud);
    // The input is loud enough for the curve to be flat: tanh(1.2 x 10) rounds to 1 in float.
    const float plateau = static_cast<float>(std::tanh(12.0));
    EXPECT_FLOAT_EQ(loud[1000], plateau);
    for (size_t i = 0; i < loud.size(); ++i) ASSERT_LE(std::fabs(loud[i]), 1.0f);
    for (int k = 1; k <= 441; ++k) {
        // k samples from the end the fade is k / 441.
        EXPECT_NEAR(loud[loud.size() - static_cast<size_t>(k)], plateau * static_cast<float>(k) / 441.0f, 1e-6f);
    }
}

// One synthesis of the twenty clips, with no recorded clip, shared by the tests below.
class SynthesisedClips : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        GameEvents::ResetForTests();
        scene_ = std::make_unique<Platform::Scene>();
        // The loader finds no recording for any name, which forces every clip to be synthesised.
        audio_ = &scene_->CreateNode("Zimbry Cards")
                      .Add<PlaceholderAudio>(std::make_unique<Testing::RecordingVoices>(plays_),
                                             [](const std::string&) { return Platform::ClipRef(); });
    }
    static void TearDownTestSuite() {
        // The scene goes first, as it owns the player; audio_ must not be used after this.
        scene_.reset();
        GameEvents::ResetForTests();
        Platform::Preferences::Reset();
    }

    static inline std::unique_ptr<Platform::Scene> scene_;
    static inline PlaceholderAudio* audio_ = nullptr;
    static inline std::vector<Testing::VoicePlay> plays_;
};

TEST_F(SynthesisedClips, HaveTheSampleCountsOfTheirRecipes) {
    const std::map<std::string, size_t> expected{
        {"bouton", 3087},          {"fenetre", 16317},       {"paquet-ouvert", 59535}, {"carte-retournee", 6174},
        {"carte-rare", 44982},     {"nouvelle-carte", 57771}, {"cartes-rangees", 16317}, {"serie-terminee", 91287},
        {"energie", 32634},        {"mini-jeu", 46746},      {"glitch", 70119},        {"planche", 93933},
        {"pret", 36162},           {"reussite", 15435},      {"rate", 7938},           {"prout", 18522},
        {"propulsion", 7056},      {"chasse", 30870},        {"alchimie", 110250},     {"aura", 34398},
    };
    std::map<std::string, size_t> actual;
    size_t total = 0;
    for (const auto& [name, clip] : audio_->Clips()) {
        actual[name] = clip->samples.size();
        total += clip->samples.size();
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->rate, 44100);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(total, 799533u);
}

TEST_F(SynthesisedClips, AreBoundedAndEndWithALinearFade) {
    for (const auto& [name, clip] : audio_->Clips()) {
        const std::vector<float> x = clip->Floats();
        float peak = 0;
        for (float v : x) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f) << name;
        // A silent clip would meet both the upper bound and the fade line, so a minimum is asked
        // for too.
        EXPECT_GT(peak, 0.01f) << name;
        for (size_t k = 1; k <= 441; ++k) {
            // Below the fade line k / 441 (to the stored step); the saturation keeps every value under 1.
            ASSERT_LE(std::fabs(x[x.size() - k]), static_cast<float>(k) / 441.0f + 1.0f / Platform::AudioClip::Scale)
                << name << " " << k;
        }
    }
}

TEST_F(SynthesisedClips, LeaveTheGeneratorAfterItsFixedNumberOfDraws) {
    // Only this test may play through audio_: a varied play takes a draw, and the pitch below has
    // to come from the first one after the synthesis.
    plays_.clear();
    GameEvents::RaiseButtonTapped();
    ASSERT_EQ(plays_.size(), 1u);
    SubtractiveRandom replayed = GeneratorAfterSynthesis(false);
    EXPECT_EQ(plays_[0].pitch, NextVariation(replayed));
    // 173607 draws in all, worked out independently of this code.
    SubtractiveRandom counted = GeneratorAfter(173607);
    EXPECT_EQ(plays_[0].pitch, NextVariation(counted));
    // A draw of about 0.1106 gives (0.1106 - 0.5) x 0.06 + 1. The literal also pins the
    // generator's own algorithm, which the two replays above share with the player.
    EXPECT_EQ(plays_[0].pitch, 0.97663784f);
}

// The player prepares its bells and softens on several threads; none of that may change a sample.
TEST_F(SynthesisedClips, MatchAPlainOneThreadSynthesis) {
    // One generator runs through the recipes in their order, as each noisy sound starts where the
    // last one stopped. This bank is not prepared, so it has to make its bells on demand.
    SubtractiveRandom random(7);
    BellBank lazy;
    for (const SoundRecipe& recipe : SoundRecipes())
        EXPECT_EQ(Platform::AudioClip::Create("", SynthesiseClip(recipe, random, lazy))->samples,
                  audio_->Clip(recipe.name)->samples)
            << recipe.name;
}

TEST(SoundRecipeBells, CoverEveryBellOfTheRecipes) {
    SubtractiveRandom random(7);
    BellBank prepared;
    prepared.Prepare(SoundRecipeBells(), 3);
    // The sounds are dropped; what counts is how many tone samples the bank had to make on the
    // way. A recipe given a new bell that SoundRecipeBells does not cover would show up here.
    for (const SoundRecipe& recipe : SoundRecipes()) SynthesiseRaw(recipe, random, prepared);
    EXPECT_EQ(prepared.UnpreparedToneSamples(), 0u);
}

TEST(ParallelFor, RunsEachJobOnceAndPassesOnAFailure) {
    std::vector<int> runs(50);
    ParallelFor(runs.size(), 4, [&](size_t i) { ++runs[i]; });
    EXPECT_EQ(runs, std::vector<int>(50, 1));
    EXPECT_THROW(ParallelFor(10, 4,
                             [](size_t i) {
                                 if (i == 7) throw std::runtime_error("échec");
                             }),
                 std::runtime_error);
}

// A recorded clip in the resources replaces the synthesised one and skips its draws, so every
// later noisy sound comes out differently.
TEST_F(SynthesisedClips, ARecordedClipReplacesItsSoundAndSkipsItsDraws) {
    const auto root =
        std::filesystem::temp_directory_path() / ("zimbry-sons-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "Sons");
    const std::vector<float> recorded{0.0f, 0.5f, -0.5f, 0.25f};
    {
        // The scope closes the file, so that it is fully written before the player reads it.
        std::ofstream file(root / "Sons" / "paquet-ouvert.wav", std::ios::binary);
        file << EncodeWav(recorded, 44100, WavSampleFormat::Pcm16);
    }
    Platform::Resources::SetRoot(root.string());

    Platform::Scene scene;
    std::vector<Testing::VoicePlay> plays;
    // No loader is passed here, so the player looks in the resources just set.
    auto& audio = scene.CreateNode("Zimbry Cards").Add<PlaceholderAudio>(std::make_unique<Testing::RecordingVoices>(plays));
    // The recording has been taken over by now, so the folder can go before the checks.
    Platform::Resources::Reset();
    std::filesystem::remove_all(root);

    EXPECT_EQ(audio.Clip("paquet-ouvert")->samples, Platform::AudioClip::Create("", recorded)->samples);
    EXPECT_EQ(audio.Clips().size(), 20u);
    // Pure sounds are untouched; the noisy ones built later differ.
    EXPECT_EQ(audio.Clip("bouton")->samples, audio_->Clip("bouton")->samples);
    EXPECT_EQ(audio.Clip("serie-terminee")->samples, audio_->Clip("serie-terminee")->samples);
    EXPECT_NE(audio.Clip("carte-retournee")->samples, audio_->Clip("carte-retournee")->samples);
    EXPECT_NE(audio.Clip("chasse")->samples, audio_->Clip("chasse")->samples);

    audio.Play("bouton", 1.0f, true);
    ASSERT_EQ(plays.size(), 1u);
    SubtractiveRandom expected = GeneratorAfterSynthesis(true);
    EXPECT_EQ(plays[0].pitch, NextVariation(expected));
    // The glitch then starts from another state and cuts other segments: 142643 draws in all,
    // not the 173607 of a full synthesis less the 17640 of the skipped whoosh.
    SubtractiveRandom counted = GeneratorAfter(142643);
    EXPECT_EQ(plays[0].pitch, NextVariation(counted));
}

// The game synthesises its clips on a helper thread while its window opens; the player created
// then takes exactly what it would have made itself, generator included.
TEST_F(SynthesisedClips, PreparedAheadTheyAreTheSame) {
    PlaceholderAudio::PrepareAhead();
    Platform::Scene scene;
    std::vector<Testing::VoicePlay> plays;
    auto& ahead = scene.CreateNode("Zimbry Cards").Add<PlaceholderAudio>(std::make_unique<Testing::RecordingVoices>(plays));
    ASSERT_EQ(ahead.Clips().size(), audio_->Clips().size());
    for (const auto& [name, clip] : audio_->Clips()) EXPECT_EQ(ahead.Clip(name)->samples, clip->samples) << name;
    ahead.Play("bouton", 1.0f, true);
    ASSERT_EQ(plays.size(), 1u);
    // Shows that the generator came along with the clips: a player starting again at seed 7 would
    // draw its first variation from another place in the stream.
    SubtractiveRandom expected = GeneratorAfterSynthesis(false);
    EXPECT_EQ(plays[0].pitch, NextVariation(expected));
}

}  // namespace
}  // namespace ZimbryCards::App
