// The prototype's start-up, its action rows and the saves that follow them.
#include <cerrno>
#include <limits>

#include <gmock/gmock.h>

#include "support/faulty_disk.h"
#include "platform/system/log.h"
#include "prototype_fixture.h"

namespace ZimbryCards::Testing {
namespace {

using Core::Variant;
using Platform::LogCapture;
using Platform::LogLevel;
using Prototype::ZimbryPrototype;

const std::string ClockKey(ZimbryPrototype::ClockOffsetKey);

TEST_F(PrototypeTest, SwitchedOffItsBootHookCreatesNothing) {
    ASSERT_FALSE(ZimbryPrototype::Enabled);
    ZimbryPrototype::ResetStatics();
    // Boot is called on a host of its own, because Start adds the component directly and does not
    // go through the boot hook.
    Platform::HeadlessHost host(1440, 900);
    EXPECT_EQ(ZimbryPrototype::Boot(host, nullptr), nullptr);
    EXPECT_EQ(host.GetScene().Find(ZimbryPrototype::ObjectName), nullptr);
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(PrototypeTest, ClockOffsetPreference) {
    struct Case {
        const char* stored;
        int64_t ticks;  // the offset applied
    };
    const int64_t hour = Duration::TicksPerHour;
    // Ticks count 10,000,000 a second, so 36000000000 is one hour. Surrounding spaces are
    // accepted, but text left after the digits, as in "12h", rejects the whole value and gives 0
    // rather than 12.
    const Case cases[] = {
        {"36000000000", hour},
        {" -36000000000 ", -hour},
        {"abc", 0},
        {"12h", 0},
        {"", 0},
        // Would move the clock out of the instant range: ignored like bad text.
        {"9223372036854775807", 0},
        {"-9223372036854775808", 0},
    };
    for (const Case& c : cases) {
        _prefs->SetString(ClockKey, c.stored);
        EXPECT_EQ(Start().ClockOffset().ticks, c.ticks) << c.stored;
        EXPECT_EQ(P().Game().Now(P().Player()), Now + Duration::FromTicks(c.ticks)) << c.stored;
    }
}

TEST_F(PrototypeTest, SaveAheadOfTheClockMovesTheClockOntoIt) {
    // The clock, at Now, is 5 hours short of the save's last seen time. Start-up makes that
    // difference the offset, since a clock behind the save would freeze the game.
    WriteSave(SaveWithLastSeen(Now + Duration::FromHours(5)));
    ZimbryPrototype& p = Start();
    EXPECT_EQ(p.ClockOffset(), Duration::FromHours(5));
    // The new offset is also stored, as a count of ticks: 180000000000 for 5 hours.
    EXPECT_EQ(_prefs->GetString(ClockKey), std::to_string(Duration::FromHours(5).ticks));
    EXPECT_EQ(p.Message(),
              "Aucun lot de cartes dans Resources/Cartes : catalogue provisoire. Partie reprise. Horloge de test recalée "
              "sur la sauvegarde.");
    EXPECT_FALSE(p.Game().IsClockBehind(p.Player()));
    EXPECT_FALSE(Shows("L'heure du téléphone a reculé : le jeu est figé jusqu'à ce qu'elle rattrape l'heure déjà vue."));
}

TEST_F(PrototypeTest, CatalogMessages) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> lots;
        std::string message;
        size_t cards;
        const char* logged;  // the error line expected, or nullptr
    };
    // Two cards and one series listing both. With the single card c of the other lot this makes
    // the 3 cards, 1 series and 2 lots of the message.
    const std::string two = "{\"cartes\": [" + Card("a") + ", " + Card("b") + "], \"series\": [{\"id\": \"s\", \"nom\": "
                            "\"S\", \"cartes\": [\"a\", \"b\"], \"paquetsBonus\": 1}]}";
    // A file that starts with a UTF-8 byte order mark has to load like any other. The last two
    // cases fail at different stages: broken JSON in the parser, and well-formed JSON without a
    // card when the catalogue is built. Both fall back to the provisional catalogue of 100 cards.
    const Case cases[] = {
        {"no lot", {}, "Aucun lot de cartes dans Resources/Cartes : catalogue provisoire. Nouvelle partie.", 100, nullptr},
        {"two lots", {{"b.json", "{\"cartes\": [" + Card("c") + "]}"}, {"a.json", "\xEF\xBB\xBF" + two}},
         "3 cartes et 1 séries chargées (2 lot(s)). Nouvelle partie.", 3, nullptr},
        {"bad JSON", {{"lot.json", "{\"cartes\": [}"}},
         "Lots de cartes invalides (Lot 1 : JSON invalide ligne 1 : caractère inattendu « } ».) : catalogue provisoire. "
         "Nouvelle partie.",
         100, "Lots de cartes invalides : Lot 1 : JSON invalide ligne 1 : caractère inattendu « } »."},
        {"no card", {{"lot.json", R"({"series": []})"}},
         "Lots de cartes invalides (Le catalogue ne peut pas être vide. (Parameter 'cards')) : catalogue provisoire. "
         "Nouvelle partie.",
         100, "Lots de cartes invalides : Le catalogue ne peut pas être vide. (Parameter 'cards')"},
    };
    for (const Case& c : cases) {
        // Lots written for the previous case would be loaded along with this one's.
        for (const auto& entry : fs::directory_iterator(_root / "res" / "Cartes")) fs::remove(entry.path());
        for (const auto& [name, text] : c.lots) WriteLot(name, text);
        // Captures before Start, since the lots are read and their errors logged during start-up.
        LogCapture log;
        ZimbryPrototype& p = Start();
        EXPECT_EQ(p.Message(), c.message) << c.name;
        EXPECT_EQ(p.Catalog().All().size(), c.cards) << c.name;
        if (c.logged) EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.name;
        else EXPECT_TRUE(log.Entries().empty()) << c.name;
        EXPECT_TRUE(Shows(c.message)) << c.name;
    }
}

TEST_F(PrototypeTest, UnreadableSaveIsCopiedAsideAndANewGameStarts) {
    const std::string damaged = "{\"version\": 2, \"energie\": ";
    WriteSave(damaged);
    LogCapture log;
    ZimbryPrototype& p = Start();
    EXPECT_EQ(p.Message(),
              "Aucun lot de cartes dans Resources/Cartes : catalogue provisoire. Sauvegarde illisible (copiée à côté) : "
              "nouvelle partie.");
    const fs::path copy = SaveFile().string() + ".abimee";
    // The copy holds the damaged text unchanged, so nothing of the player's file is lost when a
    // new game is saved over it.
    EXPECT_EQ(ReadFile(copy), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible, copiée dans " + fs::absolute(copy).string() + " : "));
    EXPECT_EQ(p.Player().PacksOpened(), 0);
    // The next save replaces the damaged file; the copy stays.
    ASSERT_TRUE(Click("Recycler les doublons"));
    // Load would fail on the damaged text, so reading 0 packs proves that the click saved the new
    // game.
    EXPECT_EQ(Core::SaveGame::Load(ReadFile(SaveFile())).PacksOpened(), 0);
    EXPECT_EQ(ReadFile(copy), damaged);
}

TEST_F(PrototypeTest, UnreadableSaveThatCannotBeCopiedIsNeverWrittenOver) {
    const std::string damaged = "pas du JSON";
    WriteSave(damaged);
    FaultyDisk disk;
    // Opening the copy fails as on a full disk. With no copy made, the original is the only trace
    // of the player's game, so saving is refused from then on.
    disk.Fail(FaultyDisk::Call::Open, ".abimee", ENOSPC);
    LogCapture log;
    ZimbryPrototype& p = Start(disk);
    EXPECT_EQ(p.Message(),
              "Aucun lot de cartes dans Resources/Cartes : catalogue provisoire. Sauvegarde illisible (copie impossible) : "
              "nouvelle partie non enregistrée.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible laissée en place"));
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".abimee"));

    // Saves after an action, at pause and at quit are refused and logged; the file is kept.
    log.Clear();
    ASSERT_TRUE(Click("Pub récompensée (+10)"));
    p.OnApplicationPause(true);
    p.OnApplicationQuit();
    EXPECT_EQ(ReadFile(SaveFile()), damaged);
    // The counter rises just before a finished temporary file replaces the save, so 0 means the
    // refusal comes before that point.
    EXPECT_EQ(SavesWritten(), 0);
    int refused = 0;
    // A find result of 0 accepts only messages that start with the text; the sum is 3 for the
    // action, the pause and the quit.
    for (const auto& e : log.Entries()) refused += e.level == LogLevel::Error && e.message.find("Sauvegarde impossible") == 0;
    EXPECT_EQ(refused, 3);
}

TEST_F(PrototypeTest, FailedSavesAreLoggedAndTheGameGoesOn) {
    FaultyDisk disk;
    // The new text can be written to its temporary file, but the rename that would put it in place
    // fails, so no save file appears.
    disk.Fail(FaultyDisk::Call::Rename, "sauvegarde.json", EIO);
    ZimbryPrototype& p = Start(disk);
    LogCapture log;
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    EXPECT_TRUE(p.LastPack().has_value());
    p.OnApplicationPause(true);
    p.OnApplicationQuit();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde impossible (action) : "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde impossible (mise en arrière-plan) : "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde impossible (fermeture) : "));
    EXPECT_FALSE(fs::exists(SaveFile()));
    // Once the disk heals, the next save writes the player kept in memory.
    disk.Heal();
    p.OnApplicationQuit();
    // The pack opened while saves were failing is in this file: a save writes the whole current
    // player, not only what changed since the last one.
    EXPECT_EQ(Core::SaveGame::Load(ReadFile(SaveFile())).PacksOpened(), 1);
}

TEST_F(PrototypeTest, UnlimitedEnergyTopsUpToTheCostThenPays) {
    ZimbryPrototype& p = Start();
    p.Player().Energy().SetCurrent(3);
    ASSERT_TRUE(Click("Énergie illimitée : non"));
    EXPECT_EQ(p.Message(), "Énergie illimitée (test) : les paquets ne coûtent plus rien.");
    EXPECT_TRUE(Shows("Énergie illimitée : OUI"));
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    // Unlimited energy adds only what is missing and then pays as usual, so the result is 0 and
    // not 3 again.
    EXPECT_EQ(p.Player().Energy().Current(), 0) << "3 + 7, then 10 spent";
    EXPECT_EQ(p.Player().PacksOpened(), 1);
    // The two calls return the same text only when the first energy line on the screen is the
    // unlimited one, so no ordinary count comes before it.
    EXPECT_EQ(DrawnStartingWith("Énergie : "), DrawnStartingWith("Énergie : illimitée (test)   ·   Registre : "));
    ASSERT_TRUE(Click("Énergie illimitée : OUI"));
    EXPECT_EQ(p.Message(), "Énergie normale.");
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    EXPECT_EQ(p.Message(), "Pas assez d'énergie : regarde une pub, joue à un mini-jeu ou attends la recharge.");
    EXPECT_EQ(p.Player().PacksOpened(), 1);
}

TEST_F(PrototypeTest, OpenPaysWithEnergyWhileBonusPacksAreHeld) {
    ZimbryPrototype& p = Start();
    EXPECT_EQ(DrawnStartingWith("Paquet bonus"), "") << "hidden at 0";
    p.Player().SetBonusPacks(2);
    p.Player().SetPacksUntilAdOffer(100);
    p.Player().Energy().SetCurrent(40);
    // Click looks texts up in the last frame drawn. The player was changed directly, so a frame is
    // needed before the button with its count of 2 exists.
    Frame();
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    EXPECT_EQ(p.Player().Energy().Current(), 30);
    EXPECT_EQ(p.Player().BonusPacks(), 2);
    EXPECT_EQ(p.Message().rfind("Paquet ouvert : ", 0), 0u) << p.Message();
    ASSERT_TRUE(Click("Paquet bonus (2)"));
    EXPECT_EQ(p.Player().Energy().Current(), 30);
    EXPECT_EQ(p.Player().BonusPacks(), 1);
    EXPECT_EQ(p.Message().rfind("Paquet bonus ouvert : ", 0), 0u) << p.Message();
    EXPECT_EQ(p.CurrentView(), View::Pack);
    EXPECT_EQ(p.Revealed(), std::vector<bool>(p.LastPack()->Cards().size(), false));
}

TEST_F(PrototypeTest, EnergyLine) {
    struct Case {
        int energy;
        const char* text;
    };
    // The configured reserve, 50, although regeneration goes on up to the effective ceiling.
    const Case cases[] = {
        {49, "Énergie : 49 / 50 (prochain point dans 01:00)"},
        {50, "Énergie : 50 / 50 (réserve pleine)"},
        {70, "Énergie : 70 / 50 (réserve pleine)"},
    };
    ZimbryPrototype& p = Start();
    for (const Case& c : cases) {
        p.Player().Energy().SetCurrent(c.energy);
        // The regeneration period starts at Now and the clock stands still, so the countdown shows
        // a whole period, 01:00.
        p.Player().Energy().SetLastRegenUtc(Now);
        Frame();
        EXPECT_EQ(DrawnStartingWith("Énergie : ").rfind(c.text, 0), 0u) << DrawnStartingWith("Énergie : ");
    }
}

TEST_F(PrototypeTest, ResetGameWritesNothingUntilTheNextSave) {
    struct Case {
        const char* name;
        bool byAction;  // the next save comes from an action, else from quitting
    };
    // Two full runs are needed: once a save has been written, the other way of saving can no
    // longer be the first after a reset.
    for (const Case c : {Case{"action", true}, Case{"quit", false}}) {
        ZimbryPrototype& p = Start();
        ASSERT_TRUE(Click("Ouvrir un paquet (10)")) << c.name;
        ASSERT_TRUE(Click("Avancer de 1 h (test)")) << c.name;
        // A save file and a clock preference have to exist first, or finding them gone after the
        // reset would prove nothing.
        ASSERT_TRUE(fs::exists(SaveFile())) << c.name;
        ASSERT_TRUE(_prefs->HasKey(ClockKey)) << c.name;

        ASSERT_TRUE(Click("Recommencer")) << c.name;
        EXPECT_EQ(p.Message(), "Nouvelle partie (sauvegarde effacée). Appuie sur « Ouvrir un paquet ».") << c.name;
        EXPECT_FALSE(fs::exists(SaveFile())) << c.name;
        EXPECT_FALSE(_prefs->HasKey(ClockKey)) << c.name;
        EXPECT_EQ(p.ClockOffset(), Duration::Zero()) << c.name;
        EXPECT_FALSE(p.LastPack()) << c.name;
        EXPECT_TRUE(p.Revealed().empty()) << c.name;
        Frame();
        EXPECT_FALSE(fs::exists(SaveFile())) << c.name;

        if (c.byAction)
            ASSERT_TRUE(Click("Recycler les doublons")) << c.name;
        else
            p.OnApplicationQuit();
        // The file holds the new game: the pack opened before the reset is no longer counted.
        EXPECT_EQ(Core::SaveGame::Load(ReadFile(SaveFile())).PacksOpened(), 0) << c.name;
    }
}

TEST_F(PrototypeTest, EachDeferredActionIsFollowedByExactlyOneSave) {
    struct Case {
        const char* button;
        std::string message;  // "" : only checked to have changed
    };
    // The first three end in a refusal, and a save still follows: it depends on the action having
    // run, not on its success.
    const Case cases[] = {
        {"Ouvrir un paquet (10)", "Pas assez d'énergie : regarde une pub, joue à un mini-jeu ou attends la recharge."},
        {"Recycler les doublons", "Aucun doublon à recycler."},
        {"Alchimie", "Alchimie impossible : pas assez de doublons."},
        {"Pub récompensée (+10)", "Pub regardée : +10 énergie."},
        {"Pub : glisser 30 min", "Pub regardée : glisse pour révéler tes paquets pendant 30 min."},
    };
    ZimbryPrototype& p = Start();
    for (const Case& c : cases) {
        p.Player().Energy().SetCurrent(0);
        p.Player().Energy().SetLastRegenUtc(Now);
        Frame();
        const int before = SavesWritten();
        ASSERT_TRUE(Click(c.button)) << c.button;
        EXPECT_EQ(p.Message(), c.message) << c.button;
        EXPECT_EQ(SavesWritten(), before + 1) << c.button;
        Frame();
        // Click has already drawn the frame that ran the action and saved; a further frame must
        // not run either again.
        EXPECT_EQ(SavesWritten(), before + 1) << c.button;
    }
    // A disabled button does nothing; the view and test rows act at once and save nothing.
    const int before = SavesWritten();
    // Click returns true when the label is drawn, even if the button is disabled, so the unchanged
    // save count is the actual check.
    for (const char* button : {"Pub : glisser 30 min", "Registre", "Vitrine", "Paquet", "Avancer de 1 h (test)",
                               "Énergie illimitée : non"})
        ASSERT_TRUE(Click(button)) << button;
    EXPECT_EQ(SavesWritten(), before);
}

TEST_F(PrototypeTest, MiniGameRowReplacesTheOpenButtons) {
    ZimbryPrototype& p = Start();
    p.Game().ForcePendingMiniGame(p.Player(), Core::MiniGame::Flush);
    Frame();
    EXPECT_TRUE(Shows("Mini-jeu surprise : Chasse d'eau ! (5 à 10 énergie selon le score)"))
        << DrawnStartingWith("Mini-jeu surprise");
    const int energy = p.Player().Energy().Current();
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    EXPECT_EQ(p.Player().PacksOpened(), 0) << "disabled while a mini-game is pending";
    EXPECT_EQ(SavesWritten(), 0);

    ASSERT_TRUE(Click("Jouer (score simulé)"));
    EXPECT_FALSE(p.Player().PendingMiniGame());
    // The score is simulated and can vary, so the gain is checked against its range of 5 to 10 and
    // then against the figure in the message.
    const int gained = p.Player().Energy().Current() - energy;
    EXPECT_GE(gained, 5);
    EXPECT_LE(gained, 10);
    EXPECT_EQ(p.Message().rfind("Chasse d'eau terminé (score ", 0), 0u) << p.Message();
    EXPECT_NE(p.Message().find(") : +" + std::to_string(gained) + " énergie."), std::string::npos) << p.Message();
    EXPECT_EQ(SavesWritten(), 1);
    EXPECT_FALSE(Shows("Jouer (score simulé)"));

    p.Game().ForcePendingMiniGame(p.Player(), Core::MiniGame::AuraBattle);
    Frame();
    ASSERT_TRUE(Click("Passer"));
    EXPECT_EQ(p.Message(), "Mini-jeu passé.");
    EXPECT_FALSE(p.Player().PendingMiniGame());
    EXPECT_EQ(SavesWritten(), 2);
}

TEST_F(PrototypeTest, TestRowShiftsTheClock) {
    struct Case {
        const char* button;
        Duration by;
        const char* message;
    };
    const Case cases[] = {
        {"Avancer de 1 h (test)", Duration::FromHours(1), "Une heure passe…"},
        {"Avancer de 1 jour (test)", Duration::FromDays(1), "Un jour passe : plafonds du jour remis à zéro."},
    };
    for (const Case& c : cases) {
        ZimbryPrototype& p = Start();
        const int flushes = _prefs->FlushCount();
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(p.ClockOffset(), c.by) << c.button;
        EXPECT_EQ(_prefs->GetString(ClockKey), std::to_string(c.by.ticks)) << c.button;
        EXPECT_EQ(_prefs->FlushCount(), flushes + 1) << c.button;
        EXPECT_EQ(p.Message(), c.message) << c.button;
        EXPECT_EQ(p.Game().Now(p.Player()), Now + c.by) << c.button;
        // The next Start would read the stored hour, and the second case would end at 25 hours and
        // not at 24.
        _prefs->DeleteKey(ClockKey);
    }
}

TEST_F(PrototypeTest, RecyclingAndAlchemy) {
    ZimbryPrototype& p = Start();
    // Ten copies of every Common: duplicates to craft with, and more to recycle.
    for (const Core::CardDefinition* card : p.Catalog().ByRarity(Core::Rarity::Common))
        p.Player().Collection().Add(card->Id(), Variant::Normal, 10);
    Frame();
    ASSERT_TRUE(Click("Alchimie"));
    // The card obtained can vary, so the pattern leaves its details open; MatchesRegex has to
    // match the entire message, hence the final .* for further text.
    EXPECT_THAT(p.Message(), ::testing::MatchesRegex("Alchimie réussie : .+ \\(.+, .+\\) rejoint le registre\\..*"));
    // Comes after alchemy: recycling turns duplicates into energy and would leave none to craft
    // with.
    ASSERT_TRUE(Click("Recycler les doublons"));
    EXPECT_THAT(p.Message(), ::testing::MatchesRegex("[0-9]+ doublon\\(s\\) recyclé\\(s\\) : \\+[0-9]+ énergie\\."));
}

}  // namespace
}  // namespace ZimbryCards::Testing
