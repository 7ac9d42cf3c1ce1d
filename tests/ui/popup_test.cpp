#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/layout/layout_element_component.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/routine_host.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {
namespace {

using Choice = Popup::Choice;
using Journal = std::vector<std::string>;

class PopupTest : public UiFixture {
protected:
    // A popup whose choices and close log into the journal.
    void Show(const std::string& title, std::vector<Choice> choices, const std::string& body = "") {
        Popup::Show(*canvas, title, body, [this, title] { log.push_back(title + " fermé"); }, std::move(choices));
    }
    Popup::Callback Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // The title of the popup on screen, or "" when none is.
    std::string ShownTitle() {
        Node* panel = canvas->Find("Fenêtre/Panneau");
        return panel ? panel->Find("Texte")->Get<Text>()->GetText() : "";
    }
    int OverlayCount() const {
        int n = 0;
        for (const Node* c : canvas->Children()) n += c->Name() == "Fenêtre" && !c->IsDestroyed();
        return n;
    }
    // Taps a node of the panel on screen, a second later than the last tap (past any cooldown).
    void TapButton(const char* label) { Tap(Find((std::string("Fenêtre/Panneau/") + label).c_str()), 1); }
    void TapDim() { TapAt({20, 20}, 1); }

    Journal log;
};

TEST_F(PopupTest, LaterRequestsWaitInOrder) {
    Show("A", {Choice("OK", Note("A ok"))});
    Show("B", {Choice("OK", Note("B ok"))});
    Show("C", {Choice("OK", Note("C ok"))});
    host.Step(1.0 / 60);
    EXPECT_TRUE(Popup::IsOpen());
    EXPECT_EQ(Popup::QueuedCount(), 2u);
    EXPECT_EQ(OverlayCount(), 1);
    EXPECT_EQ(ShownTitle(), "A");

    TapButton("OK");
    EXPECT_EQ(log, (Journal{"A ok", "A fermé"}));
    EXPECT_EQ(ShownTitle(), "B");
    TapButton("OK");
    EXPECT_EQ(ShownTitle(), "C");
    TapButton("OK");
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(OverlayCount(), 0);
    EXPECT_EQ(log, (Journal{"A ok", "A fermé", "B ok", "B fermé", "C ok", "C fermé"}));
}

TEST_F(PopupTest, APopupOpenedByAChoiceGoesBeforeTheQueue) {
    Show("A", {Choice("Suite", [this] { Show("X", {Choice("OK")}); })});
    Show("B", {Choice("OK")});
    host.Step(1.0 / 60);
    TapButton("Suite");
    EXPECT_EQ(ShownTitle(), "X");
    EXPECT_EQ(Popup::QueuedCount(), 1u);
    TapButton("OK");
    EXPECT_EQ(ShownTitle(), "B");
    EXPECT_EQ(log, (Journal{"A fermé", "X fermé"}));
}

TEST_F(PopupTest, BackgroundClosesOnlyOutsideThePanel) {
    Show("Question", {Choice("Oui", Note("oui"), true), Choice("Non", Note("non"), false, true)}, "Un texte");
    host.Step(1.0 / 60);
    Node& panel = Find("Fenêtre/Panneau");
    const Rect r = WorldRect(panel);
    TapAt({r.x + 20, r.y + 20}, 1);  // inside the panel's padding, on no button
    EXPECT_TRUE(Popup::IsOpen());
    EXPECT_TRUE(log.empty());

    TapDim();
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(log, (Journal{"non", "Question fermé"}));
}

TEST_F(PopupTest, CancelChoices) {
    // The last choice marked Cancel wins, for the background and for the cross.
    for (const bool viaCross : {false, true}) {
        log.clear();
        Show("Deux", {Choice("Un", Note("un"), false, true), Choice("Deux", Note("deux"), false, true)});
        host.Step(1.0 / 60);
        if (viaCross) TapButton("Fermer");
        else TapDim();
        EXPECT_EQ(log, (Journal{"deux", "Deux fermé"})) << viaCross;
    }

    // A cancel choice without action still gives a cross; the close runs only onClosed.
    log.clear();
    Show("Muet", {Choice("OK", Note("ok")), Choice("Annuler", nullptr, false, true)});
    host.Step(1.0 / 60);
    TapButton("Fermer");
    EXPECT_EQ(log, (Journal{"Muet fermé"}));

    // No cancel choice: no cross, and the background only closes.
    log.clear();
    Show("Sans", {Choice("OK", Note("ok"))});
    host.Step(1.0 / 60);
    EXPECT_EQ(canvas->Find("Fenêtre/Panneau/Fermer"), nullptr);
    TapDim();
    EXPECT_EQ(log, (Journal{"Sans fermé"}));

    // No choices at all: no button and no cross, the background still closes.
    log.clear();
    Show("Vide", {});
    host.Step(1.0 / 60);
    EXPECT_EQ(Find("Fenêtre/Panneau").ChildCount(), 2u);  // the fill and the title
    TapDim();
    EXPECT_EQ(log, (Journal{"Vide fermé"}));
}

TEST_F(PopupTest, ButtonsCloseTheirOwnPopupOnce) {
    const size_t baseline = scene.LiveNodeCount();
    int opened = 0, tapped = 0;
    GameEvents::PopupOpened.Subscribe([&] { ++opened; });
    GameEvents::ButtonTapped.Subscribe([&] { ++tapped; });
    Show("Double", {Choice("A", Note("a")), Choice("B", Note("b"))});
    host.Step(1.0 / 60);
    EXPECT_EQ(opened, 1);
    const Vec2 a = Centre(Find("Fenêtre/Panneau/A"));
    const Vec2 b = Centre(Find("Fenêtre/Panneau/B"));

    // A second tap on A and a tap on B in the frame that closed it run nothing more.
    host.PointerDown(a);
    host.PointerUp(a);
    host.PointerDown(a);
    host.PointerUp(a);
    host.PointerDown(b);
    host.PointerUp(b);
    host.Step(1.0 / 60);
    EXPECT_EQ(log, (Journal{"a", "Double fermé"}));
    EXPECT_EQ(tapped, 1);
    EXPECT_FALSE(Popup::IsOpen());
    // The popup destroyed from its own button's handler is gone after the frame.
    EXPECT_EQ(scene.LiveNodeCount(), baseline);
}

TEST_F(PopupTest, ResetDropsTheOpenAndQueuedPopups) {
    Show("A", {Choice("OK")});
    Show("B", {Choice("OK")});
    Show("C", {Choice("OK")});
    Popup::Reset();
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(Popup::QueuedCount(), 0u);
    // What a rebuild does next: the old layer goes, a new popup shows at once.
    Find("Fenêtre").Destroy();
    host.Step(1.0 / 60);
    Show("D", {Choice("OK")});
    host.Step(1.0 / 60);
    EXPECT_EQ(ShownTitle(), "D");
    TapButton("OK");
    host.Run(1);
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(log, (Journal{"D fermé"}));
}

TEST_F(PopupTest, QueuedRequestWhoseLayerIsGoneIsSkipped) {
    Node& layer = Ui::Stretch(Ui::Node("Calque", *canvas));
    Show("A", {Choice("OK")});
    Popup::Show(layer, "Perdu", "", Note("perdu fermé"), {Choice("OK")});
    Show("C", {Choice("OK")});
    layer.Destroy();
    host.Step(1.0 / 60);
    TapButton("OK");
    EXPECT_EQ(ShownTitle(), "C");
}

// A screen that destroys the layer a popup stands on must not leave the service open for ever.
TEST_F(PopupTest, APopupWhoseLayerIsDestroyedFreesTheService) {
    Node& layer = Ui::Stretch(Ui::Node("Calque", *canvas));
    Popup::Show(layer, "Perdu", "", Note("perdu fermé"), {Choice("OK")});
    Show("B", {Choice("OK")});
    layer.Destroy();
    EXPECT_FALSE(Popup::IsOpen());
    host.Step(1.0 / 60);

    // The next request comes after the one already waiting.
    Show("C", {Choice("OK")});
    host.Step(1.0 / 60);
    EXPECT_EQ(ShownTitle(), "B");
    EXPECT_EQ(Popup::QueuedCount(), 1u);
    TapButton("OK");
    EXPECT_EQ(ShownTitle(), "C");
    TapButton("OK");
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(log, (Journal{"B fermé", "C fermé"}));

    // A request for a layer already destroyed is dropped instead of becoming a stray root.
    Node& gone = Ui::Stretch(Ui::Node("Parti", *canvas));
    gone.Destroy();
    const size_t roots = scene.Roots().size();
    Popup::Show(gone, "Nulle part", "", Note("nulle part fermé"), {Choice("OK")});
    EXPECT_FALSE(Popup::IsOpen());
    EXPECT_EQ(scene.Roots().size(), roots);
    Show("D", {Choice("OK")});
    host.Step(1.0 / 60);
    EXPECT_EQ(ShownTitle(), "D");
}

// Above the canvas, whatever offers lasting routines runs the entrance (the application does in
// the game); without one the scene does, and the entrance plays the same.
struct LastingOwner final : Component, RoutineHost {
    int started = 0;
    RoutineHandle StartLasting(Routine routine, NodeRef guard) override {
        ++started;
        return StartRoutine(std::move(routine), guard);
    }
};

TEST_F(PopupTest, TheEntranceRunsOnTheRoutineHostAboveTheCanvas) {
    Node& root = scene.CreateNode("Racine");
    auto& owner = root.Add<LastingOwner>();
    canvas->SetParent(&root);
    Show("A", {Choice("OK")});
    EXPECT_EQ(owner.started, 2) << "the scale and the fade";
    owner.StopAllRoutines();
    host.Run(0.5);
    EXPECT_LT(Find("Fenêtre/Panneau").LocalScale().x, 1.0f) << "the entrance ran on the host";

    TapButton("OK");
    canvas->SetParent(nullptr);
    Show("B", {Choice("OK")});
    host.Run(0.5);
    EXPECT_EQ(owner.started, 2);
    EXPECT_EQ(Find("Fenêtre/Panneau").LocalScale(), Vec3::One());
}

TEST_F(PopupTest, PanelLayoutAndLooks) {
    Show("Titre", {Choice("Oui", nullptr, true), Choice("Non", nullptr, false, true)}, "Corps");
    host.Run(0.5);
    Node& overlay = Find("Fenêtre");
    Node& panel = Find("Fenêtre/Panneau");
    EXPECT_EQ(overlay.Get<Image>()->GetColor(), (Color{0, 0, 0, 0.7f}));
    EXPECT_TRUE(overlay.Get<Image>()->RaycastTarget());
    EXPECT_FLOAT_EQ(overlay.Get<CanvasGroup>()->Alpha(), 1);
    {
        const Rect r = WorldRect(overlay);
        EXPECT_EQ(r, (Rect{0, 0, 1080, 1920}));
    }
    EXPECT_EQ(panel.LocalScale(), Vec3::One());

    const Text* title = panel.Child(1)->Get<Text>();
    const Text* body = panel.Child(2)->Get<Text>();
    EXPECT_EQ(title->GetText(), "Titre");
    EXPECT_EQ(title->FontSize(), 56);
    EXPECT_EQ(title->GetColor(), Palettes::Light().Accent);
    EXPECT_FLOAT_EQ(title->LineSpacing(), 1.1f);
    EXPECT_EQ(body->GetText(), "Corps");
    EXPECT_EQ(body->FontSize(), 40);
    EXPECT_EQ(body->GetColor(), Palettes::Light().Ink);

    Node& yes = *panel.Find("Oui");
    Node& no = *panel.Find("Non");
    EXPECT_EQ(yes.Find("Remplissage")->Get<Image>()->GetColor(), Palettes::Light().Accent);
    EXPECT_EQ(yes.Find("Texte")->Get<Text>()->GetColor(), Palettes::Light().Outline);
    EXPECT_EQ(no.Find("Remplissage")->Get<Image>()->GetColor(), Palettes::Light().PanelLight);
    EXPECT_EQ(no.Find("Texte")->Get<Text>()->GetColor(), Palettes::Light().Ink);

    // 900 wide, centred; the fill covers the whole panel; content stacked with 56 padding and 28 spacing.
    const Rect p = WorldRect(panel);
    EXPECT_NEAR(p.width, 900, 0.01f);
    EXPECT_NEAR(p.Center().x, 540, 0.01f);
    EXPECT_NEAR(p.Center().y, 960, 0.01f);
    const Rect fill = WorldRect(*panel.Find("Remplissage"));
    EXPECT_NEAR(fill.height, p.height - 16, 0.01f);
    EXPECT_NEAR(WorldRect(yes).height, 130, 0.01f);
    EXPECT_NEAR(WorldRect(yes).width, 900 - 112, 0.01f);
    const float th = WorldRect(title->GetNode()).height, bh = WorldRect(body->GetNode()).height;
    EXPECT_NEAR(p.height, 56 + th + 28 + bh + 28 + 130 + 28 + 130 + 56, 0.01f);
    EXPECT_NEAR(WorldRect(*panel.Find("Fermer")).width, 72, 0.01f);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
