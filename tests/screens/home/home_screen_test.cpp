// The home screen on the real game: its bands, counters, toast, refresh and navigation.
#include "screens/home/home_fixture.h"

#include "formats/save_game.h"
#include "platform/system/app_info.h"
#include "ui/popup.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::UtcTime;

// Reads real screen rectangles after a full boot, so a shift in any parent shows up as well. It
// covers three things in turn: the distance of each band from the screen edges, the order of the
// children, and the geometry of the showcase row.
TEST_F(HomeTest, BandsSitWhereTheLayoutPutsThem) {
    Boot();
    const Rect root = ScreenRect(Home().GetNode());
    // Fatal, because the numbers below are written for a root of 1080 by 2280. With another size
    // each band would fail for a reason that is not its own.
    ASSERT_FLOAT_EQ(root.width, 1080);
    ASSERT_FLOAT_EQ(root.height, 2280);
    struct Band {
        const char* path;
        // Picks the vertical edge that nearEdge and farEdge are measured from; left and right do
        // not depend on it.
        bool fromTop;
        float nearEdge, farEdge;  // distances from the top (or bottom) edge
        float left, right;        // distances from the left and right edges
    };
    // A right-hand entry such as 1080 - 550 is a distance too: Énergie starts at 30 and ends 530
    // from the right, so it is 520 wide. Both button rows split the inner width 1080 - 2 * 36 =
    // 1008 into thirds of 336. In the ad row the buttons stop 8 short of each dividing line:
    // Boosts ends at 364 and Express starts at 380, a gap of 16. With 10 instead of 8, the bottom
    // bar has gaps of 20.
    std::vector<Band> bands = {
        {"Énergie", true, 24, 128, 30, 1080 - 550},
        {"Registre", true, 24, 128, 1080 - 330, 30},
        {"Vitrine", true, 152, 482, 30, 30},
        {"Message", true, 500, 580, 40, 40},
        {"Centre", true, 500, 2280 - 600, 30, 30},
        {"Statut", false, 548, 596, 40, 40},
        {"Ouvrir", false, 380, 540, 36, 36},
        {"Pubs", false, 222, 352, 36, 36},
        {"Barre du bas", false, 30, 202, 36, 36},
        {"Pubs/Boosts", false, 222, 352, 36, 36 + 2 * 336 + 8},
        {"Pubs/Express", false, 222, 352, 36 + 336 + 8, 36 + 336 + 8},
        {"Pubs/Frénésie", false, 222, 352, 36 + 2 * 336 + 8, 36},
        {"Barre du bas/Collection", false, 30, 202, 36, 36 + 2 * 336 + 10},
        {"Barre du bas/Alchimie", false, 30, 202, 36 + 336 + 10, 36 + 336 + 10},
        {"Barre du bas/Réglages", false, 30, 202, 36 + 2 * 336 + 10, 36},
    };
    // The debug button exists in editor and debug builds only. Other builds must not have the node
    // at all, rather than have it hidden.
    if (Platform::IsEditorOrDebugBuild()) bands.push_back({"DEV", false, 608, 672, 24, 1080 - 144});
    else EXPECT_EQ(Find("DEV"), nullptr);
    for (const Band& b : bands) {
        SCOPED_TRACE(b.path);
        const Rect r = ScreenRect(Must(b.path));
        // y grows upwards here, so the distance from the top is taken from the rectangle's upper
        // edge, r.y + r.height. The far edge is then the near distance plus the height, whichever
        // side is measured.
        const float top = root.y + root.height - (r.y + r.height), bottom = r.y - root.y;
        EXPECT_NEAR(b.fromTop ? top : bottom, b.nearEdge, 0.01f);
        EXPECT_NEAR(b.fromTop ? top + r.height : bottom + r.height, b.farEdge, 0.01f);
        EXPECT_NEAR(r.x - root.x, b.left, 0.01f);
        EXPECT_NEAR(root.x + root.width - (r.x + r.width), b.right, 0.01f);
    }

    // Drawn in this order: the stage over the bottom bands (the collected cards fly over them to
    // the "Collection" button), the toast line over the stage.
    Journal order;
    // Compares the whole list, so a new direct child of the home screen fails here until its place
    // in the order is settled.
    for (const Node* c : Home().GetNode().Children()) order.push_back(c->Name());
    Journal expected{"Énergie", "Registre", "Vitrine", "Statut", "Ouvrir", "Pubs", "Barre du bas", "Centre", "Message"};
    if (Platform::IsEditorOrDebugBuild()) expected.push_back("DEV");
    EXPECT_EQ(order, expected);

    // The showcase cards stand 24 above the box's bottom, 14 apart, centred as a row.
    const Rect box = ScreenRect(Must("Vitrine"));
    // 540 is the middle of the 1080 wide screen and 453 half the row, so the first card starts at
    // 87 and the row spans 906. Changing a width or the gap moves this start as well.
    float left = 540 - 453;
    for (size_t i = 0; i < HomeScreen::ShowcaseWidths.size(); ++i) {
        SCOPED_TRACE(i);
        // The box has children other than cards, so the i-th card is found by counting the nodes
        // named "Carte" only; seen goes up for those alone because && stops at the name. Child(0)
        // is just the starting value, kept if there is no i-th card.
        Node* card = Must("Vitrine").Child(0);
        int seen = 0;
        for (Node* c : Must("Vitrine").Children())
            if (c->Name() == "Carte" && seen++ == static_cast<int>(i)) card = c;
        const float w = HomeScreen::ShowcaseWidths[i];
        const Rect r = ScreenRect(*card);
        EXPECT_NEAR(r.x, left, 0.01f);
        EXPECT_NEAR(r.width, w, 0.01f);
        // The height follows from the width at a fixed ratio of 1.4, so cards of different widths
        // keep one shape and share a bottom line.
        EXPECT_NEAR(r.height, 1.4f * w, 0.01f);
        EXPECT_NEAR(r.y - box.y, 24, 0.01f);
        // Ranks shown to the player start at 1, the index at 0.
        EXPECT_EQ(TextOf(card->Find("Rang/Texte")), std::to_string(i + 1));
        left += w + 14;
    }
}

// Runs the open button through its states with direct refreshes. A frenzy wins over bonus packs
// and energy, bonus packs keep the button usable without energy, and with neither the button turns
// into an offer of energy.
TEST_F(HomeTest, OpenButtonFollowsPacksEnergyAndFrenzy) {
    Boot();
    struct Case {
        const char* what;
        int bonus, energy;
        double frenzySeconds;  // 0 for none
        bool unlimited;
        std::string label;
        bool bolt, cost;
        // Checked even when the cost is hidden: the label then still holds "10". Only a frenzy
        // writes something else there, the seconds left.
        std::string costText;
        Platform::Color fill;
        std::string value;
    };
    // A pack costs 10, so energy of exactly 10 is enough and 4 is not. With both bonus packs and
    // energy the plain label and the cost stay; "BONUS" appears only when the energy is short. The
    // seconds of a frenzy round up, 12.2 to 13 while 12 stays 12, so the button does not read 0
    // while time is left.
    const Case cases[] = {
        {"bonus packs and energy", 3, 25, 0, false, "OUVRIR", true, true, "10", Ui::Accent(), "25/100"},
        {"bonus packs without energy", 3, 4, 0, false, "OUVRIR · BONUS", false, false, "10", Ui::Accent(), "4/100"},
        {"neither", 0, 4, 0, false, "PLUS D'ÉNERGIE", false, false, "10", Ui::PanelLight(), "4/100"},
        {"energy only", 0, 10, 0, false, "OUVRIR", true, true, "10", Ui::Accent(), "10/100"},
        {"frenzy, 12.2 s left", 0, 4, 12.2, false, "FRÉNÉSIE", false, true, "13", Ui::Danger, "4/100"},
        {"frenzy, 12 s left", 2, 40, 12, false, "FRÉNÉSIE", false, true, "12", Ui::Danger, "40/100"},
        {"unlimited energy", 0, 4, 0, true, "OUVRIR", false, false, "10", Ui::Accent(), "∞"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets all four inputs, so nothing carries over from the one before. That is
        // also why a case without a frenzy writes Never instead of leaving the field alone.
        Player().SetBonusPacks(c.bonus);
        Player().Energy().SetCurrent(c.energy);
        // Goes through milliseconds to keep the fraction: cut to whole seconds, 12.2 would become
        // 12 and the rounding up would go untested.
        Player().SetFrenzyUntilUtc(c.frenzySeconds > 0
                                       ? clock.UtcNow() + Duration::FromMilliseconds(static_cast<int64_t>(c.frenzySeconds * 1000))
                                       : UtcTime::Never());
        Session().SetUnlimitedEnergy(c.unlimited);
        // Refreshes by hand, without waiting for the periodic refresh, so the time left is read at
        // the same clock value it was set from.
        Home().RefreshCounters();
        EXPECT_EQ(TextAt("Ouvrir/Rangée/Libellé"), c.label);
        EXPECT_EQ(Must("Ouvrir/Rangée/Icône bolt").ActiveSelf(), c.bolt);
        EXPECT_EQ(Must("Ouvrir/Rangée/Coût").ActiveSelf(), c.cost);
        EXPECT_EQ(TextAt("Ouvrir/Rangée/Coût"), c.costText);
        EXPECT_EQ(Must("Ouvrir/Remplissage").Get<Image>()->GetColor(), c.fill);
        EXPECT_EQ(TextAt("Énergie/Valeur"), c.value);
        EXPECT_EQ(Must("Ouvrir/Paquets bonus").ActiveSelf(), c.bonus > 0);
        // The badge's text matters only while the badge shows, so it is not checked at zero bonus
        // packs.
        if (c.bonus > 0) {
            EXPECT_EQ(TextAt("Ouvrir/Paquets bonus/Texte"), std::string("+").append(std::to_string(c.bonus)));
        }
    }
}

// Walks one player through successive states, and later steps build on earlier ones: the deadlines
// set from now and the cards added stay in force until they are replaced.
TEST_F(HomeTest, EnergyTimerBoostLabelsStatusAndRegistry) {
    Boot();
    EXPECT_EQ(TextAt("Énergie/Valeur"), "100/100");
    EXPECT_EQ(TextAt("Énergie/Minuteur"), "plein");
    EXPECT_EQ(TextAt("Registre/Pourcentage"), "0 %");
    EXPECT_EQ(TextAt("Vitrine/Compte"), "0 / 6");
    EXPECT_EQ(TextAt("Statut/Texte"), "");
    EXPECT_EQ(TextAt("Pubs/Express/Contenu/Rangée/Texte"), "Express");
    EXPECT_EQ(TextAt("Pubs/Frénésie/Contenu/Rangée/Texte"), "Frénésie");

    // Above the ceiling after a rewarded ad: the true value, still full.
    Player().Energy().SetCurrent(112);
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Énergie/Valeur"), "112/100");
    EXPECT_EQ(TextAt("Énergie/Minuteur"), "plein");

    // Below it: the time to the next point, minutes without a leading zero.
    Player().Energy().SetCurrent(90);
    // One point comes back each minute. With the last one counted 20 s ago, 40 s remain, shown as
    // "0:40".
    Player().Energy().SetLastRegenUtc(clock.UtcNow() - Duration::FromSeconds(20));
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Énergie/Minuteur"), "+1 · 0:40");

    // Kept once, because the clock is moved further down and the later times must still count from
    // this moment.
    const UtcTime now = clock.UtcNow();
    Player().SetQuickRevealUntilUtc(now + Duration::FromSeconds(5 * 60 + 7));
    // The frenzy button counts down to when it is available again, here 3600 + 303 s, hence
    // "1:05:03". Once a frenzy runs, the same label shows its remaining time instead.
    Player().SetFrenzyReadyUtc(now + Duration::FromHours(1) + Duration::FromSeconds(5 * 60 + 3));
    // Two different cards out of the five in the catalog make 2 / 5 = 40 %.
    Player().Collection().Add("c", Variant::Normal, 1);
    Player().Collection().Add("r", Variant::Normal, 1);
    // Fills the third place and leaves the first two empty: the count is of filled places, not of
    // the highest one used.
    Player().Showcase().emplace(2, Core::CardLook("c", Variant::Normal, 1));
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Pubs/Express/Contenu/Rangée/Texte"), "05:07");
    EXPECT_EQ(TextAt("Pubs/Frénésie/Contenu/Rangée/Texte"), "1:05:03");
    EXPECT_EQ(TextAt("Registre/Pourcentage"), "40 %");
    EXPECT_EQ(TextAt("Vitrine/Compte"), "1 / 6");
    // The percentage follows the device's culture.
    Core::Culture::SetCurrent(Core::Culture::French());
    Home().RefreshCounters();
    // French puts a narrow no-break space, U+202F, before the percent sign; the invariant form
    // above has a plain space.
    EXPECT_EQ(TextAt("Registre/Pourcentage"), "40\u202F%");
    // The culture is set through a static call and is not tied to this screen, so it is put back
    // before anything else is formatted.
    Core::Culture::SetCurrent(Core::Culture::Invariant());

    // A phone clock earlier than the last visit.
    Player().SetLastSeenUtc(now + Duration::FromMinutes(5));
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Statut/Texte"), "Heure du téléphone en retard : le jeu attend qu'elle rattrape");

    // During a frenzy its own remaining time, minutes without a leading zero.
    clock.Set(now + Duration::FromMinutes(6));
    // The clock now stands one minute past the last visit set above, so the status line must be
    // empty again without any other change.
    Player().SetFrenzyUntilUtc(clock.UtcNow() + Duration::FromSeconds(25));
    Home().RefreshCounters();
    EXPECT_EQ(TextAt("Pubs/Frénésie/Contenu/Rangée/Texte"), "0:25");
    EXPECT_EQ(TextAt("Statut/Texte"), "");
}

// Needs no game, since the function is static. Below one hour the minutes take two digits; from
// exactly 3600 s on the hours appear without padding, and they run past 24 rather than turn into
// days.
TEST(HomeCountdown, HoursOnlyFromOneHourOn) {
    const struct {
        Duration span;
        const char* text;
    } cases[] = {
        {Duration::FromSeconds(4 * 60 + 7), "04:07"},
        {Duration::FromSeconds(59 * 60 + 59), "59:59"},
        {Duration::FromHours(1), "1:00:00"},
        {Duration::FromSeconds(3600 + 5 * 60 + 3), "1:05:03"},
        {Duration::FromHours(25), "25:00:00"},
        {Duration{}, "00:00"},
    };
    // Streams the expected text so that a failure names its case.
    for (const auto& c : cases) EXPECT_EQ(HomeScreen::Countdown(c.span), c.text) << c.text;
}

// Follows the toast's opacity through its life: full for 2.5 s, then a fade that is over 3 s after
// the toast was shown.
TEST_F(HomeTest, TheStartupMessageIsAToastAndANewToastReplacesTheOld) {
    Boot();
    // The startup message must not open a window the player has to close.
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Session().StartupMessage(), "5 cartes chargées. Nouvelle partie.");
    EXPECT_EQ(Home().ToastText(), Session().StartupMessage());
    EXPECT_FLOAT_EQ(Home().ToastAlpha(), 1);

    // Leaves the first toast 0.5 s before its fade. If the second one kept the old timer, it would
    // be gone by the check 2.4 s later.
    Wait(2);
    Home().Toast("Deuxième");
    EXPECT_EQ(Home().ToastText(), "Deuxième");
    Wait(2.4);
    EXPECT_FLOAT_EQ(Home().ToastAlpha(), 1) << "the full 2.5 s again from the second toast";
    // 2.7 s after the second toast, inside the fade; the next wait reaches 3.0 s, where nothing is
    // left of it.
    Wait(0.3);
    EXPECT_LT(Home().ToastAlpha(), 1);
    EXPECT_GT(Home().ToastAlpha(), 0);
    Wait(0.3);
    EXPECT_FLOAT_EQ(Home().ToastAlpha(), 0);

    // Built again with the canvas, the home screen shows the message again.
    ZimbryApp::Rebuild();
    Step();
    EXPECT_EQ(Home().ToastText(), Session().StartupMessage());
    EXPECT_FLOAT_EQ(Home().ToastAlpha(), 1);
}

// Uses two separate times: clock is the game's own, which energy grows by, and host->Now() is the
// time of the frames, which the refresh interval is measured in.
TEST_F(HomeTest, CountersRefreshEveryQuarterSecondAndAfterEveryCommitWithoutSaving) {
    Boot();
    Player().Energy().SetCurrent(50);
    // Starts the minute now, so that each one-minute advance below is worth exactly one point.
    Player().Energy().SetLastRegenUtc(clock.UtcNow());
    // Find the frame of a refresh: the value changes there.
    clock.Advance(Duration::FromMinutes(1));
    WaitUntil([this] { return TextAt("Énergie/Valeur") == "51/100"; });
    // The phase of the refresh is unknown at first, so the first change only marks a refresh
    // frame. The clock moves on right after it, and the second change must then come exactly one
    // interval later.
    const double refreshed = host->Now();
    clock.Advance(Duration::FromMinutes(1));
    WaitUntil([this] { return TextAt("Énergie/Valeur") == "52/100"; });
    EXPECT_NEAR(host->Now() - refreshed, 0.25, 1e-9);
    EXPECT_FALSE(std::filesystem::exists(GameSession::SavePath())) << "the refresh saves nothing";

    // A commit refreshes at once: the counters and the showcase.
    Player().Energy().SetCurrent(30);
    Player().Collection().Add("l", Variant::Golden, 1);
    Player().Showcase().emplace(0, Core::CardLook("l", Variant::Golden, 1));
    Player().Showcase().emplace(1, Core::CardLook("absent", Variant::Normal, 1));
    // No frame is stepped after the commit, so the values checked next must have been refreshed
    // inside the call itself.
    Session().Commit();
    EXPECT_EQ(TextAt("Énergie/Valeur"), "30/100");
    // The place held by the unknown card counts as filled, although it is drawn empty.
    EXPECT_EQ(TextAt("Vitrine/Compte"), "2 / 6");
    Node& showcase = Must("Vitrine");
    std::vector<Node*> cards;
    for (Node* c : showcase.Children())
        if (c->Name() == "Carte") cards.push_back(c);
    // Empty places keep their card node, so there are six whatever the showcase holds. Fatal,
    // because the list is indexed below.
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(TextOf(cards[0]->Find("Cadre/Fond/Titre")), "Lune");
    // A card this catalog does not know is an empty place, and stays in the save.
    EXPECT_EQ(TextOf(cards[1]->Find("Cadre/Fond/Titre")), TextOf(cards[2]->Find("Cadre/Fond/Titre")));
    EXPECT_NE(SaveText().find("absent"), std::string::npos);
}

// Replaces the real screens with functions that write down what they were given, then checks that
// the same requests are dropped under a popup and during a mini-game.
TEST_F(HomeTest, NavigationOpensTheConnectedScreensUnlessSomethingCoversTheHome) {
    Journal opened;
    bool miniGame = false;
    HomeScreen::Connections& c = HomeScreen::Connect();
    // Builds one opener per screen. The noted line holds the names of both nodes received, so
    // passing the wrong parent is caught as well as opening the wrong screen.
    const auto opener = [&opened](const char* name) {
        return [&opened, name](Node& column, Node& overlay, GameSession&) {
            opened.push_back(std::string(name) + " " + column.Name() + " " + overlay.Name());
        };
    };
    c.openCollection = opener("registre");
    c.openAlchemy = opener("alchimie");
    c.openShowcase = opener("vitrine");
    c.openSettings = [&opened](Node& overlay) { opened.push_back("réglages " + overlay.Name()); };
    c.miniGameActive = [&miniGame] { return miniGame; };
    c.showDebug = [&opened](HomeScreen&) { opened.push_back("dev"); };
    Boot();

    // The registry counter and the collection button lead to the same screen, which is why
    // "registre" is expected twice.
    const char* taps[] = {"Barre du bas/Collection", "Registre", "Barre du bas/Alchimie", "Vitrine",
                          "Barre du bas/Réglages"};
    for (const char* path : taps) {
        Wait(0.4);
        Tap(Must(path));
    }
    // The brackets around the list are needed: the preprocessor would take the commas between its
    // braces for separate macro arguments.
    EXPECT_EQ(opened, (Journal{"registre Colonne portrait Fenêtres", "registre Colonne portrait Fenêtres",
                               "alchimie Colonne portrait Fenêtres", "vitrine Colonne portrait Fenêtres",
                               "réglages Fenêtres"}));

    // The popup's dim layer keeps taps off the home screen; the screens stay shut even when asked.
    opened.clear();
    Popup::Show(*Home().Overlay(), "Ouvert", "", nullptr, {Popup::Choice("OK", nullptr, true, true)});
    // Calls the methods directly, because the popup would stop a tap before it reached a button.
    // This shows that each method checks for itself whether the screen is covered.
    Home().ShowCollectionInfo();
    Home().ShowAlchemy();
    Home().ShowShowcase();
    Home().ShowSettings();
    TapChoice("OK");
    EXPECT_FALSE(Popup::IsOpen());
    // Nothing lies over the buttons now, so the taps arrive and only the mini-game flag can hold
    // them back.
    miniGame = true;
    for (const char* path : taps) {
        Wait(0.4);
        Tap(Must(path));
    }
    EXPECT_TRUE(opened.empty());

    if (Platform::IsEditorOrDebugBuild()) {
        // miniGame is still true here: the debug button does not wait for the mini-game as the
        // others do.
        Tap(Must("DEV"));
        EXPECT_EQ(opened, Journal{"dev"});
    }
}

// Connections may be left empty, so each button has to look before it calls; calling an empty
// std::function would throw.
TEST_F(HomeTest, ButtonsOfScreensNotConnectedDoNothing) {
    HomeScreen::Connect() = {};
    Boot();
    const char* taps[] = {"Barre du bas/Collection", "Registre", "Barre du bas/Alchimie", "Vitrine",
                          "Barre du bas/Réglages", "Pubs/Boosts", "Pubs/Express", "Pubs/Frénésie"};
    for (const char* path : taps) {
        Wait(0.4);
        Tap(Must(path));
    }
    if (Platform::IsEditorOrDebugBuild()) Tap(Must("DEV"));
    EXPECT_FALSE(Popup::IsOpen());
    // Nothing was added to the overlay and no energy was spent, so the taps had no side effect
    // either.
    EXPECT_EQ(Home().Overlay()->ChildCount(), 0u);
    EXPECT_EQ(Player().Energy().Current(), 100);
}

// Uses the screens the app connects by itself, one after the other. Alchemy is placed in the
// portrait column and the settings in the overlay, so the open action has to ask about both.
TEST_F(HomeTest, AlchemyAndSettingsOpenOverTheHomeScreenWhichWaitsForThem) {
    Boot();
    Tap(Must("Barre du bas/Alchimie"));
    EXPECT_NE(host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait/Alchimie"), nullptr);
    // Called directly, because the open button lies under the other screen. The untouched random
    // source below shows that no pack was drawn, not merely that none is visible.
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsIdle()) << "no pack opens under the alchemy screen";
    EXPECT_EQ(random->Calls(), 0);

    // Builds a new home screen, so that the settings are tested without the alchemy screen still
    // open.
    ZimbryApp::Rebuild();
    Step();
    Home().ShowSettings();
    Step();
    EXPECT_NE(Home().Overlay()->Find("Réglages"), nullptr);
    Home().OnOpen();
    EXPECT_TRUE(Stage().IsIdle()) << "nor under the settings";
    EXPECT_EQ(Player().Energy().Current(), 100);
}

TEST_F(HomeTest, TheAdRowReachesItsConnections) {
    Journal calls;
    HomeScreen::Connections& c = HomeScreen::Connect();
    c.showBoosts = [&calls](HomeScreen&) { calls.push_back("boosts"); };
    c.onQuickReveal = [&calls](HomeScreen&) { calls.push_back("express"); };
    // A connection receives the home screen itself, so code outside it can answer the tap with a
    // toast.
    c.onFrenzy = [&calls](HomeScreen& home) {
        calls.push_back("frénésie");
        home.Toast("Frénésie en cours : ouvre, ouvre, ouvre !");
    };
    Boot();
    for (const char* path : {"Pubs/Boosts", "Pubs/Express", "Pubs/Frénésie"}) {
        Wait(0.4);
        Tap(Must(path));
    }
    EXPECT_EQ(calls, (Journal{"boosts", "express", "frénésie"}));
    EXPECT_EQ(Home().ToastText(), "Frénésie en cours : ouvre, ouvre, ouvre !");
}

// The order is part of the check, not just the content.
TEST(HomeFinishes, NormalThenEveryBadgeButShiny) {
    EXPECT_EQ(HomeScreen::TestFinishes(),
              (std::vector<Variant>{Variant::Normal, Variant::Foil, Variant::Holo, Variant::Iridescent, Variant::Golden,
                                    Variant::GoldFoil, Variant::HoloGold, Variant::IridescentGold, Variant::Glitched}));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
