// The rewards for a watched ad on the real home screen: energy, the quick reveal, the reserve
// and regeneration boosts, the daily cap, refused claims, the odds popup and a failed save.
#include "screens/home/home_ads_fixture.h"

#include "events/game_events.h"
#include "formats/save_game.h"
#include "platform/system/log.h"
#include "support/faulty_disk.h"
#include "screens/home/pack_odds.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::UtcTime;

TEST_F(HomeAdsTest, TheEnergyAdGrantsOnlyOnceTheCoverAndTheCountdownAreGone) {
    BootCounting();
    std::vector<int> gained;
    GameEvents::EnergyGained.Subscribe([&gained](int amount) { gained.push_back(amount); });
    Journal atReward;
    // Takes a snapshot at the moment of the commit, which a check after WatchAd could not see. A
    // lone "libre" means that the overlay had no live child left and that the ad service was
    // already free when the reward was granted.
    Session().SubscribeChanged([this, &atReward] {
        atReward = OverlayChildren();
        atReward.push_back(Ads::IsShowing() ? "occupé" : "libre");
    });

    Home().OnRewardedAd();
    EXPECT_EQ(OverlayChildren(), (Journal{"Chargement de la pub", "Publicité simulée"}));
    EXPECT_EQ(CountdownText(), "Publicité (simulée)\n« energie »\n\n2");
    Wait(1);
    EXPECT_EQ(CountdownText(), "Publicité (simulée)\n« energie »\n\n1");
    // Halfway through the countdown nothing may have been granted or committed yet.
    EXPECT_EQ(Player().Energy().Current(), 100);
    EXPECT_EQ(commits, 0);

    WatchAd();
    EXPECT_EQ(atReward, Journal{"libre"});
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(gained, std::vector<int>{10});
    EXPECT_EQ(Home().ToastText(), "+10 énergie");
    // The reward is added on top of a full reserve of 100 and is saved as 110, not clamped to the
    // maximum.
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).Energy().Current(), 110);
    // Above the ceiling the chip shows the true value.
    Wait(HomeScreen::RefreshInterval);
    EXPECT_EQ(TextAt("Énergie/Valeur"), "110/100");
    EXPECT_TRUE(OverlayChildren().empty());
}

TEST_F(HomeAdsTest, TheDailyCapGivesItsToastAndNoAd) {
    BootCounting();
    Tuning().RewardedAdsPerDay = 1;
    Home().OnRewardedAd();
    WatchAd();
    EXPECT_EQ(Player().Energy().Current(), 110);

    // From the boosts popup and from the "Plus d'énergie" popup alike.
    for (const char* path : {"boosts", "plus d'énergie"}) {
        SCOPED_TRACE(path);
        // Clears the toast of the previous pass; otherwise the second path could pass on the text
        // the first one left behind.
        Home().Toast("");
        if (std::string(path) == "boosts") {
            Home().ShowBoosts();
            TapChoice("Pub · +10 énergie");
        } else {
            // With no energy the open button leads to the "Plus d'énergie" popup instead of
            // opening a pack, which is why no draws are queued here.
            Player().Energy().SetCurrent(0);
            Tap(Must("Ouvrir"));
            TapChoice("Regarder une pub (+10)");
        }
        EXPECT_EQ(Home().ToastText(), HomeAds::DailyCapToast);
        EXPECT_FALSE(Ads::IsShowing());
        Step();
        EXPECT_TRUE(OverlayChildren().empty());
    }
    // The one commit is that of the first ad: neither refusal may add another.
    EXPECT_EQ(commits, 1);

    // The next day the cap starts again.
    clock.Advance(Duration::FromHours(24));
    Home().OnRewardedAd();
    EXPECT_TRUE(Ads::IsShowing());
}

// Each reward: how it is asked for (a button, then a popup's choice), and what makes its claim
// refused while its ad runs.
struct RefusedCase {
    // Also serves as the suffix of the test's name, where GoogleTest takes only ASCII letters,
    // digits and underscores, hence the missing accents.
    const char* name;
    void (HomeScreen::*ask)();
    // The exact label of the popup button to tap, or null when asking starts the ad directly. The
    // labels quote amounts and durations, so changing the default tuning changes them too.
    const char* choice;
    // Runs once the ad is showing. The request has then already been accepted, so only the check
    // made at claim time can still refuse the reward.
    std::function<void(Core::PlayerState&, UtcTime now)> meanwhile;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedClaimTest : public HomeAdsTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedClaimTest, ChangesSavesAndShowsNothing) {
    const RefusedCase& c = GetParam();
    BootCounting();
    // Matches the three CountAd calls of the "energie" case: the day starts at 0, which lets the
    // ad begin, and stands at the cap of 3 when the claim is made.
    Tuning().RewardedAdsPerDay = 3;
    (Home().*c.ask)();
    if (c.choice) TapChoice(c.choice);
    ASSERT_TRUE(Ads::IsShowing());
    c.meanwhile(Player(), clock.UtcNow());
    // Taken after the interfering change, so the comparison at the end isolates what the claim
    // itself did.
    const std::string before = Core::SaveGame::Save(Player());
    // A marker text: finding it unchanged after the ad proves that the refusal showed no toast of
    // its own.
    Home().Toast("avant");

    WatchAd();
    EXPECT_EQ(Core::SaveGame::Save(Player()), before);
    EXPECT_EQ(commits, 0);
    EXPECT_FALSE(std::filesystem::exists(GameSession::SavePath()));
    EXPECT_EQ(Home().ToastText(), "avant");
    EXPECT_TRUE(Stage().IsIdle());
    EXPECT_FALSE(Popup::IsOpen());
}

// The energy claim is refused through the daily cap. The other four are refused because an end or
// ready time has moved five minutes ahead, as if the boost were already active or the cooldown
// already running.
INSTANTIATE_TEST_SUITE_P(
    Rewards, RefusedClaimTest,
    ::testing::Values(
        RefusedCase{"energie", &HomeScreen::OnRewardedAd, nullptr,
                    [](Core::PlayerState& p, UtcTime) {
                        for (int i = 0; i < 3; ++i) p.Daily().CountAd();
                    }},
        RefusedCase{"express", &HomeScreen::OnQuickReveal, nullptr,
                    [](Core::PlayerState& p, UtcTime now) { p.SetQuickRevealUntilUtc(now + Duration::FromMinutes(5)); }},
        RefusedCase{"reserve", &HomeScreen::ShowBoosts, "Pub · réserve ×2 pendant 2 h",
                    [](Core::PlayerState& p, UtcTime now) { p.SetReserveBoostUntilUtc(now + Duration::FromMinutes(5)); }},
        RefusedCase{"recharge", &HomeScreen::ShowBoosts, "Pub · recharge ×2 pendant 1 h",
                    [](Core::PlayerState& p, UtcTime now) { p.SetRegenBoostUntilUtc(now + Duration::FromMinutes(5)); }},
        RefusedCase{"frenesie", &HomeScreen::OnFrenzy, "Regarder la pub",
                    [](Core::PlayerState& p, UtcTime now) { p.SetFrenzyReadyUtc(now + Duration::FromMinutes(5)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeAdsTest, ExpressToastsItsDurationThenItsTimeLeft) {
    BootCounting();
    Tap(Must("Pubs/Express"));
    WatchAd();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Home().ToastText(), "Express : glisse sur les cartes pour tout révéler pendant 30 min");
    EXPECT_TRUE(Game().IsQuickRevealActive(Player()));
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).QuickRevealUntilUtc(), clock.UtcNow() + Duration::FromMinutes(30));

    // 30:00 less 75 s leaves 28:45, in the toast and on the button alike. The sum is exact because
    // the ad's countdown did not move the game clock.
    clock.Advance(Duration::FromSeconds(75));
    Wait(0.4);
    Tap(Must("Pubs/Express"));
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_EQ(Home().ToastText(), "Express déjà actif : encore 28:45");
    EXPECT_EQ(TextAt("Pubs/Express/Contenu/Rangée/Texte"), "28:45");
}

// 2.5 must give 3, where rounding halves to even would give 2; 1.5 must give 2, which rules out
// truncation.
TEST_F(HomeAdsTest, WholeNumbersOfTheToastsRoundHalvesAwayFromZero) {
    BootCounting();
    Tuning().QuickRevealDuration = Duration::FromSeconds(150);  // 2.5 min
    Tuning().RegenBoostDuration = Duration::FromMinutes(90);    // 1.5 h
    Home().OnQuickReveal();
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Express : glisse sur les cartes pour tout révéler pendant 3 min");
    HomeAds::OnRegenBoost(Home());
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Recharge ×2 pendant 2 h");
}

TEST_F(HomeAdsTest, TheReserveAndRegenerationBoostsToastTheirGainThenTheirTimeLeft) {
    BootCounting();
    HomeAds::OnReserveBoost(Home());
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Réserve ×2 pendant 2 h : jusqu'à 200 énergie");
    HomeAds::OnRegenBoost(Home());
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Recharge ×2 pendant 1 h");
    EXPECT_EQ(commits, 2);
    const Core::PlayerState saved = Core::SaveGame::Load(SaveText());
    EXPECT_EQ(saved.ReserveBoostUntilUtc(), clock.UtcNow() + Duration::FromHours(2));
    EXPECT_EQ(saved.RegenBoostUntilUtc(), clock.UtcNow() + Duration::FromHours(1));

    // Both boosts began at the same clock time, so 2:05 comes off each: 2:00:00 becomes 1:57:55
    // and 1:00:00 becomes 57:55, without an hour field. Asking again starts no ad and commits
    // nothing.
    clock.Advance(Duration::FromSeconds(125));
    HomeAds::OnReserveBoost(Home());
    EXPECT_EQ(Home().ToastText(), "Réserve ×2 déjà active : encore 1:57:55");
    HomeAds::OnRegenBoost(Home());
    EXPECT_EQ(Home().ToastText(), "Recharge ×2 déjà active : encore 57:55");
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_EQ(commits, 2);
}

TEST_F(HomeAdsTest, TheOddsPopupShowsTheOddsText) {
    Boot();
    Home().ShowBoosts();
    TapChoice("Chances des paquets");
    EXPECT_EQ(PopupTitle(), "Chances des paquets");
    // The expected text is built from the session's own configuration, so a change of the odds
    // does not break this test.
    EXPECT_EQ(PopupBody(), PackOdds::Describe(Game().Config()));
    EXPECT_EQ(ButtonLabels(), Journal{"OK"});
    Dismiss();
    EXPECT_FALSE(Popup::IsOpen());
}

TEST_F(HomeAdsTest, AClaimThatCannotBeSavedIsLoggedAndTheGameGoesOn) {
    using Call = ZimbryCards::Testing::FaultyDisk::Call;
    struct Case {
        const char* name;
        // Both receive the data folder as well as the disk, since the last case damages the real
        // folder and leaves the disk object alone.
        std::function<void(ZimbryCards::Testing::FaultyDisk&, const std::filesystem::path& data)> fail, heal;
    };
    const auto heal = [](ZimbryCards::Testing::FaultyDisk& disk, const std::filesystem::path&) { disk.Heal(); };
    const Case cases[] = {
        {"a full disk", [](auto& disk, const auto&) { disk.FillUpFor(".tmp"); }, heal},
        {"a refused rename", [](auto& disk, const auto&) { disk.Fail(Call::Rename, ".tmp", EROFS); }, heal},
        {"a file in the data folder's place",
         [](auto&, const std::filesystem::path& data) {
             // This also deletes the save written by the earlier cases, so that nothing can be
             // read back until the folder is restored.
             std::filesystem::remove_all(data);
             std::ofstream(data) << "pas un dossier";
         },
         [](auto&, const std::filesystem::path& data) {
             std::filesystem::remove(data);
             std::filesystem::create_directories(data);
         }},
    };
    ZimbryCards::Testing::FaultyDisk disk;
    BootOn(disk);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Energy carries over from case to case, 20 more each time: 100, then 120, then 140.
        const int before = Player().Energy().Current();
        // A fresh capture for each case, so an error logged by an earlier one cannot satisfy the
        // check.
        Platform::LogCapture log;
        c.fail(disk, dir / "data");
        // Read after the fault is in place: in the last case the fault itself removes the save,
        // and a copy read earlier would differ for that reason alone.
        const std::string previous = SaveText();
        Home().OnRewardedAd();
        WatchAd();
        EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Sauvegarde impossible après une pub : "));
        EXPECT_EQ(SaveText(), previous);
        // The reward stays in memory and shows; the screen keeps running.
        EXPECT_EQ(Player().Energy().Current(), before + 10);
        EXPECT_EQ(Home().ToastText(), "+10 énergie");
        Wait(HomeScreen::RefreshInterval);
        EXPECT_EQ(TextAt("Énergie/Valeur"), Core::Format("{0}/100", before + 10));

        // Once the disk is back, the next commit writes it.
        c.heal(disk, dir / "data");
        Home().Toast("");
        Home().OnRewardedAd();
        WatchAd();
        // Both rewards reach the file: the one whose save failed stayed in memory and is written
        // along with the second.
        EXPECT_EQ(Core::SaveGame::Load(SaveText()).Energy().Current(), before + 20);
        // The failed attempts must leave no temporary file beside the save once a write has
        // succeeded.
        for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
            EXPECT_EQ(entry.path().filename(), "sauvegarde.json");
    }
}

TEST_F(HomeAdsTest, ARewardAfterACanvasRebuildIsGrantedOnce) {
    BootCounting();
    HomeAds::OnReserveBoost(Home());
    // Replaces the interface while the ad is running, so the reward arrives after the screen that
    // asked for it has been rebuilt. Home() looks the screen up at each call, so the calls further
    // down reach the new one.
    ZimbryApp::Rebuild();
    Step();
    WatchAd();
    EXPECT_EQ(commits, 1);
    // The maximum is doubled once, from 100 to 200, and the single commit above shows that the old
    // and new screens did not both claim.
    EXPECT_EQ(Game().EnergyMax(Player()), 200);
    EXPECT_TRUE(OverlayChildren().empty());
    // The new screen counts on and takes the next ad.
    HomeAds::OnRegenBoost(Home());
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Recharge ×2 pendant 1 h");
    EXPECT_EQ(commits, 2);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
