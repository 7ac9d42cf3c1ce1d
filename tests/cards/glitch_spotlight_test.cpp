/*
 * Drives the glitch reveal screen through simulated frames and checks its texts, layout, timing,
 * random jitter and behaviour when its canvas goes away. Open shows the screen on an overlay node
 * and hooks a close callback that counts calls and notes the time; reveal events land in a list.
 * Time moves through Frame, which steps the host and the fixture's own clock by the same amount,
 * so the two agree as long as tests do not step the host directly. Screen looks the node up again
 * on each call, because the screen can disappear between frames.
 */
#include "cards/glitch_spotlight.h"

#include <gtest/gtest.h>

#include <string>

#include "events/game_events.h"
#include "cards/card_fixture.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::Rarity;
using Core::Variant;

constexpr double Dt = 1.0 / 60;

class GlitchSpotlightTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        overlay = &Ui::Stretch(Ui::Node("Fenêtres", *canvas));
        // Each event becomes one string, for example "066 Glitched", so a single comparison checks
        // the card, the variant and the number of raises.
        token = GameEvents::GlitchRevealed.Subscribe([this](const Core::CardDefinition& card, Variant v) {
            events.push_back(card.Id() + " " + Core::ToString(v));
        });
    }

    void Open(Rarity rarity = Rarity::Epic, Variant variant = Variant::Glitched) {
        // The fixture owns the definition so that it outlives this call. A second Open frees the
        // previous one, so the earlier screen has to be gone by then.
        card = std::make_unique<Core::CardDefinition>(Def("066", rarity));
        GlitchSpotlight::Show(*overlay, *card, variant, [this] {
            ++closed;
            // If this runs inside host.Step, clock still holds the time before that step, because
            // Frame adds Dt afterwards; tests on closedAt need a tolerance.
            closedAt = clock;
        });
    }
    Node* Screen() const { return overlay->Find(GlitchSpotlight::NodeName); }
    // There is no null check here: the screen must be open and the name must belong to a node that
    // draws text.
    Text& ScreenText(const char* name) { return *dynamic_cast<Text*>(Screen()->Find(name)->GetGraphic()); }
    void Frame(bool tap = false) {
        if (tap) {
            // The centre of the 1080 by 1920 screen. Press and release both come before the step,
            // so one frame sees a whole tap.
            host.PointerDown({540, 960});
            host.PointerUp({540, 960});
        }
        host.Step(Dt);
        clock += Dt;
    }
    // The time is absolute on the fixture's clock, not a duration. The small margin stops rounding
    // from adding a frame: 18 additions of 1/60 may end a hair under 0.3.
    void RunUntil(double t, bool tap = false) {
        while (clock < t - 1e-9) Frame(tap);
    }

    Node* overlay = nullptr;
    std::unique_ptr<Core::CardDefinition> card;
    std::vector<std::string> events;
    uint64_t token = 0;
    int closed = 0;
    double clock = 0, closedAt = -1;
};

TEST_F(GlitchSpotlightTest, TitleAndTextsDependOnTheUltimateCard) {
    struct Case {
        Rarity rarity;
        Variant variant;
        bool ultimate;
    };
    const Variant g = Variant::Glitched, s = Variant::Shiny, ig = Variant::IridescentGold;
    // The ultimate title needs a Legendary card with all three bits. Each of the other cases lacks
    // at least one condition: no shiny, no iridescent gold, glitched alone, then all the bits on
    // an Epic.
    for (const Case& c : {Case{Rarity::Legendary, s | g | ig, true}, Case{Rarity::Legendary, g | ig, false},
                          Case{Rarity::Legendary, s | g, false}, Case{Rarity::Legendary, g, false},
                          Case{Rarity::Epic, s | g | ig, false}}) {
        SCOPED_TRACE(Core::ToString(c.variant) + " " + Core::ToString(c.rarity));
        Open(c.rarity, c.variant);
        const std::string title = c.ultimate ? "CARTE ULTIME" : "ERREUR D'IMPRESSION";
        EXPECT_EQ(ScreenText("Titre").GetText(), title);
        EXPECT_EQ(ScreenText("Titre").GetColor(), (Color{1, 0, 1, 1}));
        EXPECT_EQ(ScreenText("Titre fantôme").GetText(), title);
        EXPECT_EQ(ScreenText("Titre fantôme").GetColor(), (Color{0, 1, 1, 1}));
        const std::string sentence = c.ultimate ? "La carte la plus rare qui existe : légendaire, shiny et glitchée."
                                                : "Un défaut d'impression qui n'aurait jamais dû sortir de l'usine.";
        EXPECT_EQ(ScreenText("Description").GetText(), "Nom 066 · " + Ui::Describe(c.variant) + "\n" + sentence);
        // Clears the finished screen before the next Open replaces the card, so that the lookup by
        // name finds the new screen.
        Screen()->Destroy();
        scene.Sweep();
    }
    // The same text without a screen: the variant words are joined on the first line and the
    // ultimate sentence follows on the second.
    EXPECT_EQ(GlitchSpotlight::Description(Def("l", Rarity::Legendary), s | g | ig),
              "Nom l · Dorée irisée Glitchée shiny\nLa carte la plus rare qui existe : légendaire, shiny et glitchée.");
}

TEST_F(GlitchSpotlightTest, BuildsTheScreenOverEverything) {
    Open(Rarity::Legendary, Variant::Shiny | Variant::Glitched | Variant::IridescentGold);
    Node& screen = *Screen();
    EXPECT_EQ(screen.Transform().Size(), (Vec2{1080, 1920}));
    // The root takes the pointer hits, so taps do not reach what lies beneath.
    EXPECT_TRUE(screen.GetGraphic()->RaycastTarget());
    int bars = 0;
    for (const Node* child : screen.Children()) bars += child->Name() == "Parasite";
    EXPECT_EQ(bars, GlitchSpotlight::StaticBars);
    // The ghost draws just behind the title.
    EXPECT_EQ(screen.Find("Titre fantôme")->SiblingIndex() + 1, screen.Find("Titre")->SiblingIndex());
    CardView* view = screen.Find("Carte")->Get<CardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Rect().SizeDelta(), (Vec2{560, 784}));
    EXPECT_EQ(view->Fx().Shown(), Variant::Shiny | Variant::Glitched | Variant::IridescentGold);
    EXPECT_EQ(Label(*view, "Numéro").GetText(), "N°066");
    // The hint is empty at first and gets its words later, when taps begin to count.
    EXPECT_EQ(ScreenText("Consigne").GetText(), "");
    // The screen is dark in both themes: its texts keep the dark theme's inks.
    EXPECT_EQ(ScreenText("Description").GetColor(), Palettes::Dark().Ink);
    EXPECT_EQ(ScreenText("Consigne").GetColor(), Palettes::Dark().InkDim);
}

TEST_F(GlitchSpotlightTest, EarliestCloseAfterTheHintThenTheFade) {
    Open();
    // Raised once, before the first frame.
    EXPECT_EQ(events, (std::vector<std::string>{"066 Glitched"}));
    // A finger on the screen every frame: only taps after 0.08 + 0.45 + 1.2 s count.
    RunUntil(3, true);
    // Taps go on until 3 s, well past the close, so a count of one also shows that later taps do
    // not call back again.
    EXPECT_EQ(closed, 1);
    // The stages add up to 1.93 s, the last 0.2 s being the fade. Five frames, about 0.083 s,
    // absorb the rounding of each stage to whole frames.
    EXPECT_NEAR(closedAt, 0.08 + 0.45 + 1.2 + 0.2, 5 * Dt);
    EXPECT_EQ(events.size(), 1u);
    scene.Sweep();
    EXPECT_EQ(Screen(), nullptr);
}

// The taps at 0.3 s and 1.5 s both fall before 1.73 s, when taps start to count. Neither may be
// stored and acted on later, so the screen is still open at 4 s.
TEST_F(GlitchSpotlightTest, EarlyTapsAreForgotten) {
    Open();
    RunUntil(0.3);
    Frame(true);
    RunUntil(1.5);
    Frame(true);  // still before the hint
    RunUntil(4);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ScreenText("Consigne").GetText(), "Touche l'écran pour continuer");
    // The card breathes around its place.
    Node& shown = *Screen()->Find("Carte");
    // Breathing changes the scale alone, within about 1.5% of full size; the position stays exact.
    EXPECT_EQ(shown.Transform().AnchoredPosition(), (Vec2{0, -20}));
    EXPECT_NEAR(shown.LocalScale().x, 1, 0.0151f);

    Frame(true);
    EXPECT_EQ(closed, 0);  // the fade first
    // Read just after the accepted tap, as the starting point to which the opacity halfway through
    // the fade is compared.
    const float alpha = Screen()->Get<CanvasGroup>()->Alpha();
    RunUntil(clock + 0.1);
    EXPECT_LT(Screen()->Get<CanvasGroup>()->Alpha(), alpha);
    RunUntil(clock + 0.2);
    EXPECT_EQ(closed, 1);
    RunUntil(clock + 1, true);
    EXPECT_EQ(closed, 1);
}

TEST_F(GlitchSpotlightTest, StaticAndTitleJitterStayInTheirRanges) {
    Open();
    RunUntil(0.6);
    const float h = Screen()->Transform().Size().y;
    int redrawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        const Vec2 title = Screen()->Find("Titre")->Transform().AnchoredPosition();
        const Vec2 ghost = Screen()->Find("Titre fantôme")->Transform().AnchoredPosition();
        EXPECT_EQ(title.y, -120);
        EXPECT_LE(std::abs(title.x), 12);
        // The ghost mirrors the title's shift around its own offset of 6: a title at 12 puts the
        // ghost at -6, a title at -12 puts it at 18.
        EXPECT_EQ(ghost, (Vec2{6 - title.x, -126}));
        for (const Node* bar : Screen()->Children()) {
            if (bar->Name() != "Parasite") continue;
            const Color c = bar->GetGraphic()->GetColor();
            // A fully transparent bar is not showing, so its position and size are not held to the
            // ranges.
            if (c.a == 0) continue;
            ++redrawn;
            const Vec2 p = bar->Transform().AnchoredPosition();
            EXPECT_LE(std::abs(p.x), 60);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, h);
            EXPECT_GE(bar->Transform().SizeDelta().y, 4);
            EXPECT_LE(bar->Transform().SizeDelta().y, 26);
            EXPECT_EQ(bar->Transform().SizeDelta().x, 0);  // full width
            EXPECT_LE(c.a, 0.35f);
            EXPECT_TRUE((c.r == 1 && c.g == 0 && c.b == 1) || (c.r == 0 && c.g == 1 && c.b == 1));
        }
    }
    // Without this the test would pass even if no bar had ever been visible and no range had been
    // checked.
    EXPECT_GT(redrawn, 0);
}

TEST_F(GlitchSpotlightTest, ARebuildEndsItQuietly) {
    LogCapture log;
    // Counted before Open, so routines that the fixture itself runs do not matter.
    const size_t before = scene.Routines().Count();
    Open();
    RunUntil(1);
    canvas->Destroy();  // the theme changed: every screen goes
    // Two more seconds of taps reach 3 s, beyond the time when an intact screen would have closed.
    // The overlay went with the canvas, so Screen must not be called from here on.
    for (int i = 0; i < 120; ++i) Frame(true);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(scene.Routines().Count(), before);
    EXPECT_EQ(events.size(), 1u);
    for (const LogEntry& e : log.Entries()) EXPECT_NE(e.level, LogLevel::Error) << e.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
