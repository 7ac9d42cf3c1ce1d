/*
 * Checks which clip, voice and pitch the audio player uses when game events are raised. Tests
 * raise events through GameEvents, the player answers on recording voices, and its plays land in
 * plays_ for comparison. Varied pitches contain a random factor, so mirror_ must draw once per
 * varied play and in the player's order; one draw too many or too few spoils the checks after it.
 * Quick reveals and mini-game successes each climb their own pitch ladder, capped at an octave.
 * Preferences, events, clock and mixer belong to the whole process, which is why they are reset
 * around the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "events/game_events.h"
#include "audio/placeholder_audio.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "recording_voices.h"
#include "support/test_catalog.h"

namespace ZimbryCards::App {
namespace {

using Core::Rarity;
using Core::Variant;
using Testing::NextVariation;
using Testing::VoicePlay;

// Pitch ratio of that many equal-tempered semitones: 0 gives 1, 1 gives about 1.0595 and 12 gives
// 2. Tests compare pitches exactly, so this has to round just as the player's own sum does.
float Semitones(int steps) { return std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

// Every name has a tiny recorded clip, so nothing is synthesised and the generator starts
// unused: a mirror seeded with 7 predicts every variation.
class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<Platform::MemoryPreferenceStore>();
        prefs_ = store.get();
        Platform::Preferences::Use(std::move(store));
        // Done before the player is added, so that the fixture's player is the one subscriber the
        // tests start from; the subscriber counts further down rely on it.
        GameEvents::ResetForTests();
        Platform::Time::Reset();
        node_ = &scene_.CreateNode("Zimbry Cards");
        audio_ = &node_->Add<PlaceholderAudio>(std::make_unique<Testing::RecordingVoices>(plays_),
                                               [](const std::string& name) {
                                                   return Platform::AudioClip::Create(name, {0.1f, 0.2f});
                                               });
    }
    void TearDown() override {
        // The player goes while plays_ is still alive. Left to the destructor, plays_ would be
        // destroyed before scene_, since members go in reverse order of declaration.
        scene_.Clear();
        GameEvents::ResetForTests();
        Platform::Preferences::Reset();
        Platform::Time::Reset();
    }

    // What a varied play of that pitch should record next.
    float Varied(float pitch) { return NextVariation(mirror_) * pitch; }

    // The time is absolute, counted from launch: the clock moves by the difference. With the clock
    // at 10, RevealAt(10.5, pull) advances it by 0.5 s. Times must therefore not go backwards
    // within a test.
    void RevealAt(double time, const Core::PulledCard& pull) {
        Platform::Time::AdvanceFrame(time - Platform::Time::SinceLaunch());
        GameEvents::RaiseCardRevealed(pull);
    }

    Platform::Scene scene_;
    Platform::Node* node_ = nullptr;
    PlaceholderAudio* audio_ = nullptr;
    Platform::MemoryPreferenceStore* prefs_ = nullptr;
    std::vector<VoicePlay> plays_;
    SubtractiveRandom mirror_{7};
    const Core::CardCatalog catalog_ = ZimbryCards::Testing::OnePerRarity({Core::SeriesDefinition("s", "S", {"c"}, 1)});
    const Core::PackResult pack_{{}, false, {}, std::nullopt, std::nullopt, 0};
};

TEST_F(PlaybackTest, VoicesAreUsedInTurn) {
    // One tap more than the eight voices: taps 0 to 7 use voices 0 to 7, and the ninth comes back
    // to voice 0.
    for (int i = 0; i < 9; ++i) GameEvents::RaiseButtonTapped();
    ASSERT_EQ(plays_.size(), 9u);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(plays_[static_cast<size_t>(i)].voice, i % 8);
}

TEST_F(PlaybackTest, EachEventPlaysItsSound) {
    const Core::CardDefinition& card = catalog_.Get("r");
    struct Case {
        const char* clip;  // empty: nothing plays
        bool varied;
        std::function<void()> raise;
    };
    // The order matters, because all cases share one run of draws. Varied cases stand after the
    // silent and fixed-pitch ones, so a draw wrongly taken by one of those shows up as a wrong
    // pitch further down.
    const Case cases[] = {
        {"bouton", true, [] { GameEvents::RaiseButtonTapped(); }},
        {"paquet-ouvert", true, [&] { GameEvents::RaisePackOpened(pack_); }},
        {"", false, [&] { GameEvents::RaisePackFinished(pack_); }},
        {"cartes-rangees", true, [&] { GameEvents::RaiseCardsCollected(pack_); }},
        {"serie-terminee", true, [&] { GameEvents::RaiseSeriesCompleted(catalog_.Series()[0]); }},
        {"energie", true, [] { GameEvents::RaiseEnergyGained(0); }},
        {"fenetre", true, [] { GameEvents::RaisePopupOpened(); }},
        {"mini-jeu", true, [] { GameEvents::RaiseMiniGameOffered(Core::MiniGame::Flush); }},
        {"glitch", false, [&] { GameEvents::RaiseGlitchRevealed(card, Variant::Glitched); }},
        {"planche", false, [] { GameEvents::RaiseSheetPackOpened(Variant::Holo); }},
        {"alchimie", false, [&] { GameEvents::RaiseCardCrafted(card); }},
        {"rate", true, [] { GameEvents::RaiseMiniGameSound("rate"); }},
        {"prout", true, [] { GameEvents::RaiseMiniGameSound("prout"); }},
    };
    for (const Case& c : cases) {
        plays_.clear();
        c.raise();
        if (*c.clip == '\0') {
            EXPECT_TRUE(plays_.empty());
            continue;
        }
        ASSERT_EQ(plays_.size(), 1u) << c.clip;
        EXPECT_EQ(plays_[0].clip, c.clip);
        // Varied runs only for varied cases, which leaves mirror_ untouched when the pitch is
        // fixed at exactly 1.
        EXPECT_EQ(plays_[0].pitch, c.varied ? Varied(1.0f) : 1.0f) << c.clip;
    }
}

TEST_F(PlaybackTest, QuickRevealsClimbASemitoneEachUpToAnOctave) {
    // Neither new nor rare, so each reveal makes the flip sound alone and takes a single draw.
    const Core::PulledCard duplicate(catalog_.Get("c"), Variant::Normal, false, false, Variant::Normal, false);
    double t = 5.0;
    // Fifteen reveals one second apart, close enough to keep climbing. Steps 0 to 12 rise from
    // pitch 1 to 2, and reveals 13 and 14 stay at 2.
    for (int step = 0; step <= 14; ++step, t += 1.0) {
        plays_.clear();
        RevealAt(t, duplicate);
        ASSERT_EQ(plays_.size(), 1u);
        EXPECT_EQ(plays_[0].clip, "carte-retournee");
        EXPECT_EQ(plays_[0].pitch, Varied(Semitones(std::min(step, 12)))) << "reveal " << step;
    }
    // A pause of 1.2 s or more starts again at the bottom; just under it keeps climbing.
    struct Gap {
        double seconds;
        int step;
    };
    // Each entry builds on the ones before it: two gaps of 1.19 s climb to step 1 and then 2, 3.0
    // s falls back to 0, and a second reveal at the very same time (gap 0.0) still climbs to 1.
    for (const Gap gap : {Gap{1.2, 0}, Gap{1.19, 1}, Gap{1.19, 2}, Gap{3.0, 0}, Gap{0.0, 1}}) {
        plays_.clear();
        t += gap.seconds;
        RevealAt(t, duplicate);
        EXPECT_EQ(plays_[0].pitch, Varied(Semitones(gap.step))) << "gap " << gap.seconds;
    }
}

TEST_F(PlaybackTest, NewAndRareCardsAddTheirChime) {
    struct Case {
        const char* id;
        Variant variant;
        bool newCard, newVariant;
        const char* chime;  // empty: the flip alone
        // True when the chime is raised along with the flip, one semitone up here; false when it
        // keeps the base pitch of 1.
        bool atFlipPitch;
    };
    // Novelty wins over rarity: a new "e" plays "nouvelle-carte", while a repeated one plays
    // "carte-rare". A variant other than Normal makes even a repeated "c" count as rare, and a
    // repeated "r" gets no chime.
    const Case cases[] = {
        {"e", Variant::Normal, true, true, "nouvelle-carte", false},
        {"c", Variant::Shiny, false, true, "nouvelle-carte", false},
        {"c", Variant::Shiny, false, false, "carte-rare", true},
        {"e", Variant::Normal, false, false, "carte-rare", true},
        {"l", Variant::Normal, false, false, "carte-rare", true},
        {"r", Variant::Normal, false, false, "", false},
        {"c", Variant::Normal, false, false, "", false},
    };
    double t = 0;
    for (const Case& c : cases) {
        // Two reveals 0.5 s apart, so the chime follows a flip pitch above 1.
        RevealAt(t += 10.0, Core::PulledCard(catalog_.Get("c"), Variant::Normal, false, false, Variant::Normal, false));
        // Skips the draw of the first flip, whose pitch is not checked. That reveal comes at least
        // 10 s after the previous one, so it sits at step 0 and the next at step 1.
        Varied(1.0f);
        plays_.clear();
        RevealAt(t += 0.5, Core::PulledCard(catalog_.Get(c.id), c.variant, c.newCard, c.newVariant, c.variant, false));
        const float flip = Semitones(1);
        ASSERT_EQ(plays_.size(), *c.chime ? 2u : 1u) << c.id;
        EXPECT_EQ(plays_[0].clip, "carte-retournee");
        EXPECT_EQ(plays_[0].pitch, Varied(flip));
        if (!*c.chime) continue;
        EXPECT_EQ(plays_[1].clip, c.chime) << c.id;
        // The chime takes a draw of its own after the flip's, so these two checks must stay in
        // this order.
        EXPECT_EQ(plays_[1].pitch, Varied(c.atFlipPitch ? flip : 1.0f)) << c.id;
    }
}

TEST_F(PlaybackTest, SuccessesOfAMiniGameClimbFromEachStart) {
    // Only collects the pitches. The player makes all its draws here, and mirror_ catches up
    // afterwards when the expected values are worked out in the same order.
    auto ladder = [&](int successes) {
        std::vector<float> pitches;
        for (int i = 0; i < successes; ++i) {
            plays_.clear();
            GameEvents::RaiseMiniGameSound("reussite");
            pitches.push_back(plays_.at(0).pitch);
        }
        return pitches;
    };
    GameEvents::RaiseMiniGameSound("pret");
    EXPECT_EQ(plays_.at(0).clip, "pret");
    EXPECT_EQ(plays_[0].pitch, Varied(1.0f));
    const std::vector<float> first = ladder(14);
    // The thirteenth and fourteenth successes (i = 12 and 13) both sit at the octave.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(first[static_cast<size_t>(i)], Varied(Semitones(std::min(i, 12)))) << i;

    GameEvents::RaiseMiniGameSound("pret");
    // Accounts for the draw of the second "pret", which ladder clears from plays_ unchecked.
    // Without that "pret" the next success would stay at the octave instead of starting from the
    // bottom.
    Varied(1.0f);
    const std::vector<float> second = ladder(3);
    // A braced list is evaluated from left to right, so the three draws match the three successes.
    // As plain function arguments they would have no fixed order.
    EXPECT_EQ(second, (std::vector<float>{Varied(1.0f), Varied(Semitones(1)), Varied(Semitones(2))}));
}

TEST_F(PlaybackTest, SilentPlaysUseNoVoiceAndNoDraw) {
    GameEvents::RaiseMiniGameSound("inconnu");  // a name without a clip
    EXPECT_TRUE(plays_.empty());

    PlaceholderAudio::SetMuted(true);
    EXPECT_EQ(prefs_->GetInt(PlaceholderAudio::MuteKey), 1);
    EXPECT_GE(prefs_->FlushCount(), 1);
    GameEvents::RaiseButtonTapped();
    // Unmuted, this reveal would make two sounds, the flip and a chime.
    GameEvents::RaiseCardRevealed(Core::PulledCard(catalog_.Get("l"), Variant::Foil, true, true, Variant::Foil, false));
    GameEvents::RaiseCardCrafted(catalog_.Get("e"));
    GameEvents::RaiseMiniGameSound("reussite");
    EXPECT_TRUE(plays_.empty());

    PlaceholderAudio::SetMuted(false);
    // The default of -1 tells a stored 0 apart from a missing key: unmuting writes 0 rather than
    // deleting the entry.
    EXPECT_EQ(prefs_->GetInt(PlaceholderAudio::MuteKey, -1), 0);
    GameEvents::RaiseButtonTapped();
    ASSERT_EQ(plays_.size(), 1u);
    // Had a single silent play taken a voice, this tap would be on a later one; had it taken a
    // draw, the pitch below would not match the first draw of mirror_.
    EXPECT_EQ(plays_[0].voice, 0);
    EXPECT_EQ(plays_[0].pitch, Varied(1.0f));
}

TEST_F(PlaybackTest, MuteIsOnlyTheStoredInteger1) {
    struct Case {
        std::function<void(Platform::IPreferenceStore&)> store;
        bool muted;
    };
    const Case cases[] = {
        {[](Platform::IPreferenceStore&) {}, false},
        {[](Platform::IPreferenceStore& p) { p.SetInt(PlaceholderAudio::MuteKey, 1); }, true},
        {[](Platform::IPreferenceStore& p) { p.SetInt(PlaceholderAudio::MuteKey, 2); }, false},
        {[](Platform::IPreferenceStore& p) { p.SetString(PlaceholderAudio::MuteKey, "1"); }, false},
    };
    for (const Case& c : cases) {
        // Each case starts without the key. The store is then changed directly, not through
        // SetMuted, so Muted has to read the current store and cannot rely on a remembered value.
        prefs_->DeleteAll();
        c.store(*prefs_);
        EXPECT_EQ(PlaceholderAudio::Muted(), c.muted);
    }
}

TEST_F(PlaybackTest, AMuteThatCannotBeSavedStillHoldsAndIsLogged) {
    // Values are kept as usual and only the flush fails, as on a full disk.
    struct FailingStore final : Platform::PreferenceValues {
        void Flush() override { throw Core::IoError("disque plein"); }
    };
    // From here on prefs_ no longer refers to the store in use and must not be read in this test.
    Platform::Preferences::Use(std::make_unique<FailingStore>());
    Platform::LogCapture log;
    EXPECT_NO_THROW(PlaceholderAudio::SetMuted(true));
    EXPECT_TRUE(PlaceholderAudio::Muted());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "disque plein"));
}

TEST_F(PlaybackTest, ADestroyedPlayerNoLongerListens) {
    node_->Destroy();
    // After this node_ and audio_ point to destroyed objects; TearDown gets by with scene_ alone.
    scene_.Sweep();
    // A subscription left behind would call into the destroyed player. An event added to the
    // player belongs both in this list and in the raises below.
    const std::size_t subscribers[] = {
        GameEvents::ButtonTapped.SubscriberCount(),    GameEvents::PackOpened.SubscriberCount(),
        GameEvents::CardRevealed.SubscriberCount(),    GameEvents::PackFinished.SubscriberCount(),
        GameEvents::CardsCollected.SubscriberCount(),  GameEvents::SheetPackOpened.SubscriberCount(),
        GameEvents::GlitchRevealed.SubscriberCount(),  GameEvents::CardCrafted.SubscriberCount(),
        GameEvents::SeriesCompleted.SubscriberCount(), GameEvents::MiniGameSound.SubscriberCount(),
        GameEvents::MiniGameOffered.SubscriberCount(), GameEvents::EnergyGained.SubscriberCount(),
        GameEvents::PopupOpened.SubscriberCount(),
    };
    for (std::size_t count : subscribers) EXPECT_EQ(count, 0u);

    const Core::CardDefinition& card = catalog_.Get("l");
    const Core::PulledCard pull(card, Variant::Foil, true, true, Variant::Foil, false);
    const std::function<void()> raises[] = {
        [] { GameEvents::RaiseButtonTapped(); },
        [&] { GameEvents::RaisePackOpened(pack_); },
        [&] { GameEvents::RaiseCardRevealed(pull); },
        [&] { GameEvents::RaisePackFinished(pack_); },
        [&] { GameEvents::RaiseCardsCollected(pack_); },
        [] { GameEvents::RaiseSheetPackOpened(Variant::Holo); },
        [&] { GameEvents::RaiseGlitchRevealed(card, Variant::Glitched); },
        [&] { GameEvents::RaiseCardCrafted(card); },
        [&] { GameEvents::RaiseSeriesCompleted(catalog_.Series()[0]); },
        [] { GameEvents::RaiseMiniGameSound("pret"); },
        [] { GameEvents::RaiseMiniGameOffered(Core::MiniGame::AuraBattle); },
        [] { GameEvents::RaiseEnergyGained(3); },
        [] { GameEvents::RaisePopupOpened(); },
    };
    for (const auto& raise : raises) EXPECT_NO_THROW(raise());
    EXPECT_TRUE(plays_.empty());
}

// Mute silences the sounds, not the game: reveals and successes heard while muted still count.
TEST_F(PlaybackTest, MutedEventsStillMoveBothLadders) {
    const Core::PulledCard duplicate(catalog_.Get("c"), Variant::Normal, false, false, Variant::Normal, false);
    PlaceholderAudio::SetMuted(true);
    // The ladders advance unheard: these reveals, one second apart, are steps 0 and 1, and the two
    // successes after "pret" are also steps 0 and 1.
    RevealAt(10.0, duplicate);
    RevealAt(11.0, duplicate);
    GameEvents::RaiseMiniGameSound("pret");
    GameEvents::RaiseMiniGameSound("reussite");
    GameEvents::RaiseMiniGameSound("reussite");
    ASSERT_TRUE(plays_.empty());

    PlaceholderAudio::SetMuted(false);
    RevealAt(12.0, duplicate);
    GameEvents::RaiseMiniGameSound("reussite");
    ASSERT_EQ(plays_.size(), 2u);
    // The reveal at 12.0 s is the third in a row, hence step 2, and so is the third success. Muted
    // events drew nothing, so these are the first two draws of mirror_.
    EXPECT_EQ(plays_[0].pitch, Varied(Semitones(2)));
    EXPECT_EQ(plays_[1].clip, "reussite");
    EXPECT_EQ(plays_[1].pitch, Varied(Semitones(2)));
}

TEST_F(PlaybackTest, CreationProvidesAListenerAndSubscribesOnce) {
    // The fixture's own player has already provided a listener, which would make the check below
    // pass by itself.
    Platform::AudioListener::Reset();
    Platform::Scene scene;
    std::vector<VoicePlay> plays;
    scene.CreateNode("autre").Add<PlaceholderAudio>(std::make_unique<Testing::RecordingVoices>(plays),
                                                     [](const std::string& name) {
                                                         return Platform::AudioClip::Create(name, {0.1f});
                                                     });
    EXPECT_TRUE(Platform::AudioListener::Exists());
    // One subscription from the fixture's player and one from this player; a higher count would
    // mean that one of them subscribed twice.
    EXPECT_EQ(GameEvents::PopupOpened.SubscriberCount(), 2u);
    // Still zero with two players alive: the end of a pack has no sound, so nobody listens for it.
    EXPECT_EQ(GameEvents::PackFinished.SubscriberCount(), 0u);
}

TEST_F(PlaybackTest, WithoutAnOutputItPlaysThroughEightPlatformVoices) {
    // Must come before the player is created, as the voices it adds are counted below and voices
    // already in the mixer would change that number.
    Platform::AudioSystem::Close();  // a fresh shared mixer with no voice
    Platform::Scene scene;
    scene.CreateNode("jeu").Add<PlaceholderAudio>(nullptr, [](const std::string& name) {
        return Platform::AudioClip::FromPcm(name, std::vector<int16_t>(100, 16384));
    });
    const float level = 16384 / Platform::AudioClip::Scale;
    // Half the clip's 100 samples, so the voice does not run out and no silence gets into the
    // comparison.
    std::vector<float> out(50);
    Platform::AudioSystem::WithMixer([&](Platform::Mixer& mixer) {
        EXPECT_EQ(mixer.VoiceCount(), 8);
        GameEvents::RaiseCardCrafted(catalog_.Get("e"));  // fixed pitch: every output sample is the clip's
        EXPECT_TRUE(mixer.IsPlaying(0));
        EXPECT_FALSE(mixer.IsPlaying(1));
        mixer.Mix(out.data(), out.size(), 1);
    });
    EXPECT_EQ(out, std::vector<float>(50, level));
    // The player is destroyed before the mixer it plays through is closed. Closing again leaves no
    // voices to the tests that follow.
    scene.Clear();
    Platform::AudioSystem::Close();
}

TEST_F(PlaybackTest, OutputPauseIsTheGlobalOne) {
    PlaceholderAudio::SetOutputPaused(true);
    EXPECT_TRUE(Platform::AudioSystem::IsPaused());
    // The pause belongs to the whole process and TearDown does not lift it, so it has to be undone
    // here or later tests would run with paused output.
    PlaceholderAudio::SetOutputPaused(false);
    EXPECT_FALSE(Platform::AudioSystem::IsPaused());
}

}  // namespace
}  // namespace ZimbryCards::App
