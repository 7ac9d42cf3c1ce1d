#include "app/zimbry_app.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "app/adaptive_scaler.h"
#include "app/game_session.h"
#include "app/safe_area.h"
#include "audio/placeholder_audio.h"
#include "platform/input/button.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// A phone-like host that notes when the orientation is locked.
class RecordingHost : public HeadlessHost {
public:
    RecordingHost(int w, int h, Journal& log) : HeadlessHost(w, h), _log(log) {}
    void LockPortrait() override {
        const bool inputYet = GetScene().PointerDispatcher() != nullptr;
        _log.push_back("portrait " + std::to_string(TargetFrameRate()) + (inputYet ? " input" : ""));
    }

private:
    Journal& _log;
};

class ZimbryAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() / ("zc_app_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(root);
        DataFolder::SetRoot(root.string());
        ResetInterfaceStatics();
        Palettes::SetSystemQuery([this] { return phoneDark; });
    }
    void TearDown() override {
        host.reset();
        ResetInterfaceStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        fs::remove_all(root);
    }

    // Boots the application on a screen of that size, recording the session load.
    ZimbryApp& Boot(int w = 1080, int h = 1920, bool mobile = false) {
        host = std::make_unique<RecordingHost>(w, h, log);
        host->SetMobilePlatform(mobile);
        host->SetTargetFrameRate(30);
        ZimbryApp& app = ZimbryApp::Boot(*host, [this] {
            ZimbryApp* app = ZimbryApp::Instance();
            const bool audio = app && app->GetNode().Get<PlaceholderAudio>();
            const bool input = host->GetScene().PointerDispatcher() != nullptr;
            const bool canvas = app && app->Canvas();
            log.push_back(std::string("session") + (audio ? " audio" : "") + (input ? " input" : "") +
                          (canvas ? " canvas" : ""));
            return GameSession::Load();
        });
        host->Step(1.0 / 60);
        return app;
    }
    // Home and ads hooks that note their calls.
    void RecordHomeAndAds() {
        ZimbryApp::Connect().createHome = [this](Node& column, Node& overlay, GameSession&) {
            log.push_back("home " + column.Name() + " " + overlay.Name());
        };
        ZimbryApp::Connect().initializeAds = [this](Node& overlay) { log.push_back("ads " + overlay.Name()); };
        ZimbryApp::Connect().setAdsOverlay = [this](Node&) { log.push_back("ads repointed"); };
    }
    Node& Interface() { return *host->GetScene().Find("Zimbry Cards/Interface"); }
    Node* Find(const std::string& path) { return host->GetScene().Find("Zimbry Cards/Interface/" + path); }
    static Rect ScreenRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    void Tap(const Node& node) {
        const Vec2 p = ScreenRect(node).Center();
        host->PointerDown(p);
        host->PointerUp(p);
        host->Step(1.0 / 60);
    }
    fs::path SaveFile() const { return root / "sauvegarde.json"; }

    fs::path root;
    Journal log;
    bool phoneDark = false;
    std::unique_ptr<RecordingHost> host;
};

TEST_F(ZimbryAppTest, StartupStepsRunInOrder) {
    RecordHomeAndAds();
    Palettes::MarkWelcomed();
    ZimbryApp& app = Boot(1080, 1920, true);
    EXPECT_EQ(log, (Journal{"portrait 60", "session audio input", "ads Fenêtres", "home Colonne portrait Fenêtres"}));
    EXPECT_EQ(ZimbryApp::Instance(), &app);
    EXPECT_EQ(host->TargetFrameRate(), 60);
    EXPECT_NE(host->GetScene().Find("EventSystem"), nullptr);

    // A second boot in the same process does nothing.
    EXPECT_EQ(&ZimbryApp::Boot(*host), &app);
    int apps = 0;
    for (const Node* n : host->GetScene().Roots()) apps += n->Name() == "Zimbry Cards";
    EXPECT_EQ(apps, 1);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ZimbryAppTest, FirstLaunchShowsTheWelcomeScreenAndStartsAdsAfterTheHomeScreen) {
    RecordHomeAndAds();
    std::function<void()> done;
    ZimbryApp::Connect().showOnboarding = [&](Node& column, Node&, std::function<void()> finish) {
        log.push_back("onboarding " + column.Name());
        done = std::move(finish);
    };
    Boot();
    EXPECT_EQ(log, (Journal{"session audio input", "onboarding Colonne portrait"}));
    const NodeRef first = Interface().Ref();

    ASSERT_TRUE(done);
    Palettes::MarkWelcomed();
    done();
    host->Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"session audio input", "onboarding Colonne portrait", "ads repointed",
                            "home Colonne portrait Fenêtres", "ads Fenêtres"}));
    EXPECT_FALSE(first);
    EXPECT_NE(&Interface(), nullptr);
}

// The ad service may ask for consent at start-up: its popup animates through the application
// object, the home screen is built behind it, and a rebuild during the entrance ends it quietly.
TEST_F(ZimbryAppTest, APopupAtStartUpRunsItsEntranceOnTheApplication) {
    Palettes::MarkWelcomed();
    ZimbryApp::Connect().initializeAds = [this](Node& overlay) {
        log.push_back("ads");
        Popup::Show(overlay, "Publicités", "", nullptr, {Popup::Choice("Oui", nullptr, true)});
    };
    ZimbryApp::Connect().createHome = [this](Node& column, Node&, GameSession&) {
        log.push_back("home");
        Ui::Stretch(Ui::Node("Accueil", column));
    };
    ZimbryApp& app = Boot();
    EXPECT_EQ(log, (Journal{"session audio input", "ads", "home"}));
    ASSERT_NE(Find("Zone sûre/Colonne portrait/Accueil"), nullptr);
    Node* panel = Find("Fenêtres/Fenêtre/Panneau");
    ASSERT_NE(panel, nullptr);
    const float early = panel->LocalScale().x;
    EXPECT_GT(early, 0.85f);
    EXPECT_LT(early, 1.0f);
    host->Run(0.5);
    EXPECT_EQ(panel->LocalScale(), Vec3::One());
    EXPECT_FLOAT_EQ(Find("Fenêtres/Fenêtre")->Get<CanvasGroup>()->Alpha(), 1);

    // Stopping the application's routines stops an entrance: it was running there.
    Tap(*Find("Fenêtres/Fenêtre/Panneau/Oui"));
    EXPECT_FALSE(Popup::IsOpen());
    Popup::Show(*Find("Fenêtres"), "Entrée", "", nullptr, {Popup::Choice("OK")});
    host->Step(1.0 / 60);
    app.StopAllRoutines();
    host->Run(0.5);
    panel = Find("Fenêtres/Fenêtre/Panneau");
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->LocalScale().x, 1.0f);

    // A rebuild in the middle of an entrance: the old one ends with its popup, the new one plays.
    Popup::Reset();
    Popup::Show(*Find("Fenêtres"), "Entrée", "", nullptr, {Popup::Choice("OK")});
    const NodeRef interrupted = NodeRef(Find("Fenêtres/Fenêtre/Panneau"));
    ZimbryApp::Rebuild();
    Popup::Show(*Find("Fenêtres"), "Après", "", nullptr, {Popup::Choice("OK")});
    host->Run(0.5);
    EXPECT_FALSE(interrupted);
    panel = Find("Fenêtres/Fenêtre/Panneau");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->LocalScale(), Vec3::One());
}

TEST_F(ZimbryAppTest, WithoutHomeScreenTheColumnStaysEmpty) {
    ZimbryApp& app = Boot();
    EXPECT_FALSE(Popup::IsOpen()) << "the home screen shows the start-up message, not the root";
    EXPECT_EQ(app.Session().StartupMessage(), "Aucun lot de cartes : catalogue provisoire. Nouvelle partie.");
    EXPECT_EQ(Find("Zone sûre/Colonne portrait")->ChildCount(), 0u);
    EXPECT_EQ(Find("Fenêtres")->ChildCount(), 0u);
}

TEST_F(ZimbryAppTest, CanvasLayers) {
    RecordHomeAndAds();
    Boot();
    std::vector<std::string> names;
    for (const Node* c : Interface().Children()) names.push_back(c->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Fond", "Motif", "Zone sûre", "Fenêtres"}));
    ASSERT_NE(Find("Zone sûre/Colonne portrait"), nullptr);
    const Image& fond = *Find("Fond")->Get<Image>();
    const Image& motif = *Find("Motif")->Get<Image>();
    EXPECT_EQ(fond.GetColor(), Palettes::Light().Background);
    EXPECT_EQ(fond.GetSprite(), nullptr);
    EXPECT_FALSE(fond.RaycastTarget());
    EXPECT_EQ(motif.GetColor(), Palettes::Light().Pattern);
    EXPECT_EQ(motif.GetSprite(), Ui::PatternSprite());
    EXPECT_EQ(motif.Type(), ImageType::Tiled);
    EXPECT_FALSE(motif.RaycastTarget());
    const auto& scaler = *Interface().Get<CanvasScaler>();
    EXPECT_EQ(scaler.ReferenceResolution(), (Vec2{1080, 1920}));
}

// The canvas is never narrower than 1080 units nor lower than 1920; the column stays inside the
// safe area and at most 1080 units wide, while the overlay covers the whole screen.
TEST_F(ZimbryAppTest, ScreenShapes) {
    struct Case {
        int w, h, safeTop;
        float match, canvasWidth;
        Rect column;  // screen pixels
    };
    const std::vector<Case> cases = {
        {1080, 2400, 120, 0, 1080, {0, 0, 1080, 2280}},
        {1600, 2560, 0, 1, 1200, {80, 0, 1440, 2560}},
        {1080, 1920, 0, 0, 1080, {0, 0, 1080, 1920}},
        {540, 960, 0, 0, 1080, {0, 0, 540, 960}},
    };
    for (const Case& c : cases) {
        RecordHomeAndAds();
        host = std::make_unique<RecordingHost>(c.w, c.h, log);
        host->SetSafeArea({0, 0, static_cast<float>(c.w), static_cast<float>(c.h - c.safeTop)});
        ZimbryApp::Boot(*host);
        // Right at start-up, before any frame, and after one.
        for (int frame = 0; frame < 2; ++frame) {
            const auto& scaler = *Interface().Get<CanvasScaler>();
            EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.w << "x" << c.h;
            EXPECT_NEAR(scaler.CanvasSize().x, c.canvasWidth, 0.01f) << c.w << "x" << c.h;
            const Rect col = ScreenRect(*Find("Zone sûre/Colonne portrait"));
            EXPECT_NEAR(col.x, c.column.x, 0.05f) << c.w << "x" << c.h;
            EXPECT_NEAR(col.y, c.column.y, 0.05f) << c.w << "x" << c.h;
            EXPECT_NEAR(col.width, c.column.width, 0.05f) << c.w << "x" << c.h;
            EXPECT_NEAR(col.height, c.column.height, 0.05f) << c.w << "x" << c.h;
            const Rect overlay = ScreenRect(*Find("Fenêtres"));
            EXPECT_NEAR(overlay.height, c.h, 0.05f);
            EXPECT_NEAR(overlay.width, c.w, 0.05f);
            host->Step(1.0 / 60);
        }
        host.reset();
        ResetInterfaceStatics();
        Palettes::SetSystemQuery([this] { return phoneDark; });
    }

    EXPECT_EQ(AdaptiveScaler::MatchFor(1080, 2400, 0.3f), 0);
    EXPECT_EQ(AdaptiveScaler::MatchFor(1600, 2560, 0.3f), 1);
    EXPECT_EQ(AdaptiveScaler::MatchFor(1080, 1920, 0.3f), 0);  // exactly 9:16 matches the width
    EXPECT_EQ(AdaptiveScaler::MatchFor(1081, 1920, 0.3f), 1);
    EXPECT_EQ(AdaptiveScaler::MatchFor(1080, 0, 0.3f), 0.3f);
}

TEST_F(ZimbryAppTest, SafeAreaFollowsChangesOnly) {
    RecordHomeAndAds();
    Boot(1080, 2400);
    host->Step(1.0 / 60);
    Node& zone = *Find("Zone sûre");
    const uint64_t still = host->GetScene().TransformVersion();
    host->Step(1.0 / 60);
    host->Step(1.0 / 60);
    EXPECT_EQ(host->GetScene().TransformVersion(), still) << "a still screen touches no layout";

    // A gesture bar appears: re-anchored within the frame that first reads it.
    host->SetSafeArea({0, 96, 1080, 2304});
    host->Step(1.0 / 60);
    EXPECT_EQ(zone.Get<SafeArea>()->Applied(), (Rect{0, 96, 1080, 2304}));
    EXPECT_NEAR(zone.Transform().AnchorMin().y, 0.04f, 1e-6f);
    EXPECT_NEAR(ScreenRect(*Find("Zone sûre/Colonne portrait")).height, 2304, 0.05f);

    // A zero screen is ignored and tried again later.
    host->SetScreenSize(0, 0);
    host->Step(1.0 / 60);
    EXPECT_EQ(zone.Get<SafeArea>()->Applied(), (Rect{0, 96, 1080, 2304}));
    host->SetScreenSize(1080, 2400);
    host->Step(1.0 / 60);
    EXPECT_EQ(zone.Get<SafeArea>()->Applied(), (Rect{0, 0, 1080, 2400}));
    EXPECT_EQ(zone.Transform().AnchorMin(), (Vec2{0, 0}));
}

TEST_F(ZimbryAppTest, SavesOnPauseAndQuitWithoutChanged) {
    RecordHomeAndAds();
    ZimbryApp& app = Boot();
    int changed = 0;
    app.Session().SubscribeChanged([&] { ++changed; });
    ASSERT_FALSE(fs::exists(SaveFile()));

    host->SendPause(false);
    host->Step(1.0 / 60);
    EXPECT_FALSE(fs::exists(SaveFile()));
    host->SendPause(true);
    host->Step(1.0 / 60);
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(changed, 0);

    fs::remove(SaveFile());
    auto store = std::make_unique<MemoryPreferenceStore>();
    MemoryPreferenceStore& prefs = *store;
    Preferences::Use(std::move(store));
    host->SendQuit();
    host->Step(1.0 / 60);
    EXPECT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(prefs.FlushCount(), 1);  // an unflushed deletion is kept across the quit
}

TEST_F(ZimbryAppTest, AFailedSaveIsLoggedAndTheGameGoesOn) {
    RecordHomeAndAds();
    Boot();
    // The temporary file cannot be created: a folder is in its way.
    fs::create_directories(root / "sauvegarde.json.tmp");
    LogCapture capture;
    host->SendPause(true);
    host->Step(1.0 / 60);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Sauvegarde impossible"));
    host->SendQuit();
    host->Step(1.0 / 60);
    host->Step(1.0 / 60);
    EXPECT_FALSE(fs::exists(SaveFile()));
    fs::remove_all(root / "sauvegarde.json.tmp");
    host->SendPause(true);
    host->Step(1.0 / 60);
    EXPECT_TRUE(fs::exists(SaveFile()));
}

// A button on the interface rebuilds it from its own handler, with a popup open, another queued
// and routines running on nodes that the rebuild destroys.
TEST_F(ZimbryAppTest, RebuildFromAButtonLeavesNothingBehind) {
    int homes = 0;
    std::vector<RoutineHandle> routines;
    ZimbryApp::Connect().createHome = [&](Node& column, Node& overlay, GameSession&) {
        ++homes;
        Node& mascot = Ui::At(Ui::Node("Mascotte", column), {0.5f, 0.5f}, {0, 0}, {200, 200});
        routines.push_back(ZimbryApp::Run(Anim::Shake(mascot, 30, 10)));
        routines.push_back(ZimbryApp::Run(Anim::Scale(mascot, {1, 1, 1}, {2, 2, 2}, 30)));
        Popup::Show(overlay, "Accueil", "", nullptr, {Popup::Choice("Thème", [] { ZimbryApp::Rebuild(); })});
        Popup::Show(overlay, "Attente", "", nullptr, {Popup::Choice("OK")});
    };
    Boot();
    host->Run(0.5);
    const size_t nodes = host->GetScene().LiveNodeCount();
    const NodeRef oldCanvas = Interface().Ref();
    // A routine of the application that touches no node outlives the rebuild.
    const RoutineHandle survivor = ZimbryApp::Run(Anim::Over(10, [](float) {}));
    const NodeRef oldMascot = NodeRef(Find("Zone sûre/Colonne portrait/Mascotte"));

    Tap(*Find("Fenêtres/Fenêtre/Panneau/Thème"));
    host->Run(0.5);
    EXPECT_EQ(homes, 2);
    EXPECT_FALSE(oldCanvas);
    EXPECT_FALSE(oldMascot);
    EXPECT_FALSE(routines[0].IsRunning());
    EXPECT_FALSE(routines[1].IsRunning());
    EXPECT_TRUE(routines[2].IsRunning());
    EXPECT_TRUE(survivor.IsRunning());
    // The new interface is the old one again: same nodes, one popup, the old queue dropped.
    EXPECT_EQ(host->GetScene().LiveNodeCount(), nodes);
    EXPECT_TRUE(Popup::IsOpen());
    EXPECT_EQ(Popup::QueuedCount(), 1u);
    EXPECT_EQ(Find("Fenêtres")->ChildCount(), 1u);

    // A follow-up gets the new layers and the session.
    Journal then;
    ZimbryApp::Rebuild([&](Node& column, Node& overlay, GameSession& s) {
        then.push_back(column.Name() + " " + overlay.Name() + (&s == &ZimbryApp::Instance()->Session() ? " session" : ""));
    });
    EXPECT_EQ(then, (Journal{"Colonne portrait Fenêtres session"}));
}

// A screen that tears down in OnDestroy what the screens to come will: a layer it built on the
// overlay, a node beside the canvas, a helper component of the same dying canvas, and routines
// started on its way out.
struct Helper : Component {};

size_t SubtreeSize(const Node& node) {
    size_t n = 1;
    for (const Node* c : node.Children()) n += SubtreeSize(*c);
    return n;
}

struct TidyScreen : Component {
    NodeRef layer, outside;
    Component* helper = nullptr;
    int* torn = nullptr;
    static Routine Fade(TidyScreen* self) {
        for (;;) {
            co_await NextFrame();
            ++*self->torn;  // never: the screen is gone
        }
    }
    void OnDestroy() override {
        ++*torn;
        if (Node* n = layer.Get()) n->Destroy();
        if (Node* n = outside.Get()) n->Destroy();
        helper->Destroy();
        StartRoutine(Fade(this));
        ZimbryApp::Run(Anim::Over(1, [](float) {}), NodeHandle());
    }
};

Routine RebuildNextFrame(int* rebuilt) {
    co_await NextFrame();
    ZimbryApp::Rebuild();
    ++*rebuilt;
    co_await NextFrame();
    ++*rebuilt;
}

// The canvas rebuilt from a button handler, then from the popup's close callback, then from a
// routine that callback started, with every screen tearing itself down from its OnDestroy.
TEST_F(ZimbryAppTest, RebuildsFromHandlersCallbacksAndRoutinesLeaveNothingBehind) {
    int homes = 0, torn = 0, rebuilt = 0;
    ZimbryApp::Connect().createHome = [&](Node& column, Node& overlay, GameSession&) {
        ++homes;
        Node& screen = Ui::Stretch(Ui::Node("Écran", column));
        auto& tidy = screen.Add<TidyScreen>();
        tidy.torn = &torn;
        tidy.layer = Ui::Stretch(Ui::Node("Calque", overlay)).Ref();
        tidy.outside = Ui::Node("À côté", ZimbryApp::Instance()->GetNode()).Ref();
        tidy.helper = &Ui::Node("Aide", screen).Add<Helper>();
        if (homes > 1) return;
        Popup::Show(overlay, "Thème", "", [&rebuilt] {
            ZimbryApp::Rebuild();
            ZimbryApp::Run(RebuildNextFrame(&rebuilt));
        }, {Popup::Choice("Changer", [] { ZimbryApp::Rebuild(); })});
    };
    LogCapture capture;
    Boot();
    host->Run(0.3);
    const size_t nodes = host->GetScene().LiveNodeCount() - SubtreeSize(*Find("Fenêtres/Fenêtre"));
    const NodeRef firstCanvas = Interface().Ref();

    Tap(*Find("Fenêtres/Fenêtre/Panneau/Changer"));
    host->Run(0.3);
    EXPECT_FALSE(firstCanvas);
    EXPECT_EQ(homes, 4);
    EXPECT_EQ(rebuilt, 2);
    EXPECT_EQ(torn, 3) << "each old screen tore down once, and no routine of theirs ran";
    EXPECT_FALSE(Popup::IsOpen());
    // One screen, its layer and its neighbour, as after the start without the popup.
    EXPECT_EQ(host->GetScene().LiveNodeCount(), nodes);
    EXPECT_NE(Find("Fenêtres/Calque"), nullptr);
    EXPECT_EQ(Find("Fenêtres")->ChildCount(), 1u);
    EXPECT_EQ(ZimbryApp::Instance()->GetNode().ChildCount(), 2u);
    EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));

    // The last screen counts into the locals above as it goes: end the host while they live.
    host.reset();
    EXPECT_EQ(torn, 4);
}

TEST_F(ZimbryAppTest, PhoneModeChangeRebuildsOnFocus) {
    RecordHomeAndAds();
    Palettes::MarkWelcomed();
    Boot();
    const NodeRef light = Interface().Ref();
    host->SendFocus(true);
    host->Step(1.0 / 60);
    EXPECT_TRUE(light) << "same mode: nothing rebuilt";

    phoneDark = true;
    host->SendFocus(false);
    host->Step(1.0 / 60);
    EXPECT_TRUE(light) << "losing focus does nothing";
    Popup::Show(*Find("Fenêtres"), "Ouvert", "", nullptr, {});
    host->SendFocus(true);
    host->Step(1.0 / 60);
    EXPECT_FALSE(light);
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Find("Fond")->Get<Image>()->GetColor(), Palettes::Dark().Background);
    EXPECT_EQ(log.back(), "home Colonne portrait Fenêtres");
    EXPECT_EQ(log[log.size() - 2], "ads repointed");

    // Before the welcome mark the welcome screen comes back instead, without the ad service.
    Palettes::Forget();
    ZimbryApp::Connect().showOnboarding = [&](Node&, Node&, std::function<void()>) { log.push_back("onboarding"); };
    phoneDark = false;
    host->SendFocus(true);
    host->Step(1.0 / 60);
    EXPECT_EQ(log.back(), "onboarding");
    EXPECT_NE(log[log.size() - 2], "ads repointed");
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
