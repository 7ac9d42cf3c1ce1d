/*
 * Runs GameSession against a data folder, a lot folder and preferences that belong to the fixture,
 * and checks what a player or a screen could observe: the start-up message, the log, the player's
 * values and the files left behind. Most tests prepare files or a stored clock offset first, call
 * Load, then drive the session and read the save back. Load decides between a resumed and a new
 * game and between real lots and the provisional catalogue, so whatever a test prepares must be in
 * place before that call. Commit writes the save and then tells subscribers, while opening packs,
 * recycling and shifting the clock leave the save file alone.
 */
#include "app/game_session.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session_fixture.h"
#include "core/base/errors.h"
#include "formats/save_game.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::App {
namespace {

using namespace Testing;
using Platform::LogLevel;

// Each row is one combination of lot files and save. The cases share one fixture, so the loop has
// to undo the files of the previous row itself.
TEST_F(GameSessionTest, StartupOutcomes) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> lots;
        const char* save;  // nullptr: no save file
        std::string message;
        // The provisional catalogue has 100 cards, so a count of 2 proves that the lots were
        // really used, and 100 beside an error proves that one bad lot drops the whole set.
        size_t cards;
        const char* logged;  // the one error line expected ("{copy}": the copy aside), or nullptr
        bool noLotFolder = false;
    };
    // Lot numbers count from 1 in name order, not in the order written: b.json is written first
    // below, yet its error says lot 2 because a.json sorts before it. The name-order row also
    // shows that a .txt file and a leading byte order mark are accepted.
    const Case cases[] = {
        {"nothing", {}, nullptr, "Aucun lot de cartes : catalogue provisoire. Nouvelle partie.", 100, nullptr},
        {"no lot folder", {}, nullptr, "Aucun lot de cartes : catalogue provisoire. Nouvelle partie.", 100, nullptr, true},
        {"no card in any lot", {{"lot.json", R"({"series": []})"}}, nullptr,
         "Lots de cartes invalides : catalogue provisoire. Nouvelle partie.", 100,
         "Lots de cartes invalides : Le catalogue ne peut pas être vide. (Parameter 'cards')"},
        {"invalid lot", {{"lot.json", "{\"cartes\": [}"}}, nullptr,
         "Lots de cartes invalides : catalogue provisoire. Nouvelle partie.", 100,
         "Lots de cartes invalides : Lot 1 : JSON invalide ligne 1 : caractère inattendu « } »."},
        {"negative reward", {{"lot.json", "{\"cartes\": [" + Card("x") + "], \"series\": [{\"id\": \"s\", \"cartes\": "
                                          "[\"x\"], \"nom\": \"S\", \"paquetsBonus\": -1}]}"}},
         nullptr, "Lots de cartes invalides : catalogue provisoire. Nouvelle partie.", 100,
         "Lots de cartes invalides : Lot 1, série s : Specified argument was out of the range of valid values. "
         "(Parameter 'rewardPacks')"},
        {"lots in name order", {{"b.json", "{\"cartes\": [" + Card("b1") + "]}"}, {"a.txt", "\xEF\xBB\xBF{\"cartes\": [" + Card("a1") + "]}"}},
         nullptr, "2 cartes chargées. Nouvelle partie.", 2, nullptr},
        {"lot numbers follow the names", {{"b.json", R"({"cartes": [{"id": "b1"}]})"}, {"a.json", "{\"cartes\": [" + Card("a1") + "]}"}},
         nullptr, "Lots de cartes invalides : catalogue provisoire. Nouvelle partie.", 100,
         "Lots de cartes invalides : JSON (lot 2, carte b1) : champ « nom » texte manquant ou invalide."},
        {"unreadable save", {}, "{\"version\": 2,",
         "Aucun lot de cartes : catalogue provisoire. Sauvegarde illisible : nouvelle partie.", 100,
         "Sauvegarde illisible, copiée dans {copy} : JSON invalide ligne 1 : nom de champ entre guillemets attendu."},
        {"newer save", {}, "{\"version\": 3}",
         "Aucun lot de cartes : catalogue provisoire. Sauvegarde illisible : nouvelle partie.", 100,
         "Sauvegarde illisible, copiée dans {copy} : Sauvegarde en version 3, plus récente que le jeu (version 2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lots left over from the previous row would otherwise be loaded again. The .abimee copy
        // is not removed: the newer-save row finds the one made by the unreadable-save row and
        // still expects the same name, because an existing copy is replaced.
        fs::remove_all(_root / "res" / "Cartes");
        if (!c.noLotFolder) fs::create_directories(_root / "res" / "Cartes");
        fs::remove(SaveFile());
        for (const auto& [name, text] : c.lots) WriteLot(name, text);
        if (c.save) WriteSave(c.save);

        // The capture has to exist before Load, since the lines under test are logged during
        // start-up.
        Platform::LogCapture log;
        const auto session = GameSession::Load(false);
        EXPECT_EQ(session->StartupMessage(), c.message);
        EXPECT_EQ(session->Game().Catalog().All().size(), c.cards);
        if (c.logged) {
            std::string line = c.logged;
            // The save's path depends on the fixture's folder, so the table holds a six-character
            // marker that is replaced here by the real path.
            if (const size_t at = line.find("{copy}"); at != std::string::npos)
                line.replace(at, 6, SaveFile().string() + ".abimee");
            // This is an assertion that stops the test, because reading entry 0 of an empty log
            // would be undefined behaviour.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
            EXPECT_EQ(log.Entries()[0].message, line);
        } else {
            // Missing lots and a missing save are a normal first start, so they must not log
            // anything.
            EXPECT_TRUE(log.Entries().empty());
        }
        // In these rows no save is resumed, so the player is a fresh one whatever the lots did:
        // full energy at 100 and a first launch at the fixture's current time.
        EXPECT_EQ(session->Player().Energy().Current(), 100);
        EXPECT_EQ(session->Player().FirstLaunchUtc(), Now);
    }
}

// The files are written in reverse order, so a session that followed creation order would put b1
// first and fail.
TEST_F(GameSessionTest, LotsAreReadInOrdinalNameOrder) {
    WriteLot("b.json", "{\"cartes\": [" + Card("b1") + "]}");
    WriteLot("a.json", "{\"cartes\": [" + Card("a1") + "]}");
    const auto session = GameSession::Load(false);
    EXPECT_EQ(session->Game().Catalog().All()[0].Id(), "a1");
    EXPECT_EQ(session->Game().Catalog().All()[1].Id(), "b1");
}

TEST_F(GameSessionTest, ResumesASaveWithOrWithoutBom) {
    // Three bytes of UTF-8 byte order mark in front of the JSON must not make the save unreadable.
    for (const std::string bom : {"", "\xEF\xBB\xBF"}) {
        WriteSave(bom + SaveWithLastSeen(Now - Duration::FromHours(1)));
        const auto session = GameSession::Load(false);
        EXPECT_EQ(session->StartupMessage(), "Aucun lot de cartes : catalogue provisoire. Partie reprise.");
        // 42 and 5 differ from a new game's 100 and 0, so they can only have come from the file.
        EXPECT_EQ(session->Player().Energy().Current(), 42);
        EXPECT_EQ(session->Player().BonusPacks(), 5);
        EXPECT_FALSE(fs::exists(SaveFile().string() + ".abimee"));
    }
}

// Checks the normal rescue path: the bad text is duplicated under .abimee, replacing an older
// copy, and the original stays where it is until a save succeeds.
TEST_F(GameSessionTest, UnreadableSaveIsCopiedAside) {
    // A data folder given as a relative path: the log still names the copy by its full path.
    const fs::path previousFolder = fs::current_path();
    // The current folder belongs to the whole process. It must be changed before the relative root
    // is used, so that "data" resolves inside the fixture's folder.
    fs::current_path(_root);
    Platform::DataFolder::SetRoot("data");
    // Restores the folder from a destructor, so it also happens when the test leaves early;
    // otherwise later tests would run from a folder that the fixture may have removed.
    struct RestoreFolder {
        fs::path path;
        ~RestoreFolder() { fs::current_path(path); }
    } restore{previousFolder};

    const std::string bad = "{\"version\": 2,\n \"energie\": [}";
    WriteSave(bad);
    WriteFile(SaveFile().string() + ".abimee", "an older copy");
    Platform::LogCapture log;
    const auto session = GameSession::Load(false);
    EXPECT_EQ(ReadFile(SaveFile().string() + ".abimee"), bad);
    // Load copies here and does not move: if the game stops now, the original is still in place.
    EXPECT_EQ(ReadFile(SaveFile()), bad);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible, copiée dans " + SaveFile().string() +
                                                  ".abimee : JSON invalide ligne 2 : caractère inattendu « } »."));
    EXPECT_EQ(session->Player().PacksOpened(), 0);

    // The next save replaces the bad file.
    session->Save();
    EXPECT_EQ(ReadFile(SaveFile()), Core::SaveGame::Save(session->Player()));
}

// The plain copy cannot work here, so Load has to fall back to moving the file to a numbered name.
TEST_F(GameSessionTest, FailedCopyAsideStillStartsANewGame) {
    WriteSave("not json");
    fs::create_directories(SaveFile().string() + ".abimee/blocked");  // a folder cannot be replaced by a file
    Platform::LogCapture log;
    const auto session = GameSession::Load(false);
    EXPECT_EQ(session->StartupMessage(), "Aucun lot de cartes : catalogue provisoire. Sauvegarde illisible : nouvelle partie.");
    // Only a fragment is checked, as the rest of the line depends on the system's error text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "impossible"));
    // The unreadable file is moved to the next free name instead: it is never left to be replaced
    // while no copy of it exists.
    EXPECT_EQ(ReadFile(SaveFile().string() + ".abimee.1"), "not json");
    // Unlike after a successful copy, the save path is now empty: the file itself was renamed.
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_TRUE(fs::exists(SaveFile().string() + ".abimee/blocked"));
}

// ParseClockOffset needs no session or fixture. It gives a value only if the whole text is one
// signed 64-bit decimal number, with ASCII white space allowed around it.
TEST(ClockOffset, Parsing) {
    struct Case {
        const char* text;
        // An empty optional means the text was refused, which differs from a valid offset of zero.
        std::optional<int64_t> ticks;
    };
    // Both ends of the int64 range are accepted and one past the top is refused rather than
    // wrapped. White space between sign and digits, a second sign, a fraction and a no-break space
    // are refused too.
    const Case cases[] = {
        {" 123 ", 123},
        {"+5", 5},
        {"-7", -7},
        {"\t42\r\n", 42},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1 2", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"1.5", std::nullopt},
        {"\u00a01", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseClockOffset(c.text), c.ticks) << c.text;
}

// Checks the offset from stored text to game time. Text that does not parse, or that would push
// the clock outside the representable instants, counts as zero.
TEST_F(GameSessionTest, StoredOffsetMovesTheClock) {
    // An hour is 36,000,000,000 ticks, so the first row moves the clock one hour ahead and the
    // second one minute back. The last row fits an int64 but reaches about 2,218 years back, so
    // parsing alone is not enough: the shifted instant is checked as well.
    const struct {
        const char* stored;
        int64_t ticks;
    } cases[] = {
        {" 36000000000 ", 36'000'000'000},
        {"-600000000", -600'000'000},
        {"deux heures", 0},
        {"9223372036854775807", 0},   // beyond the last instant
        {"-9223372036854775808", 0},  // before the first one
        {"-700000000000000000", 0},
    };
    for (const auto& c : cases) {
        _prefs->SetString(OffsetKey, c.stored);
        const auto session = GameSession::Load(false);
        EXPECT_EQ(session->ClockOffset().ticks, c.ticks) << c.stored;
        EXPECT_EQ(session->Player().FirstLaunchUtc(), Now + Duration::FromTicks(c.ticks)) << c.stored;
        // Load must not rewrite or delete the stored text, not even when it ignored it.
        EXPECT_EQ(_prefs->GetString(OffsetKey), c.stored);
    }
}

// With true passed to Load, a last visit ahead of the clock moves the clock forward to it. With
// false the same save moves nothing and stores nothing.
TEST_F(GameSessionTest, DebugBuildCatchesUpWithTheLastVisit) {
    // The gap is two hours, or 72,000,000,000 ticks, which is the text expected in the preferences
    // below.
    const UtcTime lastSeen = Now + Duration::FromHours(2);
    WriteSave(SaveWithLastSeen(lastSeen));
    {
        // This runs first, on the same save, so that the key is known to be absent before the
        // debug start writes it.
        const auto release = GameSession::Load(false);
        EXPECT_EQ(release->ClockOffset(), Duration::Zero());
        EXPECT_FALSE(_prefs->HasKey(OffsetKey));
    }
    const auto debug = GameSession::Load(true);
    EXPECT_EQ(debug->ClockOffset(), Duration::FromHours(2));
    EXPECT_EQ(_prefs->GetString(OffsetKey), "72000000000");
    // The count covers both loads, so the single flush is the debug start's own.
    EXPECT_EQ(_prefs->FlushCount(), 1);
    EXPECT_FALSE(debug->Game().IsClockBehind(debug->Player()));
    EXPECT_EQ(debug->Game().Now(debug->Player()), lastSeen);

    // A visit in the past moves nothing.
    WriteSave(SaveWithLastSeen(Now - Duration::FromHours(2)));
    // The two hours stored above would be read back by the next Load and hide the result, so the
    // key has to go first.
    _prefs->DeleteKey(OffsetKey);
    EXPECT_EQ(GameSession::Load(true)->ClockOffset(), Duration::Zero());
}

TEST_F(GameSessionTest, UnwritablePreferencesDoNotStopADebugStart) {
    // Values are still kept in memory by the base class; only writing them out fails.
    struct UnwritableStore final : Platform::PreferenceValues {
        void Flush() override { throw Core::IoError("disque plein"); }
    };
    // The store must be swapped before Load, because the debug start writes the offset during
    // start-up.
    Platform::Preferences::Use(std::make_unique<UnwritableStore>());
    const UtcTime lastSeen = Now + Duration::FromHours(2);
    WriteSave(SaveWithLastSeen(lastSeen));
    Platform::LogCapture log;
    const auto session = GameSession::Load(true);
    // The offset applies to the running session although it could not be stored.
    EXPECT_EQ(session->ClockOffset(), Duration::FromHours(2));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Décalage de l'horloge de test non enregistré : disque plein"));

    // The development menu's shift still moves the clock and tells the screens.
    int changed = 0;
    session->SubscribeChanged([&] { ++changed; });
    // The flush fails again inside this call. It must not throw, and subscribers are still told: 2
    // hours plus 1 gives the 3 below.
    session->ShiftClock(Duration::FromHours(1));
    EXPECT_EQ(session->ClockOffset(), Duration::FromHours(3));
    EXPECT_EQ(changed, 1);
}

// Pins the order in which a pack is paid for: frenzy, then bonus pack, then energy. Each step
// makes the earlier sources unavailable and checks that the later ones were not touched.
TEST_F(GameSessionTest, OpenNextPackOrder) {
    const auto session = GameSession::Load(false);
    Core::PlayerState& player = session->Player();
    const int cost = session->Game().Config().PackCost;
    NoBonusPacksOnTheWay(*session);

    // A frenzy pack first: bonus packs and energy stay.
    player.SetBonusPacks(2);
    // Two bonus packs and full energy are both available here, so leaving them unchanged proves
    // that frenzy came first.
    player.SetFrenzyUntilUtc(Now + Duration::FromMinutes(5));
    ASSERT_TRUE(session->OpenNextPack().has_value());
    EXPECT_EQ(player.BonusPacks(), 2);
    EXPECT_EQ(player.Energy().Current(), 100);

    // Then a bonus pack.
    player.SetFrenzyUntilUtc(UtcTime::Never());
    // Setting the frenzy end to Never switches frenzy off, so the bonus packs are next in line.
    ASSERT_TRUE(session->OpenNextPack().has_value());
    EXPECT_EQ(player.BonusPacks(), 1);
    EXPECT_EQ(player.Energy().Current(), 100);

    // Then energy.
    player.SetBonusPacks(0);
    ASSERT_TRUE(session->OpenNextPack().has_value());
    EXPECT_EQ(player.Energy().Current(), 100 - cost);

    // Nothing: energy short, no top-up.
    player.Energy().SetCurrent(cost - 1);
    // One below the cost is the highest energy that must be refused, and a refusal must take
    // nothing.
    EXPECT_FALSE(session->OpenNextPack().has_value());
    EXPECT_EQ(player.Energy().Current(), cost - 1);
    // Three packs were opened and still no save exists: OpenNextPack only changes memory, so a
    // caller that wants to keep the result has to commit.
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(GameSessionTest, UnlimitedEnergyTopsUpToThePackCost) {
    const auto session = GameSession::Load(false);
    Core::PlayerState& player = session->Player();
    const int cost = session->Game().Config().PackCost;
    // The expected values in the table are worked out for a cost of 10, so another cost stops the
    // test here instead of failing row by row.
    ASSERT_EQ(cost, 10);
    NoBonusPacksOnTheWay(*session);
    session->SetUnlimitedEnergy(true);
    // Energy 3 is raised to 10 and then pays 10, leaving 0. Energy 25 already covers the cost, is
    // not raised and ends at 15. For INT_MIN the missing amount is 10 + 2,147,483,648, which is
    // why it must not be computed as an int.
    const struct {
        int energy, bonusPacks;
        bool frenzy;
        int energyAfter, bonusPacksAfter;
    } cases[] = {
        {3, 0, false, 0, 0},
        {0, 0, false, 0, 0},
        {25, 0, false, 15, 0},
        {-5, 0, false, 0, 0},
        {INT_MIN, 0, false, 0, 0},  // the shortfall does not fit an int
        {3, 1, false, 3, 0},        // a bonus pack comes before any top-up
        {3, 1, true, 3, 1},         // and so does a frenzy pack
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        player.Energy().SetCurrent(c.energy);
        player.SetBonusPacks(c.bonusPacks);
        player.SetFrenzyUntilUtc(c.frenzy ? Now + Duration::FromMinutes(5) : UtcTime::Never());
        ASSERT_TRUE(session->OpenNextPack().has_value());
        EXPECT_EQ(player.Energy().Current(), c.energyAfter);
        EXPECT_EQ(player.BonusPacks(), c.bonusPacksAfter);
    }
}

TEST_F(GameSessionTest, PacksAvailableAndCanOpenPack) {
    const auto session = GameSession::Load(false);
    Core::PlayerState& player = session->Player();
    player.SetBonusPacks(2);
    player.Energy().SetCurrent(25);
    // Two bonus packs plus 25 / 10 = 2 paid by energy gives 4; the remaining 5 energy does not
    // count.
    EXPECT_EQ(session->PacksAvailable(), 4);
    EXPECT_TRUE(session->CanOpenPack());

    // With 9 energy and no bonus pack nothing can be paid, so the two checks that follow isolate
    // frenzy and then unlimited energy as the only reason a pack can be opened.
    player.SetBonusPacks(0);
    player.Energy().SetCurrent(9);
    EXPECT_EQ(session->PacksAvailable(), 0);
    EXPECT_FALSE(session->CanOpenPack());
    player.SetFrenzyUntilUtc(Now + Duration::FromMinutes(1));
    EXPECT_TRUE(session->CanOpenPack());
    player.SetFrenzyUntilUtc(UtcTime::Never());
    session->SetUnlimitedEnergy(true);
    EXPECT_TRUE(session->CanOpenPack());

    // Counts from a save can be anything; the sum stops at the ends of the int range.
    const struct {
        // The last row gives -3 + 25 / 10 = -1, so a negative count is passed on rather than
        // raised to zero. Unlimited energy is still on here and does not alter the count.
        int bonusPacks, energy, packs;
    } extremes[] = {{INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, -INT_MAX, INT_MIN}, {-3, 25, -1}};
    for (const auto& c : extremes) {
        player.SetBonusPacks(c.bonusPacks);
        player.Energy().SetCurrent(c.energy);
        EXPECT_EQ(session->PacksAvailable(), c.packs) << c.bonusPacks << " " << c.energy;
    }
}

TEST_F(GameSessionTest, CommitWritesBeforeChanged) {
    const auto session = GameSession::Load(false);
    session->Commit();  // no subscriber
    EXPECT_EQ(ReadFile(SaveFile()), Core::SaveGame::Save(session->Player()));

    std::vector<std::string> seen;
    // The subscriber reads the file at the moment it is called, so its text proves that the save
    // was already complete on disk.
    const auto first = session->SubscribeChanged([&] { seen.push_back("1:" + ReadFile(SaveFile())); });
    session->SubscribeChanged([&] { seen.push_back("2:" + ReadFile(SaveFile())); });
    session->Player().SetBonusPacks(7);
    session->Commit();
    const std::string expected = Core::SaveGame::Save(session->Player());
    // Subscribers are called in the order they subscribed, and both see the player with 7 bonus
    // packs.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:" + expected, "2:" + expected}));
    // The save is written to a .tmp file that then replaces the real one; after success none may
    // remain.
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".tmp"));

    session->UnsubscribeChanged(first);
    seen.clear();
    session->Commit();
    EXPECT_EQ(seen.size(), 1u);
}

// Breaks the save at two points, while the temporary file is written and just before it takes the
// save's place. In both the old save must survive and subscribers must hear nothing.
TEST_F(GameSessionTest, FailedSaveRaisesNothingAndKeepsThePreviousFile) {
    const auto session = GameSession::Load(false);
    session->Commit();
    const std::string previous = ReadFile(SaveFile());
    int changed = 0;
    session->SubscribeChanged([&] { ++changed; });
    session->Player().SetBonusPacks(3);

    fs::create_directories(SaveFile().string() + ".tmp/blocked");  // the temporary file cannot be written
    EXPECT_THROW(session->Commit(), Core::IoError);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(ReadFile(SaveFile()), previous);
    // The obstacle has to go, or the second half would fail at the same point as the first and
    // never reach the hook.
    fs::remove_all(SaveFile().string() + ".tmp");

    // A crash after the temporary file is written and before it replaces the save.
    Platform::Files::SetAtomicWriteHook([](const std::string&) { throw std::runtime_error("crash"); });
    EXPECT_THROW(session->Commit(), std::runtime_error);
    // The hook is global to the process, so leaving it set would make later saves throw as well.
    Platform::Files::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(changed, 0);
    // The simulated crash leaves the new content complete in the .tmp file, but the save path
    // still holds the old one.
    EXPECT_EQ(ReadFile(SaveFile().string() + ".tmp"), Core::SaveGame::Save(session->Player()));
    EXPECT_EQ(ReadFile(SaveFile()), previous);
    const auto relaunched = GameSession::Load(false);
    EXPECT_EQ(relaunched->StartupMessage(), "Aucun lot de cartes : catalogue provisoire. Partie reprise.");
    // The leftover .tmp file is not picked up at launch: the player has the 0 bonus packs of the
    // last completed commit, not the 3 that were never committed.
    EXPECT_EQ(relaunched->Player().BonusPacks(), 0);
}

TEST_F(GameSessionTest, ChangedSubscriptionsDuringARaise) {
    const auto session = GameSession::Load(false);
    std::vector<int> calls;
    // Declared before the first subscriber because that lambda captures it by reference; it gets
    // its real value below, before anything is raised.
    GameSession::Subscription second = 0;
    session->SubscribeChanged([&] {
        calls.push_back(1);
        session->UnsubscribeChanged(second);
        session->SubscribeChanged([&] { calls.push_back(3); });
    });
    second = session->SubscribeChanged([&] { calls.push_back(2); });
    // Shifting the clock is a way to raise the change without writing a save.
    session->ShiftClock(Duration::FromSeconds(1));
    // The raise works on the list as it was when it started.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    session->ShiftClock(Duration::FromSeconds(1));
    // Subscriber 2 is gone and the 3 added during the first raise now runs. This raise adds
    // another 3, which again has to wait for the next one. It also unsubscribes an identifier that
    // is already gone, which must do no harm.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(GameSessionTest, ShiftClockStoresTheOffsetAndWritesNoPlayer) {
    const auto session = GameSession::Load(false);
    int changed = 0;
    session->SubscribeChanged([&] { ++changed; });
    session->ShiftClock(Duration::FromHours(3));
    session->ShiftClock(-Duration::FromHours(1));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(session->ClockOffset(), Duration::FromHours(2));
    EXPECT_EQ(_prefs->GetString(OffsetKey), "72000000000");
    // Each shift is flushed at once, so a stopped process does not lose it.
    EXPECT_EQ(_prefs->FlushCount(), 2);
    EXPECT_FALSE(fs::exists(SaveFile()));

    // The stored offset is used at the next launch.
    const auto next = GameSession::Load(false);
    // The stored offset applies even though false is passed; that argument only governs catching
    // up with the last visit.
    EXPECT_EQ(next->ClockOffset(), Duration::FromHours(2));

    // Shifts saturate instead of overflowing.
    session->ShiftClock(Duration::FromTicks(INT64_MAX));
    // The offset is already at the top after the first call, so this one checks that adding to the
    // limit stays there.
    session->ShiftClock(Duration::FromTicks(INT64_MAX));
    EXPECT_EQ(session->ClockOffset().ticks, INT64_MAX);
    EXPECT_EQ(session->Game().Now(session->Player()).ticks >= Now.ticks, true);
    // Two calls are needed: from INT64_MAX the first brings the offset only to -1, and the second
    // reaches the bottom and stops there.
    session->ShiftClock(Duration::FromTicks(INT64_MIN));
    session->ShiftClock(Duration::FromTicks(INT64_MIN));
    EXPECT_EQ(session->ClockOffset().ticks, INT64_MIN);
    // Even with the lowest offset, the game's time for this player does not fall before the start
    // of the test.
    EXPECT_EQ(session->Game().Now(session->Player()).ticks >= Now.ticks, true);
}

TEST_F(GameSessionTest, ResetProgressStartsANewGame) {
    WriteSave(SaveWithLastSeen(Now));
    const auto session = GameSession::Load(false);
    session->ShiftClock(Duration::FromHours(1));
    session->SetUnlimitedEnergy(true);
    // Kept only to compare addresses. A reset creates another player object, so code must call
    // Player() again afterwards instead of holding on to a reference.
    const Core::PlayerState* before = &session->Player();
    int changed = 0;
    session->SubscribeChanged([&] { ++changed; });
    // The shift above has already flushed, so the count is taken here to isolate what the reset
    // does.
    const int flushes = _prefs->FlushCount();

    session->ResetProgress();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(session->ClockOffset(), Duration::Zero());
    EXPECT_FALSE(_prefs->HasKey(OffsetKey));
    EXPECT_EQ(_prefs->FlushCount(), flushes);
    EXPECT_FALSE(fs::exists(SaveFile()));
    EXPECT_NE(&session->Player(), before);
    EXPECT_EQ(session->Player().BonusPacks(), 0);
    // The new player starts at Now and not an hour later, so the clock offset is cleared before
    // the player is created.
    EXPECT_EQ(session->Player().FirstLaunchUtc(), Now);
    // Unlimited energy is a setting of the session and not part of the progress, so a reset keeps
    // it.
    EXPECT_TRUE(session->UnlimitedEnergy());

    // A forced stop before any save: the next launch is a new game.
    EXPECT_EQ(GameSession::Load(false)->StartupMessage(), "Aucun lot de cartes : catalogue provisoire. Nouvelle partie.");
}

TEST_F(GameSessionTest, RecycleAllDuplicatesIsNotSaved) {
    const auto session = GameSession::Load(false);
    session->Player().Collection().Add("001", Core::Variant::Normal, 3);
    const auto [cards, energy] = session->RecycleAllDuplicates();
    // Of three identical cards two are recycled and one is kept.
    EXPECT_EQ(cards, 2);
    EXPECT_GT(energy, 0);
    EXPECT_EQ(session->Player().Collection().Count("001", Core::Variant::Normal), 1);
    // Recycling changes memory only; the caller has to commit to keep it.
    EXPECT_FALSE(fs::exists(SaveFile()));
}

// A NUL in a lot or a save is quoted by the error, and the log line shows it and goes on to the end.
TEST_F(GameSessionTest, ANulInALotOrASaveIsLoggedWhole) {
    using namespace std::string_literals;
    // The s suffix keeps the literal's full length. As a plain C string the text would end at the
    // NUL and the error would be a different one.
    WriteLot("lot.json", "{\"cartes\": [\0]}"s);
    WriteSave("{\"version\": \0}"s);
    Platform::LogCapture log;
    const auto session = GameSession::Load(false);
    // Lots are read before the save, so their line comes first.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message,
              "Lots de cartes invalides : Lot 1 : JSON invalide ligne 1 : caractère inattendu « \\u0000 ».");
    EXPECT_EQ(log.Entries()[1].message, "Sauvegarde illisible, copiée dans " + SaveFile().string() +
                                            ".abimee : JSON invalide ligne 1 : caractère inattendu « \\u0000 ».");
}

}  // namespace
}  // namespace ZimbryCards::App
