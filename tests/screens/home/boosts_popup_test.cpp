// The boosts popup on the real home screen: its body, its choices and what each one runs, and
// the guards it shares with the frenzy button.
#include "screens/home/home_ads_fixture.h"

#include "screens/home/boosts_popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::UtcTime;

// Half units round up: 45 s halved is 22.5 s and reads 23 s, while 90 s is 1.5 min and reads 2
// min. The unit is chosen after the boost is applied, which is why 60 s halved reads in seconds.
TEST_F(HomeAdsTest, TheBoostsBodyGivesTheReserveAndItsPaceInSecondsOrMinutes) {
    struct Case {
        const char* name;
        int intervalSeconds;
        bool reserve, regen;
        const char* body;
    };
    const Case cases[] = {
        {"default", 60, false, false, "Réserve : 100 énergie · +1 toutes les 1 min"},
        {"regeneration halved", 60, false, true, "Réserve : 100 énergie · +1 toutes les 30 s"},
        {"reserve doubled", 60, true, false, "Réserve : 200 énergie · +1 toutes les 1 min"},
        {"a minute and a half", 90, false, false, "Réserve : 100 énergie · +1 toutes les 2 min"},
        {"22.5 s", 45, false, true, "Réserve : 100 énergie · +1 toutes les 23 s"},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tuning().EnergyRegenInterval = Duration::FromSeconds(c.intervalSeconds);
        const UtcTime now = clock.UtcNow();
        // Both boosts are written in each case because the same player serves them all; Never
        // switches off a boost left running by the case before.
        Player().SetReserveBoostUntilUtc(c.reserve ? now + Duration::FromHours(1) : UtcTime::Never());
        Player().SetRegenBoostUntilUtc(c.regen ? now + Duration::FromHours(1) : UtcTime::Never());
        Wait(0.4);
        Tap(Must("Pubs/Boosts"));
        EXPECT_EQ(PopupTitle(), "Boosts");
        EXPECT_EQ(PopupBody(), c.body);
        Dismiss();
        // The popup must be gone before the next case taps the button, which does nothing while a
        // popup is open.
        EXPECT_FALSE(Popup::IsOpen());
    }
}

// The choices are worded once, when the popup opens. A toast works out the remaining time when its
// choice is tapped, so the two can differ.
TEST_F(HomeAdsTest, TheBoostsChoicesComeInOrderAndShowTheTimeLeftWithoutTicking) {
    BootCounting();
    Home().ShowBoosts();
    EXPECT_EQ(ButtonLabels(), (Journal{"Pub · +10 énergie", "Pub · réserve ×2 pendant 2 h",
                                       "Pub · recharge ×2 pendant 1 h", "Chances des paquets", "Fermer"}));
    TapChoice("Pub · réserve ×2 pendant 2 h");
    WatchAd();
    Home().ShowBoosts();
    TapChoice("Pub · recharge ×2 pendant 1 h");
    WatchAd();
    // One commit for each ad watched; opening the popup adds none.
    EXPECT_EQ(commits, 2);

    // One second after the start, 2 h leaves 1:59:59 and 1 h leaves 59:59.
    clock.Advance(Duration::FromSeconds(1));
    Home().ShowBoosts();
    const Journal running{"Pub · +10 énergie", "Réserve ×2 · encore 1:59:59", "Recharge ×2 · encore 59:59",
                          "Chances des paquets", "Fermer"};
    EXPECT_EQ(ButtonLabels(), running);
    EXPECT_EQ(PopupBody(), "Réserve : 200 énergie · +1 toutes les 30 s");
    clock.Advance(Duration::FromSeconds(10));
    Wait(1);
    EXPECT_EQ(ButtonLabels(), running);

    // A running boost's choice only says how long it still runs.
    TapChoice("Réserve ×2 · encore 1:59:59");
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_EQ(Home().ToastText(), "Réserve ×2 déjà active : encore 1:59:49");
    Home().ShowBoosts();
    // This popup opened after the ten seconds had passed, so its label already reads 59:49 and
    // agrees with the toast.
    TapChoice("Recharge ×2 · encore 59:49");
    EXPECT_EQ(Home().ToastText(), "Recharge ×2 déjà active : encore 59:49");

    // The energy ad, then "Fermer", which does nothing more.
    Home().ShowBoosts();
    TapChoice("Pub · +10 énergie");
    WatchAd();
    // The 100 at the start plus the 10 from the ad, within the doubled reserve of 200.
    EXPECT_EQ(Player().Energy().Current(), 110);
    Home().ShowBoosts();
    TapChoice("Fermer");
    Step();
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_TRUE(OverlayChildren().empty());
    // The third commit belongs to the energy ad. Tapping a running boost or "Fermer" saves
    // nothing.
    EXPECT_EQ(commits, 3);
}

// With no energy, "Ouvrir" brings up a popup instead of a pack. Both of its ways out are followed,
// and the ad brings the energy from 0 to 10.
TEST_F(HomeAdsTest, TheNoEnergyPopupLeadsToTheEnergyAdAndToTheBoosts) {
    Boot();
    Player().Energy().SetCurrent(0);
    Tap(Must("Ouvrir"));
    TapChoice("Autres boosts");
    EXPECT_EQ(PopupTitle(), "Boosts");
    EXPECT_EQ(PopupBody(), "Réserve : 100 énergie · +1 toutes les 1 min");
    Dismiss();

    Wait(0.4);
    Tap(Must("Ouvrir"));
    TapChoice("Regarder une pub (+10)");
    WatchAd();
    EXPECT_EQ(Player().Energy().Current(), 10);
    EXPECT_EQ(Home().ToastText(), "+10 énergie");
    EXPECT_EQ(TextAt("Ouvrir/Rangée/Libellé"), "OUVRIR");
}

TEST_F(HomeAdsTest, BoostsAndFrenzyIgnoreTheirButtonWhileAPopupIsOpenOrAMiniGameRuns) {
    bool miniGame = false;
    // The hook captures the variable by reference, so changing miniGame below changes its answer
    // without connecting again.
    HomeScreen::Connect().miniGameActive = [&miniGame] { return miniGame; };
    Boot();
    // One guard at a time is active, so neither can hide a failure of the other.
    for (const bool popup : {true, false}) {
        SCOPED_TRACE(popup ? "popup" : "mini-game");
        miniGame = !popup;
        if (popup) Popup::Show(*Home().Overlay(), "Déjà là", "", nullptr, {Popup::Choice("OK", nullptr, true, true)});
        Home().ShowBoosts();
        Home().OnFrenzy();
        // A refused popup must not wait in the queue either, or it would appear once the first one
        // closes.
        EXPECT_EQ(Popup::QueuedCount(), 0u);
        EXPECT_EQ(PopupTitle(), popup ? "Déjà là" : "");
        if (popup) Dismiss();
    }
    // With both guards lifted, the same call opens its popup, which shows that the guards were
    // what held it back.
    miniGame = false;
    Home().OnFrenzy();
    EXPECT_EQ(PopupTitle(), "Frénésie");
}

TEST(BoostsInterval, SecondsBelowAMinuteElseMinutes) {
    struct Case {
        Duration interval;
        const char* text;
    };
    // The unit depends on the exact duration: 59.4 s is below a minute and reads 59 s, while 60 s
    // switches to minutes. Then 150 s is 2.5 min and rounds up to 3.
    const Case cases[] = {{Duration::FromSeconds(30), "30 s"},
                          {Duration::FromMilliseconds(59'400), "59 s"},
                          {Duration::FromSeconds(60), "1 min"},
                          {Duration::FromSeconds(150), "3 min"},
                          {Duration::FromMinutes(25), "25 min"}};
    for (const Case& c : cases) EXPECT_EQ(BoostsPopup::Interval(c.interval), c.text) << c.text;
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
