// The session on a failing disk: nothing the player has is lost, and no fault stops the game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/session_fixture.h"
#include "core/base/errors.h"
#include "core/base/format.h"
#include "formats/save_game.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"
#include "support/faulty_disk.h"

namespace ZimbryCards::App {
namespace {

using namespace Testing;
using Call = FaultyDisk::Call;
using Platform::LogLevel;

// The tests here write no lots, so the expected start-up messages all open with the provisional
// catalogue.
const std::string Catalog = "Aucun lot de cartes : catalogue provisoire. ";
const std::string UnreadableNewGame = Catalog + "Sauvegarde illisible : nouvelle partie.";

// Looks only at the folder itself, not below it, and at the last extension, so a name ending in
// .abimee.tmp counts too. The folder must exist, or the iterator throws.
bool HasTemporaryFile(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") return true;
    return false;
}

// When no copy can be made, a rename may still work because it needs no room for the data. The
// session then moves the unreadable save instead of copying it.
TEST_F(GameSessionTest, AnUnreadableSaveThatCannotBeCopiedIsMovedAside) {
    const std::string bad = "{\"version\": 2, " + std::string(150'000, ' ');  // several write calls
    struct Case {
        const char* name;
        std::function<void(FaultyDisk&)> fault;
        bool olderCopy;
        // A suffix added to the save's path. It is .abimee when that name is free and .abimee.1
        // when an older copy already holds it.
        const char* aside;  // where the unreadable save ends up
    };
    // In the last row the data is written and only the final rename of the copy's temporary file
    // fails. The rename that moves the save itself has another source path and goes through.
    const Case cases[] = {
        {"full disk", [](FaultyDisk& d) { d.FillUpFor(".abimee"); }, false, ".abimee"},
        {"full disk, an older copy kept", [](FaultyDisk& d) { d.FillUpFor(".abimee"); }, true, ".abimee.1"},
        {"copy's rename refused", [](FaultyDisk& d) { d.Fail(Call::Rename, ".abimee.tmp", EIO); }, false, ".abimee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so asides and saves of the previous row are cleared by
        // recreating the folder.
        fs::remove_all(_root / "data");
        fs::create_directories(_root / "data");
        WriteSave(bad);
        if (c.olderCopy) WriteFile(SaveFile().string() + ".abimee", "older copy");
        // Declared before the session so that it is destroyed after it, as the session keeps using
        // the disk for its commits.
        FaultyDisk disk;
        c.fault(disk);

        Platform::LogCapture log;
        const auto session = GameSession::Load(false, disk);
        const std::string aside = SaveFile().string() + c.aside;
        EXPECT_EQ(session->StartupMessage(), UnreadableNewGame);
        EXPECT_EQ(ReadFile(aside), bad);  // whole
        EXPECT_FALSE(fs::exists(SaveFile()));
        // The half-written copy must be cleaned up, not left beside the save.
        EXPECT_FALSE(HasTemporaryFile(_root / "data"));
        if (c.olderCopy) {
            EXPECT_EQ(ReadFile(SaveFile().string() + ".abimee"), "older copy");
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible, déplacée dans " + aside + " (copie impossible : "));

        // The fault is still armed but only concerns the .abimee names. With the bad file moved
        // away, the save path is free and the commit may use it.
        session->Commit();
        EXPECT_EQ(ReadFile(SaveFile()), Core::SaveGame::Save(session->Player()));
        EXPECT_EQ(ReadFile(aside), bad);
    }
}

// Here both ways out are closed, the copy and the move, so the session must protect the file by
// refusing to save at all.
TEST_F(GameSessionTest, AnUnreadableSaveThatCannotBeSetAsideIsNeverWrittenOver) {
    const std::string bad = "{\"version\": 2, \"energie\": ";
    WriteSave(bad);
    const std::string savePath = SaveFile().string();
    FaultyDisk disk;
    // Called with the operation and its path; the returned value is the errno to fail with, and 0
    // lets the call through.
    disk.fault = [&](Call call, const std::string& path) {
        if (call == Call::Write && path.find(".abimee") != std::string::npos) return ENOSPC;
        if (call == Call::Rename && path == savePath) return EROFS;
        return 0;
    };

    Platform::LogCapture log;
    const auto session = GameSession::Load(false, disk);
    EXPECT_EQ(session->StartupMessage(), Catalog + "Sauvegarde illisible protégée : nouvelle partie non enregistrée.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible laissée en place et protégée"));
    EXPECT_EQ(session->Player().PacksOpened(), 0);

    // For the rest of the run nothing replaces or removes it, even once the disk is healthy.
    int changed = 0;
    session->SubscribeChanged([&] { ++changed; });
    EXPECT_THROW(session->Commit(), Core::IoError);
    disk.Heal();
    // The refusal is remembered by the session and not derived from the disk's present state: the
    // bad file is still the only copy, so a healthy disk changes nothing.
    EXPECT_THROW(session->Save(), Core::IoError);
    // A reset normally deletes the save, but here it must leave the protected file alone. It still
    // succeeds in memory and raises its change.
    session->ResetProgress();
    EXPECT_THROW(session->Commit(), Core::IoError);
    // The commits that threw raised nothing.
    EXPECT_EQ(changed, 1);  // the reset's own
    EXPECT_EQ(ReadFile(SaveFile()), bad);
    EXPECT_FALSE(fs::exists(savePath + ".abimee"));
    EXPECT_FALSE(HasTemporaryFile(_root / "data"));

    // The next launch on a healthy disk copies it aside as usual.
    EXPECT_EQ(GameSession::Load(false)->StartupMessage(), UnreadableNewGame);
    // The protection ends with the session that set it: a new launch looks at the file again and
    // can now copy it.
    EXPECT_EQ(ReadFile(savePath + ".abimee"), bad);
}

TEST_F(GameSessionTest, ASaveAboveTheSizeLimitIsUnreadableWithoutBeingRead) {
    // Valid JSON as far as it goes; sparse, so the test costs no disk until the copy.
    WriteSave("{\"version\": 2, \"x\": \"");
    // Growing the file fills it with zeros up to one byte above the limit, 67,108,864 + 1, which
    // is the size named in the message.
    fs::resize_file(SaveFile(), GameSession::MaxSaveBytes + 1);
    Platform::LogCapture log;
    const auto session = GameSession::Load(false);
    EXPECT_EQ(session->StartupMessage(), UnreadableNewGame);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde illisible, copiée dans " + SaveFile().string() +
                                                  ".abimee : Sauvegarde trop volumineuse : 67108865 octets, au plus "
                                                  "67108864."));
    // The limit applies to reading the save for parsing, not to rescuing it: the copy has the full
    // length.
    EXPECT_EQ(fs::file_size(SaveFile().string() + ".abimee"), GameSession::MaxSaveBytes + 1);
}

// Lets a child process with a capped address space load a large valid save, so the parser's
// allocations fail. The session must treat that like any unreadable save and still start.
TEST_F(GameSessionTest, RunningOutOfMemoryWhileReadingIsAnUnreadableSave) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators do not honour an address-space limit";
#endif
    {
        // About 16 MB of valid save: its tree needs several times that.
        std::string text = Core::SaveGame::Save(Core::PlayerState(5, Now));
        std::string entries;
        // Each entry takes 57 characters, so 300,000 of them make about 17.1 million bytes, well
        // under the size limit; only memory can be the cause of the failure.
        for (int i = 0; i < 300'000; ++i) entries += R"({"carte": "c", "variantes": ["Shiny"], "exemplaires": 1},)";
        // Drops the comma after the last entry, which would make the save invalid JSON and fail
        // for the wrong reason.
        entries.pop_back();
        const size_t at = text.find("\"collection\": []");
        ASSERT_NE(at, std::string::npos);
        // 16 is the length of the text searched for, which is replaced whole, brackets included.
        text.replace(at, 16, "\"collection\": [" + entries + "]");
        WriteSave(text);
    }
    const uintmax_t size = fs::file_size(SaveFile());
    // The limit is set in a child because it covers the whole process and would break the tests
    // that follow.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the text and little more.
        long pages = 0;
        // The first number in statm is the process's total virtual size in pages, the same
        // quantity that RLIMIT_AS limits.
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        // What is already mapped, plus the file's size, plus 24 MiB. A fixed figure would not do,
        // since the starting size varies with the build and the libraries.
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + size + (24u << 20);
        const rlimit cap{limit, limit};
        // Exit code 10 means the limit could not be set up, which keeps it apart from the failures
        // of the session itself.
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(10);
        int code = 0;
        // Nothing may leave this block by returning: the child would go on as a second test runner
        // and tear down the fixture's files. It reports by exit code through _exit, which runs no
        // destructors or exit handlers.
        try {
            Platform::LogCapture log;
            const auto session = GameSession::Load(false);
            if (session->StartupMessage() != UnreadableNewGame) code = 1;
            else if (!log.Contains(LogLevel::Error, "Mémoire insuffisante pour lire la sauvegarde.")) code = 2;
            else if (fs::file_size(SaveFile().string() + ".abimee") != size) code = 3;
        } catch (...) {
            code = 4;  // the allocation error escaped the start-up
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An allocation error that ended in std::terminate would show up as a signal here, not as an
    // exit code.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A data folder that cannot be created or written must not prevent playing. The start-up message
// warns that nothing is saved, and later commits keep trying.
TEST_F(GameSessionTest, ADataFolderThatCannotBeUsedDoesNotStopTheGame) {
    const fs::path data = _root / "data";
    const std::string newUnsaved = Catalog + "Dossier de données inaccessible : nouvelle partie non enregistrée.";
    struct Case {
        const char* name;
        // Runs after the folder and any save were prepared on the healthy disk, so only the launch
        // and what follows meet the fault.
        std::function<void(FaultyDisk&)> setUp;  // before the launch
        std::function<void(FaultyDisk&)> clear;  // what clears the way
        bool save;
        std::string message;
        std::string logged;
    };
    // The two first rows leave no data folder at all, while in the others it exists but refuses to
    // be written. In the last, reading still works, so the existing game is resumed.
    const Case cases[] = {
        {"a file in its place",
         [&](FaultyDisk&) {
             fs::remove_all(data);
             WriteFile(data, "in the way");
         },
         [&](FaultyDisk&) { fs::remove(data); }, false, newUnsaved,
         "Dossier de données inaccessible : Impossible de créer le dossier " + data.string()},
        {"a parent that refuses",
         [&](FaultyDisk& disk) {
             fs::remove_all(data);
             disk.Fail(Call::MakeFolder, data.string(), EACCES);
         },
         [&](FaultyDisk& disk) { disk.Heal(); }, false, newUnsaved,
         "Dossier de données inaccessible : Impossible de créer le dossier " + data.string()},
        {"writes refused", [&](FaultyDisk& disk) { disk.Fail(Call::Open, data.string(), EROFS); },
         [&](FaultyDisk& disk) { disk.Heal(); }, false, newUnsaved,
         "Dossier de données inaccessible : Écriture impossible de " + SaveFile().string() + ".tmp"},
        {"writes refused, the save is read", [&](FaultyDisk& disk) { disk.Fail(Call::Open, data.string(), EROFS); },
         [&](FaultyDisk& disk) { disk.Heal(); }, true,
         Catalog + "Dossier de données inaccessible : partie reprise non enregistrée.",
         "Dossier de données inaccessible : Écriture impossible de " + SaveFile().string() + ".tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        if (c.save) WriteSave(SaveWithLastSeen(Now));
        FaultyDisk disk;
        c.setUp(disk);

        Platform::LogCapture log;
        const auto session = GameSession::Load(false, disk);
        EXPECT_EQ(session->StartupMessage(), c.message);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        // 5 is the bonus count of the prepared save and 0 that of a new game, which shows that the
        // resumed player really was read.
        EXPECT_EQ(session->Player().BonusPacks(), c.save ? 5 : 0);

        // Each commit tries again; the first one after the way is clear writes the player.
        session->Player().SetPacksOpened(3);
        EXPECT_THROW(session->Commit(), Core::IoError);
        // Clearing the first two faults does not create the folder again, so the commit that
        // follows has to do so itself.
        c.clear(disk);
        session->Commit();
        EXPECT_EQ(ReadFile(SaveFile()), Core::SaveGame::Save(session->Player()));
        // A separate launch on the ordinary disk confirms that the file can be loaded, not just
        // that its text matches.
        EXPECT_EQ(GameSession::Load(false)->Player().PacksOpened(), 3);
    }
}

// A folder at the save's path is neither a missing save nor an unreadable one. It is reported, and
// its content must survive both a commit and a reset.
TEST_F(GameSessionTest, ASavePathThatIsAFolderIsReported) {
    fs::create_directories(SaveFile() / "inside");
    Platform::LogCapture log;
    const auto session = GameSession::Load(false);
    EXPECT_EQ(session->StartupMessage(), Catalog + "Sauvegarde inaccessible : nouvelle partie non enregistrée.");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sauvegarde inaccessible : " + SaveFile().string() + " n'est pas un fichier."));
    // The temporary file written for this attempt must be removed again on failure, which is
    // checked below.
    EXPECT_THROW(session->Commit(), Core::IoError);
    session->ResetProgress();
    EXPECT_TRUE(fs::exists(SaveFile() / "inside"));
    EXPECT_FALSE(HasTemporaryFile(_root / "data"));

    // Once the folder is gone, the next commit saves.
    fs::remove_all(SaveFile());
    session->Commit();
    EXPECT_EQ(ReadFile(SaveFile()), Core::SaveGame::Save(session->Player()));
}

// A child commits a growing game in a loop and reports each commit that returned; it is killed
// at random instants. After every kill the save must load and hold every reported commit.
TEST_F(GameSessionTest, AKillAtAnyInstantLosesNoCommitThatReturned) {
    // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(14);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25'000);
    // The highest commit the parent knows to be durable. It is carried from child to child.
    int lastReturned = 0;
    for (int kill = 0; kill < 40; ++kill) {
        SCOPED_TRACE(kill);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            try {
                const auto session = GameSession::Load(false);
                // Each child continues from the count in the save it loaded, so numbers keep
                // rising across kills.
                for (int n = session->Player().PacksOpened() + 1;; ++n) {
                    // The count and the card named after it, 000007 for 7, change in the same
                    // commit. The checks below can therefore tell a save that is out of step with
                    // itself.
                    session->Player().SetPacksOpened(n);
                    session->Player().Collection().Add(Core::FormatIn(Core::Culture::Invariant(), "{0:000000}", n),
                                                       Core::Variant::Normal, 1);
                    session->Commit();
                    // The number is sent only after Commit returned, so whatever the parent reads
                    // is a promise that the save has to keep.
                    if (::write(pipeEnds[1], &n, sizeof n) != sizeof n) ::_exit(2);
                }
            } catch (...) {
            }
            ::_exit(3);
        }
        ::close(pipeEnds[1]);
        // The read below blocks until a number arrives. It cannot hang if the child dies early,
        // because the parent has closed its own write end and then gets the end of the stream.
        int n = 0;
        // Every other child is killed only after its first commit returned, so progress never
        // depends on how loaded the machine is; the others may die while loading or committing.
        if (kill % 2 == 1 && ::read(pipeEnds[0], &n, sizeof n) == sizeof n) lastReturned = n;
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting before draining the pipe matters: once the child is gone no more numbers can
        // arrive, and the reading loop is sure to end.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended with an exit code met an error in Load, Commit or the pipe, and did
        // not die from the kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
        while (::read(pipeEnds[0], &n, sizeof n) == sizeof n) lastReturned = n;
        ::close(pipeEnds[0]);

        // A child killed before its first commit completed may leave no save, which is fine as
        // long as none was reported.
        if (lastReturned == 0 && !fs::exists(SaveFile())) continue;
        Core::PlayerState saved(0, Now);
        ASSERT_NO_THROW(saved = Core::SaveGame::Load(ReadFile(SaveFile())));
        // The save may be ahead: a child can be killed after the file was replaced but before it
        // sent the number. It may never be behind.
        ASSERT_GE(saved.PacksOpened(), lastReturned);
        ASSERT_EQ(saved.Collection().Count(Core::FormatIn(Core::Culture::Invariant(), "{0:000000}", lastReturned),
                                           Core::Variant::Normal),
                  lastReturned == 0 ? 0 : 1);
        // What the next child resumes from never goes backwards either.
        lastReturned = saved.PacksOpened();
    }
    // The odd-numbered half of the 40 kills waits for a commit, so the count normally reaches at
    // least 20; 5 is a loose lower bound.
    EXPECT_GT(lastReturned, 5);  // commits did return between the kills
}

}  // namespace
}  // namespace ZimbryCards::App
