/*
 * Checks file operations, the data folder and resource reading against a real temporary folder,
 * with FaultyDisk standing in where a disk error is wanted. StorageTest points the static
 * DataFolder at a folder of its own and resets both static roots afterwards, so tests do not see
 * each other's state. Most file tests follow one pattern: write known content, provoke a failure,
 * then read the files back to show what survived. The resource tests build a small tree and
 * compare names and order, first by walking the folder and then through an index file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "core/base/errors.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resource_bytes.h"
#include "platform/storage/resources.h"
#include "support/faulty_disk.h"

namespace ZimbryCards::Platform {
namespace {
namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Clearing it first removes what a crashed process with the same id may have left, and
        // SetRoot then creates it.
        root_ = fs::temp_directory_path() / ("zc-storage-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        DataFolder::SetRoot(root_.string());
    }
    void TearDown() override {
        // Both roots are static and outlive the fixture, so they are reset before the folder they
        // may point to is deleted.
        DataFolder::Reset();
        Resources::Reset();
        fs::remove_all(root_);
    }
    std::string P(const std::string& name) { return DataFolder::PathOf(name); }

    fs::path root_;
};

TEST_F(StorageTest, WholeFileOperations) {
    EXPECT_EQ(DataFolder::Root(), root_.string());
    EXPECT_EQ(P("sauvegarde.json"), (root_ / "sauvegarde.json").string());
    EXPECT_FALSE(Files::Exists(P("a")));

    using namespace std::string_literals;
    // The s suffix builds the string from its full length; a plain literal would be cut at the
    // embedded zero byte and the binary check would test nothing.
    const std::string text = "{\"nom\": \"Épique\"}\n\0fin"s;  // binary-safe
    Files::WriteAllText(P("a"), text);
    EXPECT_TRUE(Files::Exists(P("a")));
    EXPECT_EQ(Files::ReadAllText(P("a")), text);
    Files::WriteAllText(P("a"), "court");  // truncates
    EXPECT_EQ(Files::ReadAllText(P("a")), "court");

    // With false the copy refuses an existing target, which is fine here as b does not exist yet.
    // The second copy needs true to replace it.
    Files::Copy(P("a"), P("b"), false);
    Files::WriteAllText(P("a"), "nouveau");
    Files::Copy(P("a"), P("b"), true);
    EXPECT_EQ(Files::ReadAllText(P("b")), "nouveau");

    Files::Move(P("b"), P("c"));
    EXPECT_FALSE(Files::Exists(P("b")));
    EXPECT_EQ(Files::ReadAllText(P("c")), "nouveau");

    Files::Delete(P("c"));
    EXPECT_FALSE(Files::Exists(P("c")));
    Files::Delete(P("c"));  // deleting a missing file is fine

    Files::WriteAllTextAtomic(P("a"), "atomique");
    EXPECT_EQ(Files::ReadAllText(P("a")), "atomique");
    // The atomic write goes through a file named after the target plus .tmp, and the rename must
    // leave none behind.
    EXPECT_FALSE(Files::Exists(P("a.tmp")));
}

TEST_F(StorageTest, FailuresRaiseIoErrorNamingTheFile) {
    // The two files differ in content so that a move or copy that wrongly went ahead would show in
    // the checks at the end.
    Files::WriteAllText(P("x"), "1");
    Files::WriteAllText(P("y"), "2");
    fs::create_directory(root_ / "dossier");
    const std::string missing = P("absent");
    const std::function<void()> failures[] = {
        [&] { Files::ReadAllText(missing); },
        [&] { Files::Move(missing, P("z")); },
        [&] { Files::Move(P("x"), P("y")); },  // destination exists
        [&] { Files::Copy(missing, P("z"), true); },
        [&] { Files::Copy(P("x"), P("y"), false); },
        [&] { Files::WriteAllText(P("pas/de/dossier"), "t"); },
        [&] { Files::WriteAllText(P("dossier"), "t"); },
        [&] { Files::WriteAllTextAtomic(P("pas/de/dossier"), "t"); },
    };
    // The index in the trace tells which entry of the table failed, counting from 0: 2 is the move
    // onto an existing file, 4 the copy without overwrite.
    for (size_t i = 0; i < std::size(failures); ++i) {
        SCOPED_TRACE(i);
        try {
            failures[i]();
            ADD_FAILURE() << "no error";
        } catch (const Core::IoError& e) {
            // The root is part of every path used above, so finding it shows that the message
            // carries a path, whichever of the two files it names.
            EXPECT_NE(std::string(e.what()).find(root_.string()), std::string::npos) << e.what();
        }
    }
    // The failed move and copy left both files as they were.
    EXPECT_EQ(Files::ReadAllText(P("x")), "1");
    EXPECT_EQ(Files::ReadAllText(P("y")), "2");
}

TEST_F(StorageTest, AtomicWriteInterruptedBeforeRenameKeepsTheOldFile) {
    Files::WriteAllTextAtomic(P("s.json"), "ancien");
    // The hook runs after the temporary file is written and before the rename. Its exception
    // passes through unchanged and skips the clean-up, which leaves the disk as a crash at that
    // moment would.
    Files::SetAtomicWriteHook([](const std::string&) { throw std::runtime_error("panne"); });
    EXPECT_THROW(Files::WriteAllTextAtomic(P("s.json"), "nouveau"), std::runtime_error);
    // The hook is static, so leaving it set would make later atomic writes throw as well.
    Files::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(Files::ReadAllText(P("s.json")), "ancien");
    EXPECT_EQ(Files::ReadAllText(P("s.json.tmp")), "nouveau");  // the flushed temp survives
    // The next write replaces the leftover temp file and the target.
    Files::WriteAllTextAtomic(P("s.json"), "suivant");
    EXPECT_EQ(Files::ReadAllText(P("s.json")), "suivant");
}

TEST_F(StorageTest, FailedWritesLeaveTheTargetAsItWasAndNoTemporaryFile) {
    using Call = Testing::FaultyDisk::Call;
    const std::string big(200'000, 'x');  // several write calls
    // The write takes the disk as a parameter so that the same call can be run twice, first with
    // the fault and then on the healed disk.
    struct Case {
        const char* name;
        std::function<void(Testing::FaultyDisk&)> fault;
        std::function<void(Disk&)> write;
        const char* target;
        const char* before;  // nullptr: no file before
    };
    // The faults hit successive stages: writing the data, flushing it, and renaming it into place.
    // The copy cases show that Copy also goes through a temporary file and a rename, so an older
    // copy survives a failed one.
    const Case cases[] = {
        {"full disk, atomic write", [](auto& d) { d.FillUpFor("s.json"); },
         [&](Disk& d) { Files::WriteAllTextAtomic(P("s.json"), big, "", d); }, "s.json", "ancien"},
        {"flush refused", [](auto& d) { d.Fail(Call::Sync, "s.json", EIO); },
         [&](Disk& d) { Files::WriteAllTextAtomic(P("s.json"), big, "", d); }, "s.json", "ancien"},
        {"rename refused", [](auto& d) { d.Fail(Call::Rename, "s.json", EXDEV); },
         [&](Disk& d) { Files::WriteAllTextAtomic(P("s.json"), big, "", d); }, "s.json", "ancien"},
        {"full disk, first copy", [](auto& d) { d.FillUpFor("copie"); },
         [&](Disk& d) { Files::Copy(P("source"), P("copie"), true, d); }, "copie", nullptr},
        {"full disk, copy over an older one", [](auto& d) { d.FillUpFor("copie"); },
         [&](Disk& d) { Files::Copy(P("source"), P("copie"), true, d); }, "copie", "ancienne copie"},
        {"copy's rename refused", [](auto& d) { d.Fail(Call::Rename, "copie", EIO); },
         [&](Disk& d) { Files::Copy(P("source"), P("copie"), true, d); }, "copie", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder, otherwise the file written at the end of one
        // case would spoil the check for a missing target in the next.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Source and old target are written through the default disk, before the fault is set, so
        // the fault can strike nothing but the call under test.
        Files::WriteAllText(P("source"), big);
        if (c.before) Files::WriteAllText(P(c.target), c.before);
        Testing::FaultyDisk disk;
        c.fault(disk);
        EXPECT_THROW(c.write(disk), Core::IoError);
        if (c.before)
            EXPECT_EQ(Files::ReadAllText(P(c.target)), c.before);
        else
            EXPECT_EQ(Files::KindOf(P(c.target)), FileKind::Missing);
        // Unlike the interrupted write, a reported disk error must remove the temporary file.
        EXPECT_EQ(Files::KindOf(P(c.target) + ".tmp"), FileKind::Missing);

        // The same write on a healthy disk goes through whole.
        disk.Heal();
        // Healing the disk and repeating the call shows that the failure left nothing behind that
        // blocks a retry.
        c.write(disk);
        EXPECT_EQ(Files::ReadAllText(P(c.target)), big);
    }
}

TEST_F(StorageTest, ARenameOverAFolderFailsAndRemovesItsTemporaryFile) {
    // The target is a folder with something in it, so a file cannot be renamed over it: the
    // temporary file gets written and the last step fails.
    fs::create_directories(root_ / "s.json" / "dedans");
    EXPECT_THROW(Files::WriteAllTextAtomic(P("s.json"), "texte"), Core::IoError);
    // Here the source is missing, so the copy fails for a different reason than the one below,
    // which has a valid source and fails on the target.
    EXPECT_THROW(Files::Copy(P("s.json.absent"), P("s.json"), true), Core::IoError);
    Files::WriteAllText(P("source"), "texte");
    EXPECT_THROW(Files::Copy(P("source"), P("s.json"), true), Core::IoError);
    EXPECT_EQ(Files::KindOf(P("s.json.tmp")), FileKind::Missing);
    EXPECT_TRUE(fs::exists(root_ / "s.json" / "dedans"));
}

TEST_F(StorageTest, MoveAndKinds) {
    Files::WriteAllText(P("a"), "texte");
    fs::create_directory(root_ / "dossier");
    EXPECT_EQ(Files::KindOf(P("a")), FileKind::File);
    EXPECT_EQ(Files::KindOf(P("dossier")), FileKind::Folder);
    EXPECT_EQ(Files::KindOf(P("absent")), FileKind::Missing);
    EXPECT_EQ(Files::Size(P("a")), 5u);
    EXPECT_THROW(Files::Size(P("absent")), Core::IoError);

    Testing::FaultyDisk disk;
    // The fault is keyed to the source name a. The rename is refused although b is free, and a
    // must still hold its text afterwards.
    disk.Fail(Testing::FaultyDisk::Call::Rename, "a", EROFS);
    EXPECT_THROW(Files::Move(P("a"), P("b"), disk), Core::IoError);
    EXPECT_THROW(Files::Move(P("a"), P("dossier")), Core::IoError);  // taken, even by a folder
    EXPECT_EQ(Files::ReadAllText(P("a")), "texte");
    Files::Move(P("a"), P("b"));
    EXPECT_EQ(Files::ReadAllText(P("b")), "texte");
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsReportedAndTriedAgain) {
    Files::WriteAllText(P("fichier"), "en travers");
    // A folder can be blocked in three ways: a file has its name, a file sits where a parent
    // should be, or the system refuses to create it.
    const struct {
        const char* name;
        fs::path folder;
        bool refuseMakeFolder;
    } cases[] = {
        {"a file in its place", root_ / "fichier", false},
        {"a file in a parent's place", root_ / "fichier" / "donnees", false},
        {"a parent that refuses", root_ / "lecture-seule" / "donnees", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder::SetRoot(c.folder.string());  // does not throw: the game must start
        EXPECT_EQ(DataFolder::Root(), c.folder.string());
        Testing::FaultyDisk disk;
        if (c.refuseMakeFolder) {
            fs::remove_all(root_ / "lecture-seule");  // SetRoot's own try went through
            disk.Fail(Testing::FaultyDisk::Call::MakeFolder, "lecture-seule", EACCES);
        }
        try {
            // SetRoot keeps quiet about a folder it cannot make, so Ensure is where the failure
            // comes out, as an IoError a caller can report.
            DataFolder::Ensure(disk);
            ADD_FAILURE() << "no error";
        } catch (const Core::IoError& e) {
            // The message must name the whole folder that was wanted, even when the obstacle is
            // one of its parents.
            EXPECT_NE(std::string(e.what()).find(c.folder.string()), std::string::npos) << e.what();
        }
    }
    // Once the way is clear, the next try makes the folder.
    fs::remove(root_ / "fichier");
    DataFolder::SetRoot((root_ / "fichier" / "donnees").string());
    // Ensure also has to accept a folder that is already there, since SetRoot makes its own
    // attempt just before.
    DataFolder::Ensure();
    EXPECT_TRUE(fs::is_directory(root_ / "fichier" / "donnees"));
}

TEST_F(StorageTest, ResourcesReadThroughTheRootInOrdinalOrder) {
    const fs::path res = root_ / "res";
    fs::create_directories(res / "Cartes" / "sous");
    auto write = [&](const fs::path& p, const std::string& t) { Files::WriteAllText(p.string(), t); };
    // Ordinal order puts upper case before lower case and "é" (U+00E9) after ASCII.
    write(res / "Cartes" / "b.txt", "b");
    write(res / "Cartes" / "b.json", "B");
    write(res / "Cartes" / "a.txt", "a");
    write(res / "Cartes" / "A.json", "A");
    write(res / "Cartes" / "é.json", "e");
    write(res / "Cartes" / "image.png", "png");
    write(res / "Cartes" / "sous" / "c.json", "c");
    Resources::SetRoot(res.string());

    const auto assets = Resources::TextAssets("Cartes");
    std::vector<std::string> names;
    for (const auto& a : assets) names.push_back(a.name + "=" + a.text);
    // Names lose their extension, so b.json and b.txt both become b and their file names decide
    // the order, json first. The picture and the file in the subfolder are absent: TextAssets
    // takes text files directly in the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"A=A", "a=a", "b=B", "b=b", "é=e"}));
    EXPECT_TRUE(Resources::TextAssets("Absent").empty());

    EXPECT_EQ(Resources::ReadBytes("Cartes/image.png"), std::optional<std::string>("png"));
    // A missing file is an ordinary answer for ReadBytes, an empty optional, while ReadRequired
    // turns the same case into an IoError.
    EXPECT_EQ(Resources::ReadBytes("Sons/absent.wav"), std::nullopt);
    EXPECT_THROW(Resources::ReadRequired("Sons/absent.wav"), Core::IoError);
    // The fallback tells two results apart: a missing value would give the question mark, so
    // getting an empty string proves that the optional holds one.
    EXPECT_EQ(Resources::ReadBytes("Cartes").value_or("?"), "") << "a folder reads as nothing";

    // Kept bytes (a font's) are the file's, and outlive the root they were read from.
    write(res / "vide.bin", "");
    const auto kept = ResourceBytes::Open("Cartes/image.png");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(ResourceBytes::Open("Sons/absent.wav"), nullptr);
    // An empty file gives a null pointer just like a missing one, so callers that get an object
    // have at least one byte.
    EXPECT_EQ(ResourceBytes::Open("vide.bin"), nullptr);
    EXPECT_EQ(ResourceBytes::Open("Cartes"), nullptr) << "a folder has no bytes";
    Resources::Reset();
    fs::remove_all(res);
    // The file and its folder are gone by now, so the bytes must be held by the object itself. The
    // string is built from pointer and size, with no reliance on a closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(kept->Data()), kept->Size()), "png");
}

// With an index, a folder is what the index lists: inside a package nothing else can be seen.
// Two assets of one name come in the order of their file names, whatever order they are listed in.
TEST_F(StorageTest, ResourceFoldersAreListedFromTheIndex) {
    const fs::path res = root_ / "res";
    fs::create_directories(res / "Cartes" / "sous");
    auto write = [&](const fs::path& p, const std::string& t) { Files::WriteAllText(p.string(), t); };
    write(res / "Cartes" / "lot.txt", "texte");
    write(res / "Cartes" / "lot.json", "json");
    write(res / "Cartes" / "lot-2.json", "deux");
    write(res / "Cartes" / "hors index.json", "caché");
    write(res / "Cartes" / "sous" / "c.json", "c");
    // The list mixes line endings, lacks a final newline, is out of order, names a file that does
    // not exist and holds Cartesien, which shares its first letters with Cartes without being
    // inside it.
    write(res / Resources::IndexName,
          "Cartes/lot.txt\r\nCartes/sous/c.json\nCartes/lot-2.json\nCartes/lot.json\nCartes/absent.json\n"
          "Cartesien/x.json\nSons/bouton.wav");
    Resources::SetRoot(res.string());

    // List reports what the index says without looking at the disk, hence absent.json. It sorts by
    // whole file name, and the hyphen comes before the dot, so lot-2.json precedes lot.json.
    EXPECT_EQ(Resources::List("Cartes"),
              (std::vector<std::string>{"absent.json", "lot-2.json", "lot.json", "lot.txt"}));
    EXPECT_EQ(Resources::List("Sons/"), std::vector<std::string>{"bouton.wav"});
    EXPECT_TRUE(Resources::List("Absent").empty());
    std::vector<std::string> names;
    for (const auto& a : Resources::TextAssets("Cartes")) names.push_back(a.name + "=" + a.text);
    // Sorting here goes by asset name first, and lot comes before lot-2 because it is its prefix,
    // the reverse of the file name order above. The indexed file that does not exist is skipped
    // without an error.
    EXPECT_EQ(names, (std::vector<std::string>{"lot=json", "lot=texte", "lot-2=deux"}));

    // Without an index the folder is walked, with the same order.
    fs::remove(res / Resources::IndexName);
    // No new SetRoot is needed after the index is deleted: the next call walks the folder, finds
    // the file the index left out and no longer knows the absent one.
    names.clear();
    for (const auto& a : Resources::TextAssets("Cartes")) names.push_back(a.name + "=" + a.text);
    EXPECT_EQ(names, (std::vector<std::string>{"hors index=caché", "lot=json", "lot=texte", "lot-2=deux"}));
}

// An environment variable set for the length of a test, restored after.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // stop being valid once the variable is set again. A null value removes the variable for the
    // test.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // A variable that was unset before is removed again; setting it to an empty string would be a
    // different state for code that tests whether it exists.
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

// The per-user folder carries the name the application gives, and none without one.
TEST_F(StorageTest, TheDefaultFolderIsNamedByTheApplication) {
    // The guards need names: an unnamed temporary would restore the variable at the end of its own
    // statement. Pointing XDG_DATA_HOME at the test folder keeps the default folder out of the
    // user's real one.
    const ScopedEnv data("ZIMBRY_DATA_DIR", nullptr);
    const ScopedEnv home("XDG_DATA_HOME", root_.c_str());
    // Drops the root given in SetUp, so that Root has to work out the default folder.
    DataFolder::Reset();
    DataFolder::SetApplication("", "");
    EXPECT_THROW(DataFolder::Root(), Core::IoError);
    DataFolder::SetApplication("Fabrique", "Un jeu");
    EXPECT_EQ(DataFolder::Root(), (root_ / "Fabrique" / "Un jeu").string());
    EXPECT_TRUE(fs::is_directory(root_ / "Fabrique" / "Un jeu"));
    // The application name is static too, so it is cleared for the tests that follow.
    DataFolder::SetApplication("", "");
}

TEST(ResourcesDefaultTest, BuildRootHoldsTheFonts) {
    Resources::Reset();
    // With this variable set, the resources may come from somewhere other than the build's own
    // folder, and the checks below would say nothing about the build.
    if (std::getenv("ZIMBRY_RESOURCE_DIR")) GTEST_SKIP();
    const auto font = Resources::ReadBytes("Polices/Defaut.ttf");
    ASSERT_TRUE(font.has_value()) << Resources::Root();
    EXPECT_GT(font->size(), 1000u);
    // The build indexes what it gathers.
    const auto fonts = Resources::List("Polices");
    EXPECT_NE(std::find(fonts.begin(), fonts.end(), "Defaut.ttf"), fonts.end());
}

}  // namespace
}  // namespace ZimbryCards::Platform
