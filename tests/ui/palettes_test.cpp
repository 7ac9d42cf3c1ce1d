/*
 * Checks how the current palette is chosen from the stored theme mode and the phone's dark mode,
 * and what a switch does to preferences and cached sprites. The palette is resolved on first use
 * and then kept in statics, so tests prepare the preferences and the phone first, and relaunch to
 * force a new resolve. The fixture's phone query counts its calls, which shows when the phone is
 * consulted and when it is left alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/system/night_mode.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"

using namespace ZimbryCards::App;
using ZimbryCards::Platform::Color32;
using ZimbryCards::Platform::MemoryPreferenceStore;
using ZimbryCards::Platform::Preferences;

namespace {

// A fresh run: in-memory preferences, no current palette, a phone whose mode the test sets.
class PalettesTest : public testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<MemoryPreferenceStore>();
        // Taken before the store is moved away: the preferences own it from then on, and this
        // pointer only looks in.
        prefs = store.get();
        Preferences::Use(std::move(store));
        Palettes::ResetStatics();
        PixelIcons::ResetStatics();
        // The query captures the fixture, so it must be removed before the fixture goes away;
        // TearDown does that first.
        Palettes::SetSystemQuery([this] {
            ++phoneReads;
            return phoneDark;
        });
    }
    void TearDown() override {
        Palettes::SetSystemQuery(nullptr);
        Palettes::ResetStatics();
        PixelIcons::ResetStatics();
        Preferences::Reset();
    }
    // A new launch: the statics are reset, the preferences kept.
    void Relaunch() { Palettes::ResetStatics(); }

    MemoryPreferenceStore* prefs = nullptr;
    bool phoneDark = false;
    int phoneReads = 0;
};

}  // namespace

TEST_F(PalettesTest, ThemeTables) {
    const Palette& light = Palettes::Light();
    const Palette& dark = Palettes::Dark();
    EXPECT_EQ(Palettes::All()[0], &light);
    EXPECT_EQ(Palettes::All()[1], &dark);
    EXPECT_EQ(light.Id, "clair");
    EXPECT_EQ(dark.Name, "Sombre");
    EXPECT_EQ(dark.Pitch, "Bois sombre et lumière chaude");
    // Compared as bytes, which avoids depending on how the float channels round.
    EXPECT_EQ(Color32::From(light.Outline), (Color32{0x3A, 0x2A, 0x1C, 255}));
    EXPECT_EQ(Color32::From(dark.Shelf), (Color32{0x6B, 0x45, 0x27, 255}));
    EXPECT_FLOAT_EQ(light.Pattern.a, 0.05f);
    EXPECT_FLOAT_EQ(light.Pattern.r, 0.23f);
    EXPECT_FLOAT_EQ(dark.Pattern.a, 0.03f);
    for (const Palette* p : Palettes::All()) {
        EXPECT_EQ(p->PackInk, p->PackLight);
        EXPECT_EQ(p->AccentDark, HexColor(0xB84A25));
        EXPECT_EQ(p->PatternKind, 1);
    }
}

// Each row starts from emptied preferences. No stored mode behaves as "auto", while an unknown
// mode means the light palette and does not follow the phone, even a dark one.
TEST_F(PalettesTest, StoredModeAndPhoneGiveTheCurrentPalette) {
    struct Case {
        std::optional<std::string> mode;
        bool phoneDark;
        const char* expected;
        bool follow;
        // Phone reads expected from the first resolve: 1 when following, 0 when the mode is fixed.
        int reads;
    };
    const Case cases[] = {
        {std::nullopt, false, "clair", true, 1},
        {std::nullopt, true, "sombre", true, 1},
        {"auto", true, "sombre", true, 1},
        {"clair", true, "clair", false, 0},
        {"sombre", false, "sombre", false, 0},
        {"bleu", true, "clair", false, 0},
        {"Auto", true, "clair", false, 0},  // the mode compares exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.value_or("(none)") + (c.phoneDark ? " dark phone" : " light phone"));
        prefs->DeleteAll();
        if (c.mode) prefs->SetString("zimbry.theme", *c.mode);
        phoneDark = c.phoneDark;
        phoneReads = 0;
        // Must come after the mode and the phone are set, since the next Current() resolves from
        // them and keeps the answer.
        Relaunch();
        EXPECT_EQ(Palettes::Current().Id, c.expected);
        EXPECT_EQ(&Palettes::Current(), &Palettes::Current());  // resolved once
        EXPECT_EQ(Palettes::FollowSystem(), c.follow);
        EXPECT_FALSE(Palettes::Chosen());
        EXPECT_EQ(phoneReads, c.reads);
        // The phone turns over: only a palette that follows it asks again and switches.
        phoneDark = !c.phoneDark;
        EXPECT_EQ(Palettes::RefreshFromSystem(), c.follow);
        // A following palette has now read twice, once to resolve and once to refresh; a fixed one
        // is still at 0. For "auto" on a dark phone, the phone turns light, the refresh returns
        // true and "sombre" becomes "clair".
        EXPECT_EQ(phoneReads, 2 * c.reads);
        EXPECT_EQ(Palettes::Current().Id, c.follow ? (phoneDark ? "sombre" : "clair") : c.expected);
    }
}

TEST_F(PalettesTest, FollowingThePhoneSwitchesOnceWhenItChanges) {
    phoneDark = true;
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark());
    // The phone was read again but still says dark: the result tells whether the palette changed,
    // not whether the phone was asked.
    EXPECT_FALSE(Palettes::RefreshFromSystem());
    phoneDark = false;
    EXPECT_TRUE(Palettes::RefreshFromSystem());
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
    EXPECT_FALSE(Palettes::RefreshFromSystem());

    // Freezing the palette shown while the phone is dark keeps the dark palette.
    phoneDark = true;
    EXPECT_TRUE(Palettes::RefreshFromSystem());
    // Stops following by storing the id of the palette on screen as the mode, so nothing changes
    // for the player.
    Palettes::SetFollowSystem(false);
    EXPECT_EQ(prefs->GetString("zimbry.theme"), "sombre");
    EXPECT_FALSE(Palettes::FollowSystem());
    phoneDark = false;
    const int reads = phoneReads;
    EXPECT_FALSE(Palettes::RefreshFromSystem());
    EXPECT_EQ(phoneReads, reads);  // a fixed palette never asks the phone
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark());

    // Following again reads the phone at once: it has been light since the step above, so the
    // palette switches without a refresh.
    Palettes::SetFollowSystem(true);
    EXPECT_EQ(prefs->GetString("zimbry.theme"), "auto");
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
}

TEST_F(PalettesTest, SelectStoresFlushesAndDropsThemedSprites) {
    int cleared = 0;
    Palettes::SetThemedSpritesClearer([&] { ++cleared; });
    // Puts one icon in the cache, so that the count of 0 after the switch proves it was emptied.
    PixelIcons::Get(PixelIcons::Star);
    ASSERT_EQ(PixelIcons::CachedCount(), 1u);
    // The switch is measured from this count: storing a choice must add exactly one flush.
    const int flushes = prefs->FlushCount();

    Palettes::Select(Palettes::Dark());
    EXPECT_EQ(prefs->GetString("zimbry.theme"), "sombre");
    EXPECT_EQ(prefs->FlushCount(), flushes + 1);
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark());
    EXPECT_EQ(PixelIcons::CachedCount(), 0u);
    EXPECT_EQ(cleared, 1);

    // Preview switches without storing.
    Palettes::Preview(Palettes::Light());
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
    EXPECT_EQ(prefs->GetString("zimbry.theme"), "sombre");
    // A preview drops the themed sprites as a real choice does, since they were drawn in the
    // previous colours.
    EXPECT_EQ(cleared, 2);
    // The callback refers to the local counter and must not outlive it.
    Palettes::SetThemedSpritesClearer(nullptr);
}

TEST_F(PalettesTest, WelcomeAndForget) {
    Palettes::MarkWelcomed();
    EXPECT_TRUE(Palettes::Chosen());
    EXPECT_EQ(prefs->GetInt("zimbry.bienvenue"), 1);
    EXPECT_EQ(prefs->FlushCount(), 1);
    Palettes::Select(Palettes::Dark());

    Palettes::Forget();
    EXPECT_FALSE(prefs->HasKey("zimbry.bienvenue"));
    EXPECT_FALSE(prefs->HasKey("zimbry.theme"));
    // One flush each for MarkWelcomed, Select and Forget, although Forget removes two keys.
    EXPECT_EQ(prefs->FlushCount(), 3);
    EXPECT_EQ(&Palettes::Current(), &Palettes::Dark());  // unchanged for the rest of the run

    Relaunch();
    EXPECT_FALSE(Palettes::Chosen());
    EXPECT_TRUE(Palettes::FollowSystem());
    // The forgotten choice shows only now: with no mode stored the palette follows the phone,
    // which is light by default in this fixture.
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
}

TEST_F(PalettesTest, UnreadablePhoneModeWarnsAndMeansLight) {
    // Without a query of its own, the palette falls back on the platform's night mode, which the
    // reset leaves unreadable here.
    Palettes::SetSystemQuery(nullptr);
    ZimbryCards::Platform::NightMode::Reset();
    ZimbryCards::Platform::LogCapture log;
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
    EXPECT_TRUE(log.Contains(ZimbryCards::Platform::LogLevel::Warning, "[Thème] Mode du téléphone illisible : "));
    // Each resolve while following asks again, and warns again.
    EXPECT_FALSE(Palettes::RefreshFromSystem());
    EXPECT_EQ(log.Entries().size(), 2u);

    // Any failing query counts as a light phone and names its reason.
    log.Clear();
    Palettes::SetSystemQuery([]() -> bool { throw std::runtime_error("pont fermé"); });
    // Starts from dark so that the fall back to light is visible. The single warning counted below
    // also shows that choosing a palette does not ask the phone.
    Palettes::Select(Palettes::Dark());
    Palettes::SetFollowSystem(true);
    EXPECT_EQ(&Palettes::Current(), &Palettes::Light());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, ZimbryCards::Platform::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "[Thème] Mode du téléphone illisible : pont fermé");
}
