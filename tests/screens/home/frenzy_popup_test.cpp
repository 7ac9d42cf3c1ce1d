// The frenzy button on the real home screen: its toasts, its popup, and a frenzy that collects
// the cards on show and chains free packs.
#include "screens/home/home_ads_fixture.h"

#include "formats/save_game.h"
#include "screens/home/frenzy_popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::UtcTime;

// The first case has both a running frenzy and a pending cooldown, so it also fixes which one the
// toast names: the frenzy. The other two sit on either side of the change of format, 3552 s giving
// 59:12 and a full hour giving 1:00:00. The settable clock does not follow the frames, so the wait
// before each tap takes nothing off these times.
TEST_F(HomeAdsTest, TheFrenzyButtonToastsWhileAFrenzyOrItsCooldownRunsElseOffersOne) {
    Boot();
    const UtcTime now = clock.UtcNow();
    struct Case {
        UtcTime until, ready;
        const char* toast;
    };
    const Case cases[] = {
        {now + Duration::FromSeconds(20), now + Duration::FromMinutes(59), FrenzyPopup::RunningToast},
        {UtcTime::Never(), now + Duration::FromSeconds(59 * 60 + 12), "Prochaine frénésie dans 59:12"},
        {UtcTime::Never(), now + Duration::FromHours(1), "Prochaine frénésie dans 1:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        Player().SetFrenzyUntilUtc(c.until);
        Player().SetFrenzyReadyUtc(c.ready);
        Wait(0.4);
        Tap(Must("Pubs/Frénésie"));
        EXPECT_EQ(Home().ToastText(), c.toast);
        EXPECT_FALSE(Popup::IsOpen());
    }

    // Once the cooldown is over: the popup, whose cooldown sentence is fixed text.
    Tuning().FrenzyDuration = Duration::FromSeconds(45);
    Tuning().FrenzyCooldown = Duration::FromHours(3);
    // The last case left the cooldown ending one hour after now, so this lands exactly on its end:
    // the button must offer a frenzy from that very instant.
    clock.Advance(Duration::FromHours(1));
    Wait(0.4);
    Tap(Must("Pubs/Frénésie"));
    EXPECT_EQ(PopupTitle(), "Frénésie");
    EXPECT_EQ(PopupBody(),
              "Regarde une pub : pendant 45 secondes, tous les paquets sont gratuits et s'enchaînent.\n"
              "Une frénésie par heure.");
    EXPECT_EQ(ButtonLabels(), (Journal{"Regarder la pub", "Plus tard"}));
    TapChoice("Plus tard");
    Step();
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_FALSE(Ads::IsShowing());
    EXPECT_FALSE(Game().IsFrenzyActive(Player()));
}

TEST_F(HomeAdsTest, AFrenzyAdWhileCardsAreShownCollectsThemAtOnceAndChainsFreePacks) {
    BootCounting();
    Player().Energy().SetCurrent(10);
    std::vector<double> finished;
    Stage().Finished.Subscribe([this, &finished](const Core::PackResult&) { finished.push_back(host->Now()); });
    QueuePack();
    Tap(Must("Ouvrir"));
    RevealAll();
    const double shown = host->Now();
    // From here the count covers just the frenzy, whose claim and early collection must make a
    // single commit.
    commits = 0;

    Home().OnFrenzy();
    TapChoice("Regarder la pub");
    WatchAd();
    // TapChoice waits half a second and the countdown lasts two, so about 2.5 s have passed.
    // Staying under 3 s ties the collection checked next to the frenzy and not to the cards' own
    // timer.
    EXPECT_LT(host->Now() - shown, 3) << "before the automatic collection";
    EXPECT_TRUE(Stage().IsCollecting());
    EXPECT_EQ(Home().ToastText(), "Frénésie ! Paquets gratuits pendant 30 s");
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).FrenzyUntilUtc(), clock.UtcNow() + Duration::FromSeconds(30));

    for (int pack = 1; pack <= 2; ++pack) {
        SCOPED_TRACE(pack);
        // The next pack opens by itself, so its draws must be queued before a wait can reach that
        // moment. Finish 1 is the pack paid with energy, after which frenzy pack 1 opens; finish 2
        // is that free pack.
        QueuePack();
        WaitUntil([&] { return static_cast<int>(finished.size()) == pack; });
        WaitUntil([this] { return Stage().IsOpening(); });
        EXPECT_NEAR(host->Now() - finished.back(), HomeScreen::FrenzyOpenPause, Frame);
        EXPECT_EQ(Home().FrenzyPacks(), pack);
        RevealAll();
    }
    // The paid pack used up the 10 energy, so the two that followed can only have been free.
    EXPECT_EQ(Player().Energy().Current(), 0);
    EXPECT_EQ(TextAt("Ouvrir/Rangée/Libellé"), "FRÉNÉSIE");
}

// Whether the cards of a pack are still face down when the frenzy starts.
class FrenzyStartTest : public HomeAdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FrenzyStartTest, OpensAPackAtOnceOnlyWhenTheStageIsFree) {
    const bool faceDown = GetParam();
    Boot();
    // Ten energy pays for the pack whose cards stay face down; zero shows that the pack a frenzy
    // opens needs none.
    Player().Energy().SetCurrent(faceDown ? 10 : 0);
    if (faceDown) {
        QueuePack();
        Tap(Must("Ouvrir"));
        WaitUntil([this] { return !Stage().IsOpening(); });
    }
    Home().OnFrenzy();
    // The toast quotes the duration the popup offered.
    Tuning().FrenzyDuration = Duration::FromSeconds(40);
    TapChoice("Regarder la pub");
    // Only the idle stage opens a pack when the ad ends, so only that case needs draws. With cards
    // face down the frenzy starts but its pack count stays at 0.
    if (!faceDown) QueuePack();
    WatchAd();
    EXPECT_EQ(Home().ToastText(), "Frénésie ! Paquets gratuits pendant 30 s");
    EXPECT_TRUE(Game().IsFrenzyActive(Player()));
    EXPECT_EQ(Stage().IsOpening(), !faceDown);
    EXPECT_EQ(Stage().IsRevealing(), faceDown);
    EXPECT_EQ(Home().FrenzyPacks(), faceDown ? 0 : 1);
    EXPECT_TRUE(random->Done());
}

INSTANTIATE_TEST_SUITE_P(Stage, FrenzyStartTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "CardsFaceDown" : "Idle"; });

}  // namespace
}  // namespace ZimbryCards::App::Testing
