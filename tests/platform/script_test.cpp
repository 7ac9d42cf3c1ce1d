/*
 * Exercises the script language that drives a headless host: parsing, tapping and dragging by path
 * or point, waiting, taking pictures, listing nodes and reading the command line. ParseScript
 * turns text into steps, and a ScriptRunner plays them against the host's scene while the host's
 * clock advances. A malformed line throws FormatError at parse time, whereas a step that cannot be
 * carried out makes Run return false. ScriptFixture supplies a scene with one button and records
 * its clicks and the pictures asked for; the RunScriptHeadless tests start from a script file
 * instead and check for 0 or 1.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/base/errors.h"
#include "platform/host/headless_host.h"
#include "platform/input/button.h"
#include "platform/input/event_system.h"
#include "platform/script/headless_run.h"
#include "platform/script/script.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/scroll_view.h"

using namespace ZimbryCards::Platform;

namespace {

TEST(Script, ParseRejectsBadLinesWithTheirNumber) {
    const char* bad[] = {"jump 3", "wait", "wait -1", "drag 10", "drag a b", "press", "tap", "screenshot"};
    for (const char* line : bad) {
        try {
            // The comment and the blank line come first so that the bad line is the third: they
            // are skipped as steps but still counted in the reported number.
            ParseScript(std::string("# commentaire\n\n") + line + "\n");
            ADD_FAILURE() << line;
        } catch (const ZimbryCards::Core::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("ligne 3"), std::string::npos) << e.what();
        }
    }
    // Covers the lenient side of the parser: a space inside a path is kept, trailing spaces and
    // the carriage return are dropped, and the last line needs no newline.
    const auto ok = ParseScript("tap Interface/Mon bouton  \r\npress 10 20\npress Interface/A\ndrag 0 -300 0.5\nrelease\nquit");
    ASSERT_EQ(ok.size(), 6u);
    EXPECT_EQ(ok[0].text, "Interface/Mon bouton");
    // press has two forms: two numbers give a point, anything else is taken as a path. hasPoint
    // tells the runner which one it got.
    EXPECT_TRUE(ok[1].hasPoint);
    EXPECT_FALSE(ok[2].hasPoint);
    EXPECT_EQ(ok[3].value.y, -300);
    EXPECT_DOUBLE_EQ(ok[3].seconds, 0.5);
}

// The members depend on their order: scene is a reference into host and canvas a node of that
// scene, so host must stay declared first. GoogleTest builds a new fixture for each test, so
// clicks and shots start empty.
struct ScriptFixture : ::testing::Test {
    HeadlessHost host{540, 960};  // half scale: script points are screen pixels
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    int clicks = 0;
    std::vector<std::string> shots;

    void SetUp() override {
        canvas.Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
        Node& b = scene.CreateNode("Ouvrir", &canvas);
        b.Transform().SetAnchoredPosition({0, -400});
        // At half scale these 300 by 120 units cover 150 by 60 screen pixels around the button's
        // centre.
        b.Transform().SetSizeDelta({300, 120});
        b.Add<Image>();
        b.Add<Button>().AddListener([this] { ++clicks; });
    }
    // Each call gets a new runner, so a press held in one script is unknown to the next, while the
    // host, its clock and the click count carry over. The picture callback just notes the path and
    // reports success, which spares these tests a renderer.
    bool Play(const char* text) {
        ScriptRunner runner(host, [this](const std::string& p, std::string*) {
            shots.push_back(p);
            return true;
        });
        return runner.Run(ParseScript(text));
    }
};

TEST_F(ScriptFixture, TapsWaitsAndStopsAtQuit) {
    LogCapture log;
    // The tap after quit must not run, so one click is expected from two tap lines, and stopping
    // early still counts as success.
    EXPECT_TRUE(Play("tap Interface/Ouvrir\nwait 0.5\nscreenshot a.png\nquit\ntap Interface/Ouvrir\n"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png"}));
    EXPECT_NEAR(host.Now(), 0.5 + 2.0 / 60, 1e-6) << "a frame for the tap, the wait, a frame before the picture";
}

TEST_F(ScriptFixture, PressByPointInScreenshotPixelsAndFailures) {
    // The button's centre: canvas (0, -400) is screen (270, 480 - 200), that is y 680 from the top.
    EXPECT_TRUE(Play("press 270 680\nrelease\n"));
    EXPECT_EQ(clicks, 1);
    LogCapture log;
    EXPECT_FALSE(Play("tap Interface/Absent\n"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Interface/Absent"));
    // The earlier press belonged to another runner and was released, so here release and drag have
    // no pointer down to act on. Both lines parse; it is the run that fails.
    EXPECT_FALSE(Play("release\n"));
    EXPECT_FALSE(Play("drag 1 1\n"));
}

TEST_F(ScriptFixture, AnIndexPicksOneOfSiblingsWithTheSameName) {
    int taps[3] = {0, 0, 0};
    Node& row = scene.CreateNode("Rangée", &canvas);
    row.Transform().SetSizeDelta({1080, 200});
    row.Transform().SetAnchoredPosition({0, 300});
    for (int i = 0; i < 3; ++i) {
        Node& card = scene.CreateNode("Carte", &row);
        // Centres fall at -300, 0 and 300 with a width of 200, leaving gaps of 100 units, so a tap
        // on one card's centre cannot land on its neighbour.
        card.Transform().SetAnchoredPosition({-300.0f + 300 * i, 0});
        card.Transform().SetSizeDelta({200, 200});
        card.Add<Image>();
        card.Add<Button>().AddListener([&taps, i] { ++taps[i]; });
    }
    // Indexes count from 1 and a bare name means the first match: Carte[3] raises taps[2], while
    // Carte[1] and Carte both raise taps[0].
    EXPECT_TRUE(Play("tap Interface/Rangée/Carte[3]\ntap Interface/Rangée/Carte[1]\ntap Interface/Rangée/Carte\n"));
    EXPECT_EQ(taps[0], 2);
    EXPECT_EQ(taps[1], 0);
    EXPECT_EQ(taps[2], 1);

    // A destroyed node no longer counts, and the rest of the path goes on below the picked one.
    Node& mark = scene.CreateNode("Marque", row.Child(2));
    mark.Transform().SetSizeDelta({50, 50});
    mark.Add<Image>();
    // With the first card gone the numbering closes up: Carte[1] now means the card that raises
    // taps[1], and Carte[2] the one that raises taps[2] and holds the mark.
    row.Child(0)->Destroy();
    EXPECT_TRUE(Play("tap Interface/Rangée/Carte[2]/Marque\ntap Interface/Rangée/Carte[1]\n"));
    EXPECT_EQ(taps[1], 1);
    EXPECT_EQ(taps[2], 2) << "the tap on the mark reaches its card";
    LogCapture log;
    // Two cards remain, so 3 is past the end; 0 is below the first index, x is no number and [1]
    // has no name before it. These fail when the path is looked up, not in the parser.
    for (const char* bad : {"tap Interface/Rangée/Carte[3]\n", "tap Interface/Rangée/Carte[0]\n",
                            "tap Interface/Rangée/Carte[x]\n", "tap Interface/Rangée/[1]\n"})
        EXPECT_FALSE(Play(bad)) << bad;
}

TEST(Script, AHeadlessRunFailsWhenTheLogHoldsAnError) {
    const auto file = std::filesystem::temp_directory_path() / "zc_script_errors.txt";
    {
        std::FILE* f = std::fopen(file.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("wait 0.1\n", f);
        std::fclose(f);
    }
    HeadlessRunOptions options;
    options.scriptPath = file.string();
    options.width = 270;
    options.height = 480;
    LogCapture log;
    // A warning leaves the result at 0. In the next run the script itself still succeeds, so the
    // single error logged by the setup callback is what turns the result into 1.
    EXPECT_EQ(RunScriptHeadless(options, [](HeadlessHost&, SceneRenderer&) { Log::Warning("attention"); }), 0);
    EXPECT_EQ(RunScriptHeadless(options, [](HeadlessHost&, SceneRenderer&) { Log::Error("panne au démarrage"); }), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "le journal contient des erreurs"));
    // Errors logged before the run are not the run's.
    EXPECT_EQ(RunScriptHeadless(options, nullptr), 0);
    std::filesystem::remove(file);
}

TEST(Script, AHeadlessRunCanDrawOnlyThePicturedFrames) {
    const auto dir = std::filesystem::temp_directory_path() / "zc_script_pictured";
    std::filesystem::create_directories(dir);
    const auto script = dir / "run.txt";
    const auto shot = dir / "shot.png";
    {
        std::FILE* f = std::fopen(script.string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(("wait 0.5\nscreenshot " + shot.string() + "\n").c_str(), f);
        std::fclose(f);
    }
    HeadlessRunOptions options;
    options.scriptPath = script.string();
    options.width = 270;
    options.height = 480;
    options.drawPicturedOnly = true;
    // Starts at the failing value, so the later check also catches a setup callback that was not
    // called.
    bool everyFrame = true;
    EXPECT_EQ(RunScriptHeadless(options, [&everyFrame](HeadlessHost& host, SceneRenderer&) {
                  // The draw mode is read inside the callback because it must already be in force
                  // when the scene is being set up.
                  everyFrame = host.GetDrawMode() != DrawMode::OnRequest;
                  Node& canvas = host.GetScene().CreateNode("Interface");
                  canvas.Add<CanvasScaler>();
                  canvas.Add<Image>().SetColor({0.2f, 0.4f, 0.8f, 1});
              }),
              0);
    EXPECT_FALSE(everyFrame) << "no frame is drawn but the pictured ones";
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove_all(dir);
}

// A name that is no node of the scene goes to the runner's locator (immediate-mode controls);
// a node's path still wins, and a name neither knows fails the run.
TEST_F(ScriptFixture, NamesThatAreNoNodeGoToTheLocator) {
    std::vector<std::string> asked;
    const auto play = [&](const char* text) {
        // No picture callback is needed, as these scripts take no screenshot.
        ScriptRunner runner(host, nullptr);
        runner.SetLocator([&](const std::string& name) -> std::optional<Vec2> {
            asked.push_back(name);
            if (name == "Ouvrir un paquet") return Vec2{270, 680};  // the button's centre, in screenshot pixels
            return std::nullopt;
        });
        return runner.Run(ParseScript(text));
    };
    EXPECT_TRUE(play("tap Ouvrir un paquet\npress Ouvrir un paquet\nrelease\ntap Interface/Ouvrir\n"));
    // One click comes from the located tap, one from the press and release pair, and one from the
    // tap on the node's path. The locator was asked twice, so the path did not reach it.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(asked, (std::vector<std::string>{"Ouvrir un paquet", "Ouvrir un paquet"}));
    LogCapture log;
    EXPECT_FALSE(play("tap Alchimie\n"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "« Alchimie »"));
    EXPECT_EQ(clicks, 3);
}

TEST_F(ScriptFixture, DragScrollsAndTheScreenshotIsWritten) {
    Node& area = scene.CreateNode("Zone", &canvas);
    area.Transform().SetSizeDelta({1080, 1000});
    area.Add<Image>().SetColor({0.2f, 0.4f, 0.8f, 1});
    Node& content = scene.CreateNode("Contenu", &area);
    content.Transform().SetSizeDelta({1080, 3000});
    // With pivot and anchors on the top edge, the content's y is 0 at the top of the list and
    // grows as it scrolls up, so it reads directly as the distance scrolled.
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    auto& scroll = area.Add<ScrollView>();
    scroll.SetContent(content);
    scroll.SetHorizontal(false);
    // Without inertia the content stops where the drag leaves it; a glide after the release would
    // blur the expected 200.
    scroll.SetInertia(false);

    auto renderer = SceneRenderer::Headless(540, 960);
    ASSERT_TRUE(renderer);
    host.SetRenderer(renderer.get());
    const auto file = std::filesystem::temp_directory_path() / "zc_script_test.png";
    // A picture left by an earlier run would satisfy the existence check below, so it is removed
    // first.
    std::filesystem::remove(file);
    LogCapture log;
    ScriptRunner runner(host, [&](const std::string& p, std::string* why) { return renderer->Screenshot(p, why); });
    // The drag is an offset from the pressed point, with y counted downwards: it goes from 480 to
    // 380, an upward pull that moves the content up.
    ASSERT_TRUE(runner.Run(ParseScript("press 270 480\ndrag 0 -100 0.2\nrelease\nscreenshot " + file.string() + "\n")));
    EXPECT_NEAR(content.Transform().AnchoredPosition().y, 200, 0.5f) << "100 screen pixels are 200 canvas units";
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    // The renderer is a local and goes before the fixture's host, so the host must let go of it
    // here.
    host.SetRenderer(nullptr);
}

}  // namespace

namespace {

TEST(Script, CommandLineOptions) {
    struct Case {
        std::vector<const char*> argv;
        bool found;
        int width, height;
    };
    const Case cases[] = {
        {{"zc"}, false, 1080, 1920},
        {{"zc", "--script", "a.txt"}, true, 1080, 1920},
        {{"zc", "--size", "1600x2560", "--script", "a.txt"}, true, 1600, 2560},
        {{"zc", "--script", "a.txt", "--size", "nope"}, true, 1080, 1920},
    };
    for (const Case& c : cases) {
        // A new options object for each case lets the defaults show: a missing or unreadable size
        // leaves 1080 by 1920, and the order of the two options does not matter.
        HeadlessRunOptions o;
        EXPECT_EQ(ParseScriptArguments(static_cast<int>(c.argv.size()), c.argv.data(), o), c.found);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        if (c.found) {
            EXPECT_EQ(o.scriptPath, "a.txt");
        }
    }
}

}  // namespace

namespace {

TEST_F(ScriptFixture, NodesPrintsThePathsTapTakes) {
    scene.CreateNode("Caché", &canvas).SetActive(false);
    std::vector<std::string> lines;
    ScriptRunner runner(host, nullptr, 1.0 / 60, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(runner.Run(ParseScript("nodes\nnodes Interface/Ouvrir\n")));
    // The first three lines come from the bare nodes command, parents before children; the fourth
    // comes from the command that names a starting node.
    EXPECT_EQ(lines, (std::vector<std::string>{"Interface", "Interface/Ouvrir", "EventSystem", "Interface/Ouvrir"}))
        << "inactive nodes cannot be tapped and are left out";
    for (const std::string& path : lines) EXPECT_EQ(scene.Find(path)->Path(), path);
    LogCapture log;
    // Naming an inactive node as the starting point fails the run instead of printing an empty
    // list.
    EXPECT_FALSE(runner.Run(ParseScript("nodes Interface/Caché\n")));
}

// Moves the node a little on each frame, without end. The reference is resolved again after every
// wait because the node may have been destroyed while the routine was suspended.
Routine Slide(NodeRef node) {
    for (;;) {
        co_await NextFrame();
        if (Node* n = node.Get()) n->Transform().SetAnchoredPosition(n->Transform().AnchoredPosition() + Vec2{3, 1});
    }
}

// A run that draws only its pictured frames takes the same pictures as one drawing every frame.
TEST_F(ScriptFixture, OnlyPicturedFramesAreDrawnAndThePicturesStayTheSame) {
    const char* script = "wait 0.5\nscreenshot a\ntap Interface/Ouvrir\nwait 1\nscreenshot b\n";
    const auto run = [&](DrawMode mode, uint64_t& presents) {
        // Each run builds its own host and scene, so both begin at time zero with the node in the
        // same place and the pictures can be compared byte for byte.
        HeadlessHost other{540, 960};
        auto renderer = SceneRenderer::Headless(540, 960);
        other.SetRenderer(renderer.get());
        other.SetDrawMode(mode);
        Node& root = other.GetScene().CreateNode("Interface");
        root.Add<CanvasScaler>();
        Node& b = other.GetScene().CreateNode("Ouvrir", &root);
        b.Transform().SetSizeDelta({300, 120});
        b.Add<Image>().StartRoutine(Slide(b.Ref()));
        std::vector<std::vector<uint8_t>> pictures;
        ScriptRunner runner(other, [&](const std::string&, std::string*) {
            pictures.push_back(renderer->ReadPixels().rgba);
            return true;
        });
        EXPECT_TRUE(runner.Run(ParseScript(script)));
        presents = other.PresentCount();
        // Locals are destroyed in reverse order, the renderer before the host, so the host is
        // detached from it first.
        other.SetRenderer(nullptr);
        return pictures;
    };
    uint64_t drawnEveryFrame = 0, drawnOnRequest = 0;
    const auto every = run(DrawMode::EveryFrame, drawnEveryFrame);
    const auto requested = run(DrawMode::OnRequest, drawnOnRequest);
    ASSERT_EQ(requested.size(), 2u);
    EXPECT_EQ(requested, every);
    // Guards against an empty comparison: if the node stood still, equal pictures would prove
    // nothing about the frames that were not drawn.
    EXPECT_NE(requested[0], requested[1]);
    EXPECT_EQ(drawnOnRequest, 2u);
    // The waits alone take 1.5 seconds, or 90 frames at 60 a second, and the tap and the pictures
    // add a few more.
    EXPECT_GT(drawnEveryFrame, 90u);
}

}  // namespace
