// The pack stage on the real session: packs drawn and committed by the session, revealed by taps
// and swipes as a player would, collected and finished.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>

#include "app/game_session.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/system/time.h"
#include "screens/home/pack_stage_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

namespace fs = std::filesystem;

// Replaces the fixture's hand-made packs with a session that draws, saves and loads in a private
// folder, under a fixed clock and a fixed seed.
class PackSessionTest : public PackStageTest {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test runs going on at the same time, and the counter separates
        // tests within one process.
        _dir = fs::temp_directory_path() / ("zc_pack_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(_dir / "data");
        fs::create_directories(_dir / "res");
        Platform::DataFolder::SetRoot((_dir / "data").string());
        Platform::Resources::SetRoot((_dir / "res").string());  // no lots: the sample catalog
        Platform::Time::SetFixedUtcNow(Core::UtcTime::FromCivil(2025, 6, 1, 12));
        CardFixture::SetUp();  // the in-memory preferences come from here
        // The data and resource roots, the clock and the preferences must all be set before this,
        // as the session loads from them.
        session = GameSession::Load(false);
        Platform::Random::Seed(17);
        Node& centre = Ui::Stretch(Ui::Node("Centre", *canvas), 30, 600, 30, 500);
        // The stage asks the session each time instead of keeping a copy, which lets a boost
        // claimed mid-pack take effect.
        stage = &PackArea::Create(centre, [this] { return session->Game().IsQuickRevealActive(session->Player()); });
        stage->Finished.Subscribe([this](const PackResult& p) {
            finished.push_back(host.Now());
            finishedCards.push_back(p.Cards().size());
        });
        RecordHub();
        host.Step(1.0 / 60);
    }
    // The base goes first, because the stage's callback reads the session; the folder is deleted
    // last, once nothing points to it.
    void TearDown() override {
        PackStageTest::TearDown();
        session.reset();
        Platform::DataFolder::Reset();
        Platform::Resources::Reset();
        Platform::Time::Reset();
        fs::remove_all(_dir);
    }
    // The open action's road: draw, commit, play.
    void OpenOne() {
        std::optional<PackResult> pack = session->OpenNextPack();
        ASSERT_TRUE(pack.has_value());
        session->Commit();
        stage->Play(*pack);
    }

    std::unique_ptr<GameSession> session;
    fs::path _dir;
};

TEST_F(PackSessionTest, APackFromTheSessionIsRevealedByTapsAndCollected) {
    OpenOne();
    RunUntil([this] { return !stage->IsOpening(); });
    const int n = session->Game().Config().PackSize;
    ASSERT_EQ(stage->CardCount(), n);
    // The commit in OpenOne has already written the save, before any card is turned.
    EXPECT_TRUE(fs::exists(GameSession::SavePath()));
    host.Run(0.2);
    for (int i = 0; i < n; ++i) {
        Tap(CardNode(i));
        // Taps come faster than a flip takes, so several cards turn at once and each must still be
        // counted once.
        host.Run(0.05);
    }
    RunUntil([this] { return stage->IsShowingCards(); });
    EXPECT_EQ(static_cast<int>(revealed.size()), n);
    RunUntil([this] { return !finished.empty(); });
    EXPECT_EQ(finishedCards[0], static_cast<size_t>(n));
    EXPECT_TRUE(stage->IsIdle());
}

// The same 200 px swipe is made twice. Between the two, the claim changes the player alone and the
// stage is told nothing, so the second one works because quick reveal is looked up when the swipe
// happens.
TEST_F(PackSessionTest, TheQuickRevealBoostBoughtMidPackEnablesTheSwipe) {
    OpenOne();
    RunUntil([this] { return !stage->IsOpening(); });
    host.Run(0.2);
    Drag(CardCentre(0), {200});
    host.Run(0.5);
    EXPECT_EQ(Revealed(), 0);

    ASSERT_TRUE(session->Game().ClaimQuickRevealAd(session->Player()));
    session->Commit();
    Drag(CardCentre(0), {200});
    RunUntil([this] { return stage->IsShowingCards(); });
    EXPECT_EQ(Revealed(), stage->CardCount());
    EXPECT_EQ(stage->Hint(), PackArea::ShowingHint);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
