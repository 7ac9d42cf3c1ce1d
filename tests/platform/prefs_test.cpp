/*
 * Checks the memory-backed and file-backed preference stores against real files in a temporary
 * folder that belongs to the running process. One shared routine puts both stores through the same
 * reads, writes and deletions, and the other tests cover what only a file can show: flushing,
 * reopening, an interrupted write and damaged text. The data folder root, the atomic write hook
 * and the global store are process-wide state, so the fixture sets the root before each test and
 * clears all three afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/base/errors.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {
namespace {
namespace fs = std::filesystem;

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two test runs on one machine out of each other's folder; the
        // removal that follows clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("zc-prefs-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        DataFolder::SetRoot(root_.string());
        path_ = DataFolder::PathOf("preferences.txt");
    }
    void TearDown() override {
        // The hook is cleared here as well, so a test that stops halfway can't make later writes
        // throw.
        Files::SetAtomicWriteHook(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        fs::remove_all(root_);
    }

    fs::path root_;
    std::string path_;
};

// Both stores share the same value semantics.
void CheckValueSemantics(IPreferenceStore& store) {
    // Expects a store without "k" and leaves it empty, so it can run on a fresh store of either
    // kind.
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k", "0"), "0");
    EXPECT_EQ(store.GetInt("k", 7), 7);
    store.SetInt("k", 1);
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_EQ(store.GetString("k", "défaut"), "défaut");  // an int is not a string
    store.SetString("k", "texte");
    // A key holds one value of one type: writing a string replaces the int, and the int read falls
    // back to its default.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "texte");
    store.DeleteKey("k");
    EXPECT_FALSE(store.HasKey("k"));
    // Deleting a key that is already gone must pass quietly.
    store.DeleteKey("k");
    store.SetInt("a", 1);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(PrefsTest, ValueSemanticsOfBothStores) {
    MemoryPreferenceStore memory;
    CheckValueSemantics(memory);
    FilePreferenceStore file(path_);
    CheckValueSemantics(file);
}

TEST_F(PrefsTest, PersistsAcrossAReopenOnlyAfterFlush) {
    // Tab, newline and backslash are the characters the file format itself uses, so this string is
    // stored both as key and as value to prove that both fields are escaped.
    const std::string awkward = "tab\tligne\nbarre\\fin « é »";
    {
        FilePreferenceStore store(path_);
        store.SetString("ZimbryCards.DecalageHorlogeTest", "-36000000000");
        store.SetInt("ZimbryCards.SonsCoupes", 1);
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetString(awkward, awkward);
        store.SetString("vide", "");
        store.Flush();
        // Written after the last flush and then dropped with the store: closing must not save by
        // itself.
        store.SetInt("non sauvé", 3);
    }
    FilePreferenceStore reopened(path_);
    EXPECT_EQ(reopened.GetString("ZimbryCards.DecalageHorlogeTest"), "-36000000000");
    EXPECT_EQ(reopened.GetInt("ZimbryCards.SonsCoupes"), 1);
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reopened.GetString(awkward), awkward);
    EXPECT_TRUE(reopened.HasKey("vide"));
    EXPECT_FALSE(reopened.HasKey("non sauvé"));
    EXPECT_FALSE(Files::Exists(path_ + ".tmp"));
}

TEST_F(PrefsTest, CrashBetweenTempWriteAndRenameLeavesTheOldFileReadable) {
    {
        FilePreferenceStore store(path_);
        store.SetInt("version", 1);
        store.Flush();
        store.SetInt("version", 2);
        // The hook throws before the rename, so version 2 never replaces the file that holds
        // version 1.
        Files::SetAtomicWriteHook([](const std::string&) { throw std::runtime_error("coupure"); });
        EXPECT_THROW(store.Flush(), std::runtime_error);
        Files::SetAtomicWriteHook(nullptr);
    }
    FilePreferenceStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("version"), 1);
}

TEST_F(PrefsTest, DamagedFileStartsEmptyWithAWarning) {
    // In order: an unknown type letter, an int that is not a number, an unknown escape, a line
    // without tabs, and a number above the int maximum of 2147483647.
    const char* damaged[] = {"x\tk\tv\n", "i\tk\tdouze\n", "s\tk\\q\tv\n", "sans tabulation\n", "i\tk\t99999999999\n"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Files::WriteAllText(path_, text);
        // The capture has to exist before the store, because the file is read and the warning
        // logged during construction.
        LogCapture capture;
        FilePreferenceStore store(path_);
        EXPECT_FALSE(store.HasKey("k"));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Préférences illisibles"));
    }
}

TEST_F(PrefsTest, GlobalStoreDefaultsToTheDataFolderAndCanBeSwapped) {
    Preferences::Store().SetInt("x", 5);
    Preferences::Store().Flush();
    EXPECT_TRUE(Files::Exists(path_));

    auto memory = std::make_unique<MemoryPreferenceStore>();
    // Ownership moves to Preferences on the next line, so this pointer is used only until the
    // Reset below.
    MemoryPreferenceStore* view = memory.get();
    Preferences::Use(std::move(memory));
    Preferences::Store().SetInt("y", 1);
    Preferences::Store().Flush();
    EXPECT_EQ(view->FlushCount(), 1);
    EXPECT_FALSE(Preferences::Store().HasKey("x"));

    // Dropping the memory store brings the file back on the next access, with the 5 that was
    // flushed at the start.
    Preferences::Reset();
    EXPECT_EQ(Preferences::Store().GetInt("x"), 5);
}

}  // namespace
}  // namespace ZimbryCards::Platform
