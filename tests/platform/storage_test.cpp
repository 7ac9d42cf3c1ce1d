#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/base/errors.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace ZimbryCards::Platform {
namespace {
namespace fs = std::filesystem;

class StorageTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("zc-storage-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        DataFolder::SetRoot(root_.string());
    }
    void TearDown() override {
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
    const std::string text = "{\"nom\": \"Épique\"}\n\0fin"s;  // binary-safe
    Files::WriteAllText(P("a"), text);
    EXPECT_TRUE(Files::Exists(P("a")));
    EXPECT_EQ(Files::ReadAllText(P("a")), text);
    Files::WriteAllText(P("a"), "court");  // truncates
    EXPECT_EQ(Files::ReadAllText(P("a")), "court");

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
    EXPECT_FALSE(Files::Exists(P("a.tmp")));
}

TEST_F(StorageTest, FailuresRaiseIoErrorNamingTheFile) {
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
    for (size_t i = 0; i < std::size(failures); ++i) {
        SCOPED_TRACE(i);
        try {
            failures[i]();
            ADD_FAILURE() << "no error";
        } catch (const Core::IoError& e) {
            EXPECT_NE(std::string(e.what()).find(root_.string()), std::string::npos) << e.what();
        }
    }
    // The failed move and copy left both files as they were.
    EXPECT_EQ(Files::ReadAllText(P("x")), "1");
    EXPECT_EQ(Files::ReadAllText(P("y")), "2");
}

TEST_F(StorageTest, AtomicWriteInterruptedBeforeRenameKeepsTheOldFile) {
    Files::WriteAllTextAtomic(P("s.json"), "ancien");
    Files::SetAtomicWriteHook([](const std::string&) { throw std::runtime_error("panne"); });
    EXPECT_THROW(Files::WriteAllTextAtomic(P("s.json"), "nouveau"), std::runtime_error);
    Files::SetAtomicWriteHook(nullptr);
    EXPECT_EQ(Files::ReadAllText(P("s.json")), "ancien");
    EXPECT_EQ(Files::ReadAllText(P("s.json.tmp")), "nouveau");  // the flushed temp survives
    // The next write replaces the leftover temp file and the target.
    Files::WriteAllTextAtomic(P("s.json"), "suivant");
    EXPECT_EQ(Files::ReadAllText(P("s.json")), "suivant");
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
    EXPECT_EQ(names, (std::vector<std::string>{"A=A", "a=a", "b=B", "b=b", "é=e"}));
    EXPECT_TRUE(Resources::TextAssets("Absent").empty());

    EXPECT_EQ(Resources::ReadBytes("Cartes/image.png"), std::optional<std::string>("png"));
    EXPECT_EQ(Resources::ReadBytes("Sons/absent.wav"), std::nullopt);
    EXPECT_THROW(Resources::ReadRequired("Sons/absent.wav"), Core::IoError);
}

TEST(ResourcesDefaultTest, BuildRootHoldsTheFonts) {
    Resources::Reset();
    if (std::getenv("ZIMBRY_RESOURCE_DIR")) GTEST_SKIP();
    const auto font = Resources::ReadBytes("Polices/Defaut.ttf");
    ASSERT_TRUE(font.has_value()) << Resources::Root();
    EXPECT_GT(font->size(), 1000u);
}

}  // namespace
}  // namespace ZimbryCards::Platform
