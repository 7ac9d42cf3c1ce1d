/*
 * Drives pointer input through a headless host and checks which nodes get which events. The
 * fixture builds a scaled canvas and an event system, boxes supply the hit targets, and listeners
 * write each event they receive to one shared journal in order of arrival. Pointer calls are
 * followed by a Step before the journal is read. The hit-test case skips that path and asks the
 * raycaster directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/input/button.h"
#include "platform/input/event_system.h"
#include "platform/input/raycaster.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"

using namespace ZimbryCards::Platform;

namespace {

using Journal = std::vector<std::string>;

// Records the events of the kinds it is given, tagged with its node's name.
struct Listener : Component, IPointerHandler {
    Listener(Journal& log, uint32_t kinds) : log(log), kinds(kinds) {}
    Journal& log;
    // A bit mask of event kinds, returned as is by HandledEvents, so one listener can take several
    // kinds and leave the others to different handlers.
    uint32_t kinds;
    NodeRef lastPressHit;
    Vec2 dragDelta;
    uint32_t HandledEvents() const override { return kinds; }
    IPointerHandler* AsPointerHandler() override { return this; }
    void Note(const char* what, PointerEventData& d) {
        log.push_back(GetNode().Name() + ":" + what);
        lastPressHit = d.pressHit;
    }
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override {
        // Summed on every drag event, even when the journal entry below is skipped, so the total
        // covers the whole movement.
        dragDelta += d.delta;
        // Consecutive drags of one node are logged once, so the expected journals don't depend on
        // how many drag events a gesture is split into.
        if (log.empty() || log.back() != GetNode().Name() + ":drag") Note("drag", d);
    }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }
};

struct InputFixture : ::testing::Test {
    HeadlessHost host{1080, 1920};
    Scene& scene = host.GetScene();
    Node& canvas = scene.CreateNode("Interface");
    Journal log;

    void SetUp() override {
        canvas.Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
    }
    // A hit-target box centred at (x, y) canvas units from the canvas centre.
    Node& Box(const char* name, Node& parent, Vec2 pos, Vec2 size, bool raycast = true) {
        Node& n = scene.CreateNode(name, &parent);
        n.Transform().SetAnchoredPosition(pos);
        n.Transform().SetSizeDelta(size);
        // The image is what makes the box something a ray can hit; with raycast false the node
        // keeps its rect but lets hits through.
        n.Add<Image>().SetRaycastTarget(raycast);
        return n;
    }
    // Screen point of canvas units from the centre (scale 1 here).
    static Vec2 At(float x, float y) { return {540 + x, 960 + y}; }
    std::string HitName(Vec2 p) {
        Node* n = Raycaster::Raycast(scene, p).Get();
        // An empty name means that nothing was hit, which lets the case table write a miss as "".
        return n ? n->Name() : "";
    }
    void Tap(Vec2 p, int id = -1) {
        // Press and release both come before the single Step, so a complete tap has to work within
        // one frame.
        host.PointerDown(p, id);
        host.PointerUp(p, id);
        host.Step(0.016);
    }
};

TEST_F(InputFixture, HitTestingThroughMasksRotationScaleAndGroups) {
    // Covers the whole canvas, so a probe that misses its box reports this name and not an empty
    // one.
    Box("Fond", canvas, {0, 0}, {1080, 1920});
    Node& view = Box("Vue", canvas, {0, 0}, {400, 400});
    view.Add<Mask>();
    // Spans y 100 to 500 while the mask spans -200 to 200: y 150 lies in both, y 250 in the tile
    // alone.
    Box("Tuile", view, {0, 300}, {200, 400});  // half outside the mask, above it
    Node& bar = Box("Barre", canvas, {-400, -600}, {200, 20});
    // Without the rotation the two probes would swap results: (-350, -600) lies in the unrotated
    // 200 by 20 box and (-400, -520) lies outside it.
    bar.SetLocalRotation(90);  // now 20 wide and 200 tall
    Node& flat = Box("Plat", canvas, {400, -600}, {200, 200});
    // Zero scale in x leaves no width on screen, so even the probe at its exact centre must fall
    // through.
    flat.SetLocalScale({0, 1, 1});
    Node& off = Box("Décor", canvas, {400, 600}, {200, 200}, false);
    Node& veil = Box("Voile", canvas, {0, -300}, {300, 100});
    auto& group = veil.Add<CanvasGroup>();

    struct Case {
        Vec2 p;
        const char* want;
    };
    const Case cases[] = {
        {At(0, 150), "Tuile"},      // inside the mask
        {At(0, 250), "Fond"},       // the tile's part cut away by the mask does not hit
        {At(-400, -520), "Barre"},  // the rotated bar is tall now
        {At(-350, -600), "Fond"},   // ... and narrow
        {At(400, -600), "Fond"},    // a flat node never hits
        {At(400, 600), "Fond"},     // not a hit target
        {At(0, -300), "Voile"},
        {At(0, 1000), ""},          // off the canvas
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.p), c.want) << c.want;
    // The same point hit the veil a moment ago, so the flag alone accounts for the new result.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName(At(0, -300)), "Fond") << "a group that does not block lets hits through";
    (void)off;
}

TEST_F(InputFixture, EventsBubbleToNearestHandlerAndCarryFirstHit) {
    Node& overlay = Box("Fenêtre", canvas, {0, 0}, {1080, 1920});
    auto& tap = overlay.Add<Listener>(log, PointerClick);
    Node& panel = Box("Panneau", overlay, {0, 0}, {600, 600});
    Node& button = Box("Bouton", panel, {0, 0}, {200, 100});
    auto& press = button.Add<Listener>(log, PointerDown | PointerUp);
    // Shares the node with the press listener and the Button, so one click has to reach two
    // handlers: the journal shows this one and the counter shows the Button.
    auto& click = button.Add<Listener>(log, PointerClick);
    int clicks = 0;
    button.Add<Button>().AddListener([&] { ++clicks; });

    Tap(At(200, 200));  // on the panel: bubbles to the overlay
    EXPECT_EQ(log, (Journal{"Fenêtre:click"}));
    EXPECT_EQ(tap.lastPressHit.Get(), &panel) << "the first hit is the panel, not the overlay";

    log.clear();
    Tap(At(0, 0));  // on the button: both handlers of the kind on that node, nothing above
    EXPECT_EQ(log, (Journal{"Bouton:down", "Bouton:up", "Bouton:click"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(press.lastPressHit.Get(), &button);
    (void)click;

    log.clear();
    Tap(At(500, 900));  // on the overlay itself
    EXPECT_EQ(tap.lastPressHit.Get(), &overlay);

    // Released elsewhere: no click.
    log.clear();
    // The release point is outside the panel but still on the overlay. The overlay handles clicks
    // and lies under both points, yet gets none, while the up goes to the pressed button.
    host.PointerDown(At(0, 0));
    host.PointerUp(At(400, 0));
    host.Step(0.016);
    EXPECT_EQ(log, (Journal{"Bouton:down", "Bouton:up"}));
}

TEST_F(InputFixture, ButtonsUnderANonInteractableGroupAreInert) {
    Node& panel = Box("Panneau", canvas, {0, 0}, {600, 600});
    auto& group = panel.Add<CanvasGroup>();
    Node& b = Box("Bouton", panel, {0, 0}, {200, 100});
    int clicks = 0;
    auto& button = b.Add<Button>();
    button.AddListener([&] { ++clicks; });
    // The group and the button are switched off one at a time, since either alone must block the
    // click. The last tap, with both on, shows that the earlier zeros came from the flags.
    group.SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    button.SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(true);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputFixture, HierarchicalEnterAndExitFollowTheFinger) {
    Node& card = Box("Carte", canvas, {0, 0}, {400, 400});
    card.Add<Listener>(log, PointerEnter | PointerExit | PointerDown | PointerUp);
    Node& gem = Box("Gemme", card, {0, 0}, {100, 100});
    gem.Add<Listener>(log, PointerEnter | PointerExit);

    host.PointerDown(At(150, 0), 3);
    // A Step after each move makes every position count by itself; x 150 is on the card but
    // outside the gem, which reaches only to 50.
    host.Step(0.016);
    host.PointerMove(At(0, 0), 3);  // onto the child: the card is not left
    host.Step(0.016);
    host.PointerMove(At(150, 0), 3);
    host.Step(0.016);
    host.PointerMove(At(300, 0), 3);  // off the card, still pressed
    host.Step(0.016);
    EXPECT_EQ(log, (Journal{"Carte:enter", "Carte:down", "Gemme:enter", "Gemme:exit", "Carte:exit"}));
    host.PointerUp(At(300, 0), 3);
    host.Step(0.016);
    EXPECT_EQ(log.back(), "Carte:up") << "up still reaches the press target";
}

TEST_F(InputFixture, SeveralFingersAreTapsInTurn) {
    Node& a = Box("A", canvas, {-300, 0}, {200, 200});
    Node& b = Box("B", canvas, {300, 0}, {200, 200});
    a.Add<Listener>(log, PointerClick);
    b.Add<Listener>(log, PointerClick);
    host.PointerDown(At(-300, 0), 1);
    host.PointerDown(At(300, 0), 2);
    // The second finger lifts first, so its click comes first: order follows the releases, not the
    // presses.
    host.PointerUp(At(300, 0), 2);
    host.PointerUp(At(-300, 0), 1);
    host.Step(0.016);
    EXPECT_EQ(log, (Journal{"B:click", "A:click"}));
}

TEST_F(InputFixture, DragPastThresholdCancelsClickAndReportsScreenPixels) {
    Node& area = Box("Zone", canvas, {0, 0}, {800, 800});
    auto& drag = area.Add<Listener>(log, BeginDrag | Drag | EndDrag);
    Node& tile = Box("Tuile", area, {0, 0}, {200, 200});
    // The tile takes no drag kinds, so the drag bubbles to the area while down and up stay on the
    // tile.
    tile.Add<Listener>(log, PointerClick | PointerDown | PointerUp);

    host.PointerDown(At(0, 0));
    host.PointerMove(At(6, 0));  // under the threshold: still a tap
    host.PointerUp(At(6, 0));
    host.Step(0.016);
    EXPECT_EQ(log, (Journal{"Tuile:down", "Tuile:up", "Tuile:click"}));

    log.clear();
    host.PointerDown(At(0, 0));
    host.PointerMove(At(0, 30));
    host.PointerMove(At(0, 70));
    host.PointerUp(At(0, 70));
    host.Step(0.016);
    // The tile gets its up but no click once the drag has begun.
    EXPECT_EQ(log, (Journal{"Tuile:down", "Zone:begin", "Tuile:up", "Zone:drag", "Zone:end"}));
    // The total is the full distance from the press point, so the movement made before the
    // threshold was passed is not lost.
    EXPECT_FLOAT_EQ(drag.dragDelta.y, 70);
}

}  // namespace
