// The development menu behind "DEV", tapped through its popups on the real game.
#ifndef NDEBUG

#include "screens/home/debug_menu.h"

#include "audio/placeholder_audio.h"
#include "formats/save_game.h"
#include "platform/system/log.h"
#include "minigames/mini_game_host.h"
#include "screens/home/home_ads_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::MiniGame;
using MiniGames::MiniGameHost;

// These are tapped and compared as popup labels, so they must match the menu's wording to the
// letter.
constexpr const char* Sheet = "Paquet de planche (toutes pareilles)";
constexpr const char* Guaranteed = "Carte garantie : variante et couleur";
// Answers both the colour and the glitch question for a sheet, and adds no bit to the forced
// variant.
constexpr const char* CardByCard = "Au hasard, carte par carte";

class DebugMenuTest : public HomeAdsTest {
protected:
    // Preferences in the data folder, so that a test can read back what reached the disk.
    void SetUp() override {
        // The base goes first, as it prepares what the lines below work on. The welcome is marked
        // as seen and flushed, so it survives a Preferences::Reset inside a test, after which
        // values are read back from disk.
        HomeAdsTest::SetUp();
        Preferences::Reset();
        Palettes::MarkWelcomed();
        Preferences::Store().Flush();
    }
    // Opens the menu with "DEV" and taps those choices one popup after the other.
    void Pick(const Journal& labels) {
        // With an empty list this just opens the main menu and leaves it open.
        Tap(Must("DEV"));
        for (const std::string& label : labels) TapChoice(label);
        Step();
    }
    // The labels of the popup that those choices lead to, its closing choice last; the popup
    // stays open.
    Journal ChoicesAfter(const Journal& labels) {
        // Since the popup stays open, the caller must tap a choice or dismiss it before "DEV" can
        // be used again. The result for an empty list is the main menu, where index 1 is the
        // next-pack entry.
        Pick(labels);
        Wait(0.5);
        return ButtonLabels();
    }
    // Three labels depend on the state of the game and are passed in; the others are fixed. The
    // order is part of what is compared.
    static Journal MainLabels(const char* energy, const char* nextPack, const char* sounds) {
        return {energy,
                nextPack,
                "Lancer un mini-jeu",
                "Compléter une famille (+ doublons)",
                sounds,
                "Avancer de 1 heure",
                "Avancer de 1 jour",
                "Revoir l'onboarding (au prochain lancement)",
                "Pubs simulée : redemander le consentement",
                "Frénésie disponible tout de suite",
                "Recommencer la partie",
                "Fermer"};
    }
    // Counts the Normal copies of a card. Duplicates leaves out the first copy, hence the + 1: six
    // copies are five duplicates. The ownership test comes first because an unowned card would
    // otherwise count as one.
    int Copies(const std::string& id) {
        const Core::Collection& cards = Player().Collection();
        return cards.Owns(id) ? cards.Duplicates(id, Variant::Normal) + 1 : 0;
    }
    // Counts the running routines that belong to the stage, so work left over from an old pack
    // shows up as a number above one.
    size_t StageRoutines() {
        return host->GetScene().Routines().Count(static_cast<const Platform::Component*>(&Stage()));
    }
};

TEST_F(DebugMenuTest, TheMainMenuLabelsShowTheSwitchesAsTheyAreWhenItOpens) {
    BootCounting();
    Tap(Must("DEV"));
    Wait(0.5);
    EXPECT_EQ(PopupTitle(), DebugMenu::Title);
    EXPECT_EQ(ButtonLabels(), MainLabels("Énergie illimitée : non", "Prochain paquet…", "Sons : activés"));
    Dismiss();
    EXPECT_FALSE(Popup::IsOpen()) << "a tap on the background closes it";

    Pick({"Énergie illimitée : non"});
    EXPECT_TRUE(Session().UnlimitedEnergy());
    EXPECT_EQ(TextAt("Énergie/Valeur"), "∞") << "the counters show it at once";
    Pick({"Sons : activés"});
    EXPECT_TRUE(PlaceholderAudio::Muted());
    // Set directly instead of through the menu: the label has to reflect the override itself,
    // wherever it was set.
    Game().ForceSheetNextPack = Variant::Holo;
    EXPECT_EQ(ChoicesAfter({}), MainLabels("Énergie illimitée : OUI", "Prochain paquet : réglé", "Sons : coupés"));
    TapChoice("Fermer");
    EXPECT_FALSE(Popup::IsOpen());
    Game().ForceSheetNextPack.reset();
    // An optional that holds Normal is not empty. The label must test for presence, not for a
    // value other than Normal.
    Game().ForceVariantNextPack = Variant::Normal;
    EXPECT_EQ(ChoicesAfter({})[1], "Prochain paquet : réglé") << "a forced plain card is still an override";
    // The menu is still open from ChoicesAfter, so this taps it directly; the next Pick opens it
    // again.
    TapChoice("Sons : coupés");
    Pick({"Énergie illimitée : OUI"});

    EXPECT_FALSE(Session().UnlimitedEnergy());
    EXPECT_EQ(TextAt("Énergie/Valeur"), "100/100");
    // The sound switch is on disk at once; the energy switch is never saved.
    Preferences::Reset();
    EXPECT_FALSE(PlaceholderAudio::Muted());
    EXPECT_EQ(commits, 0);
}

TEST_F(DebugMenuTest, ASheetOffersEightFinishesAndAGuaranteedCardNine) {
    Boot();
    const Journal eight{"Brillante", "Holo",        "Irisée",       "Dorée", "Dorée brillante",
                        "Dorée holo", "Dorée irisée", "Glitchée",     "Annuler"};
    EXPECT_EQ(ChoicesAfter({"Prochain paquet…", Sheet}), eight);
    EXPECT_EQ(PopupTitle(), "Variante de la planche");
    Dismiss();
    // "Normale" is offered for the guaranteed card alone, ahead of the eight finishes shared with
    // the sheet.
    Journal nine = eight;
    nine.insert(nine.begin(), "Normale");
    EXPECT_EQ(ChoicesAfter({"Prochain paquet…", Guaranteed}), nine);
    EXPECT_EQ(PopupTitle(), "Variante de la carte garantie");
    Dismiss();
    EXPECT_EQ(ChoicesAfter({"Prochain paquet…"}), (Journal{Guaranteed, Sheet, "Remettre au hasard", "Annuler"}));
    Dismiss();
    EXPECT_FALSE(Game().ForceSheetNextPack || Game().ForceVariantNextPack) << "cancelling sets nothing";
}

// Each path is walked through the real popups. A Glitched finish already answers the glitch
// question, so those chains have two answers instead of three; one tap too many would look for a
// popup that is not there.
TEST_F(DebugMenuTest, TheNextPackChainSetsOneOverrideAndToastsIt) {
    struct Case {
        const char* kind;
        Journal choices;  // finish, colour, then the glitch answer unless the finish is Glitched
        Variant expected;
        const char* toast;
    };
    const std::vector<Case> cases{
        {Sheet, {"Holo", "Toutes shiny", "Toutes glitchées"}, Variant::Holo | Variant::Shiny | Variant::Glitched,
         "planche holo, toutes shiny, toutes glitchées"},
        {Sheet, {"Dorée irisée", CardByCard, CardByCard}, Variant::IridescentGold, "planche dorée irisée"},
        {Sheet, {"Glitchée", CardByCard}, Variant::Glitched, "planche glitchée"},
        {Sheet, {"Glitchée", "Toutes shiny"}, Variant::Glitched | Variant::Shiny, "planche glitchée, toutes shiny"},
        {Guaranteed, {"Glitchée", "Normale"}, Variant::Glitched, "carte garantie glitchée"},
        {Guaranteed, {"Holo", "Shiny", "Glitchée"}, Variant::Holo | Variant::Shiny | Variant::Glitched,
         "carte garantie holo glitchée shiny"},
        {Guaranteed, {"Normale", "Normale", "Non"}, Variant::Normal, "carte garantie normale"},
        {Guaranteed, {"Dorée brillante", "Shiny", "Non"}, Variant::GoldFoil | Variant::Shiny,
         "carte garantie dorée brillante shiny"},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        const bool sheet = std::string(c.kind) == Sheet;
        // The other override keeps whatever it held.
        Game().ForceSheetNextPack = sheet ? std::nullopt : std::optional(Variant::Golden);
        Game().ForceVariantNextPack = sheet ? std::optional(Variant::Foil) : std::nullopt;
        Journal path{"Prochain paquet : réglé", c.kind};
        path.insert(path.end(), c.choices.begin(), c.choices.end());
        Pick(path);
        EXPECT_FALSE(Popup::IsOpen()) << "the chain ends with the last answer";
        EXPECT_EQ(sheet ? Game().ForceSheetNextPack : Game().ForceVariantNextPack, c.expected);
        EXPECT_EQ(sheet ? Game().ForceVariantNextPack : Game().ForceSheetNextPack,
                  sheet ? Variant::Foil : Variant::Golden);
        EXPECT_EQ(Home().ToastText(), std::string("Prochain paquet : ") + c.toast);
    }

    // Cancelling half-way leaves the overrides as they were; going back to chance clears both.
    Pick({"Prochain paquet : réglé", Sheet, "Holo", "Annuler"});
    // Golden comes from the last case, which forced a guaranteed card and so left the sheet
    // override at its preset value. "Annuler" after choosing Holo must not replace it.
    EXPECT_EQ(Game().ForceSheetNextPack, Variant::Golden);
    Pick({"Prochain paquet : réglé", "Remettre au hasard"});
    EXPECT_FALSE(Game().ForceSheetNextPack.has_value());
    EXPECT_FALSE(Game().ForceVariantNextPack.has_value());
    EXPECT_EQ(Home().ToastText(), DebugMenu::RandomToast);
    // The label with the ellipsis returns only when both overrides are empty.
    EXPECT_EQ(ChoicesAfter({})[1], "Prochain paquet…");
}

// Complete families are set aside first, then the highest number of owned cards wins, not the
// highest share. With c and r owned, F has 1 of 2 and G has 1 of 3: a tie at one, which goes to F
// as the first in the catalog.
TEST_F(DebugMenuTest, FamilyCompletionPicksTheIncompleteFamilyWithTheMostCardsOwned) {
    // The test lot: family F holds c and u, family G holds r, e and l.
    struct Case {
        Journal owned;
        const char* family;  // null: every family is complete
    };
    const std::vector<Case> cases{
        {{}, "F"},                       // nothing owned anywhere: the first family
        {{"r"}, "G"},                    // more owned in the second
        {{"c", "r"}, "F"},               // a tie goes to the first in catalog order
        {{"c", "u", "r"}, "G"},          // a complete family is not a candidate, whatever it owns
        {{"c", "r", "e", "l"}, "F"},     // the fullest family is complete: the other one
        {{"c", "u", "r", "e", "l"}, nullptr},
    };
    Boot();
    for (const Case& c : cases) {
        Core::Collection cards;
        // Added in Holo, so a card must count as owned in whatever look it is held.
        for (const std::string& id : c.owned) cards.Add(id, Variant::Holo, 1);
        const std::string* family = DebugMenu::FamilyToComplete(Game().Catalog(), cards);
        // The function returns null when no family is left to complete. Both sides turn null into
        // "none", because a string cannot be built from a null pointer.
        EXPECT_EQ(family ? family->c_str() : "none", std::string(c.family ? c.family : "none"))
            << ::testing::PrintToString(c.owned);
    }
}

TEST_F(DebugMenuTest, FamilyCompletionAddsSixCopiesOfEachCardAndSavesThenOnlyTellsWhenAllAreComplete) {
    BootCounting();
    // G then holds r and e, two of its three cards, against one of two for F, so G is completed
    // first and F on the second round.
    Player().Collection().Add("r", Variant::Normal, 1);
    Player().Collection().Add("c", Variant::Normal, 1);
    Player().Collection().Add("e", Variant::Holo, 2);

    Pick({"Compléter une famille (+ doublons)"});
    EXPECT_EQ(Home().ToastText(), "G complétée");
    // The one copy already held plus six.
    EXPECT_EQ(Copies("r"), 7) << "owned cards get their six too";
    // The two Holo copies are not counted here: e had no Normal copy, so it ends at exactly six.
    EXPECT_EQ(Copies("e"), 6);
    EXPECT_EQ(Player().Collection().Duplicates("e", Variant::Holo), 1) << "other variants stay as they were";
    EXPECT_EQ(Copies("l"), 6);
    // F was not the chosen family, so its cards stay as they were: one c and no u.
    EXPECT_EQ(Copies("c"), 1);
    EXPECT_EQ(Copies("u"), 0);
    EXPECT_EQ(commits, 1);
    // Read back from the saved text, not from memory: six copies of l are five duplicates.
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).Collection().Duplicates("l", Variant::Normal), 5);

    Pick({"Compléter une famille (+ doublons)"});
    EXPECT_EQ(Home().ToastText(), "F complétée");
    EXPECT_EQ(Copies("c"), 7);
    EXPECT_EQ(Copies("u"), 6);

    Pick({"Compléter une famille (+ doublons)"});
    EXPECT_EQ(Home().ToastText(), "Toutes les familles sont déjà complètes");
    EXPECT_EQ(Copies("u"), 6);
    EXPECT_EQ(commits, 2) << "nothing to save";
}

TEST_F(DebugMenuTest, AChosenMiniGamePlaysAtOnceUnlessOneIsAlreadyRunning) {
    Boot();
    EXPECT_EQ(ChoicesAfter({"Lancer un mini-jeu"}),
              (Journal{"Coussin péteur", "Chasse d'eau", "Prout propulsé", "Battle d'aura", "Annuler"}));
    EXPECT_EQ(PopupTitle(), "Quel mini-jeu ?");
    TapChoice("Prout propulsé");
    ASSERT_TRUE(MiniGameHost::IsActive());
    // The launch also records the game as pending on the player, which the end of the mini-game
    // clears again.
    EXPECT_EQ(Player().PendingMiniGame(), MiniGame::FartJet);
    Node* view = Home().Overlay()->Find("Mini-jeu");
    ASSERT_NE(view, nullptr);
    Wait(1);
    Tap(*view->Find("Contenu/Passer"));
    WaitUntil([] { return !MiniGameHost::IsActive(); });
    EXPECT_FALSE(Player().PendingMiniGame().has_value()) << "the host settles it as any mini-game";
    Wait(1);
    EXPECT_TRUE(Stage().IsIdle()) << "the launch's completion does nothing more";

    // The menu can come up over a running mini-game: it waited in the popup queue behind a series
    // popup whose closing went on to the pending mini-game. Its choice is then ignored.
    Player().SetPendingMiniGame(MiniGame::Flush);
    MiniGameHost::Play(*Home().Overlay(), Session(), MiniGame::Flush, [] {});
    ASSERT_TRUE(MiniGameHost::IsActive());
    // Called directly to bring up the list while the mini-game runs, without going through "DEV".
    DebugMenu::ChooseMiniGameToLaunch(Home());
    TapChoice("Battle d'aura");
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Player().PendingMiniGame(), MiniGame::Flush);
    int views = 0;
    // Destroyed nodes are skipped, since the overlay may still list the view of the first
    // mini-game.
    for (const Node* c : Home().Overlay()->Children()) views += c->Name() == "Mini-jeu" && !c->IsDestroyed();
    EXPECT_EQ(views, 1);
}

// Shifts add up: the offset is 1 h, then 25 h, then 26 h. Each round checks the game's time, the
// session's offset and the stored value, which must agree.
TEST_F(DebugMenuTest, EachClockShiftMovesTheSessionsTimeAndIsStored) {
    struct Case {
        const char* label;
        Core::Duration by;
    };
    const std::vector<Case> cases{{"Avancer de 1 heure", Core::Duration::FromHours(1)},
                                  {"Avancer de 1 jour", Core::Duration::FromDays(1)},
                                  {"Avancer de 1 heure", Core::Duration::FromHours(1)}};
    BootCounting();
    Core::Duration offset{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Core::UtcTime before = Game().Now(Player());
        const int changes = commits;
        Pick({c.label});
        offset = offset + c.by;
        EXPECT_EQ(Game().Now(Player()), before + c.by);
        EXPECT_EQ(Session().ClockOffset(), offset);
        EXPECT_EQ(commits, changes + 1) << "the home screen hears of it";
        // Drops the preferences held in memory, so the value compared next is the one on disk. It
        // is stored as text, in ticks.
        Preferences::Reset();
        EXPECT_EQ(Preferences::Store().GetString(std::string(GameSession::ClockOffsetKey)),
                  std::to_string(offset.ticks));
    }
}

TEST_F(DebugMenuTest, TheWelcomeTheConsentAndTheFrenzyCooldownAreForgotten) {
    BootCounting();
    // The consent is stored and flushed first, so its absence after the reset below shows that the
    // removal reached the disk as well.
    Preferences::Store().SetInt(Ads::ConsentKey, 1);
    Preferences::Store().Flush();
    Player().SetFrenzyReadyUtc(Game().Now(Player()) + Core::Duration::FromHours(2));

    Pick({"Revoir l'onboarding (au prochain lancement)"});
    EXPECT_EQ(Home().ToastText(), DebugMenu::WelcomeToast);
    Pick({"Pubs simulée : redemander le consentement"});
    EXPECT_EQ(Home().ToastText(), DebugMenu::ConsentToast);
    Preferences::Reset();
    EXPECT_FALSE(Palettes::Chosen()) << "the welcome shows at the next launch";
    EXPECT_FALSE(Preferences::Store().HasKey(Ads::ConsentKey));
    // The welcome and the consent live in the preferences, so forgetting them does not save the
    // game. The frenzy cooldown belongs to the player, and clearing it does.
    EXPECT_EQ(commits, 0);

    Pick({"Frénésie disponible tout de suite"});
    EXPECT_EQ(Game().FrenzyCooldownRemaining(Player()), Core::Duration{});
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Core::SaveGame::Load(SaveText()).FrenzyReadyUtc(), Player().FrenzyReadyUtc());
}

// Each case brings a pack to a different moment, restarts there, and then lets time run to see
// whether anything of the old pack goes on. The cases share one game, so each also checks that the
// stage left by the previous restart still opens a pack.
TEST_F(DebugMenuTest, RestartingStopsThePackOnTheStageThenStartsANewGame) {
    struct Case {
        const char* moment;
        std::function<void()> reach;
        bool throughMenu;
    };
    const std::vector<Case> cases{
        {"a flip in flight",
         [this] {
             Stage().Reveal(0);
             Stage().Reveal(4);
             // A few steps start the flips without letting them finish, so the restart falls in
             // the middle of the motion.
             Step(3);
         },
         false},
        {"every card being revealed by the swipe",
         [this] {
             Stage().RevealAll();
             Step(3);
         },
         false},
        {"the collection pending",
         [this] {
             RevealAll();
             ASSERT_TRUE(Stage().IsAutoCollectPending());
         },
         true},
        {"the cards flying away",
         [this] {
             RevealAll();
             Stage().CollectNow();
             Step(3);
             ASSERT_TRUE(Stage().IsCollecting());
         },
         false},
    };
    BootCounting();
    // Created before the first case, so that an error logged during any of the restarts is found
    // at the end.
    Platform::LogCapture log;
    int finished = 0;
    // The subscription lasts for the whole test. The count has to stay at 0 through the four
    // interrupted packs and reach 1 with the pack played at the end.
    Stage().Finished.Subscribe([&finished](const Core::PackResult&) { ++finished; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // A high count keeps the ad offer and the mini-game out of the way of the pack. It is set
        // again for each case because a restart begins a new game.
        Player().SetPacksUntilAdOffer(100);
        Player().SetPacksUntilMiniGame(100);
        QueuePack();
        Tap(Must("Ouvrir"));
        WaitUntil([this] { return !Stage().IsOpening(); });
        c.reach();
        // The save must exist beforehand, or its absence after the restart would prove nothing.
        ASSERT_TRUE(std::filesystem::exists(GameSession::SavePath()));
        // These three are set once the pack is out, so they do not affect it; they are here to see
        // whether the restart leaves them alone.
        Session().SetUnlimitedEnergy(true);
        Game().ForceSheetNextPack = Variant::Glitched;
        Game().ForceVariantNextPack = Variant::Shiny;

        if (c.throughMenu) Pick({"Recommencer la partie"});
        else DebugMenu::Restart(Home());
        EXPECT_TRUE(Stage().IsIdle());
        EXPECT_EQ(Stage().CardCount(), 0);
        EXPECT_EQ(StageRoutines(), 1u) << "the idle bob alone";
        EXPECT_EQ(Player().Collection().OwnedDistinct(Game().Catalog()), 0);
        EXPECT_FALSE(std::filesystem::exists(GameSession::SavePath()));
        EXPECT_EQ(Home().ToastText(), DebugMenu::RestartToast);

        // Leaves time for a surviving flip, reveal or collection to act. The checks after it
        // repeat those made right after the restart.
        Wait(5);
        EXPECT_EQ(finished, 0) << "nothing of the old pack runs on";
        EXPECT_TRUE(Stage().IsIdle());
        EXPECT_EQ(StageRoutines(), 1u);
        EXPECT_EQ(Stage().Hint(), PackArea::IdleHint);
        EXPECT_TRUE(Stage().PackNode()->ActiveSelf());
        // The switches held in memory outlive the restart.
        EXPECT_TRUE(Session().UnlimitedEnergy());
        EXPECT_EQ(Game().ForceSheetNextPack, Variant::Glitched);
        EXPECT_EQ(Game().ForceVariantNextPack, Variant::Shiny);
        // Put back by hand, since the restart keeps them and they would otherwise carry over to
        // the next case's pack.
        Session().SetUnlimitedEnergy(false);
        Game().ForceSheetNextPack.reset();
        Game().ForceVariantNextPack.reset();
    }
    for (const Platform::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, Platform::LogLevel::Error) << entry.message;
    // On an idle stage too, a restart leaves one bob.
    DebugMenu::Restart(Home());
    // The second restart finds an idle stage whose bob is already running; starting another
    // without stopping the first would give two.
    DebugMenu::Restart(Home());
    EXPECT_EQ(StageRoutines(), 1u);

    // The stage plays the new game's packs as usual.
    Player().SetPacksUntilAdOffer(100);
    Player().SetPacksUntilMiniGame(100);
    QueuePack();
    PlayOnePack();
    // Also shows that the subscriber was still attached, which gives meaning to the zeros checked
    // in the loop.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing

#endif
