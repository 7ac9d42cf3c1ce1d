/*
 * Checks the life of nodes and components in a scene without a host, so each test calls the
 * update, late update and sweep passes itself. Destroying takes effect in two stages: handles,
 * child lists and path lookups forget the node at once, while the final hooks and the freeing of
 * memory wait for the sweep. Most tests attach probes that write their hooks into a journal and
 * compare it with the exact order expected. The rest cover sibling order, lookup by path,
 * reparenting and changes made from inside a running hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/system/log.h"

using namespace ZimbryCards::Platform;

namespace {

// Records every hook into a shared journal.
struct Probe : Component {
    // The parameters hide the members of the same name, and the initialisers bind the parameter to
    // the member. The journal is held by reference, so the tests declare it before the scene to
    // let it outlive the components.
    Probe(std::vector<std::string>& log, std::string tag) : log(log), tag(std::move(tag)) {}
    std::vector<std::string>& log;
    std::string tag;
    void OnCreate() override { log.push_back(tag + ":create"); }
    void OnEnable() override { log.push_back(tag + ":enable"); }
    void OnDisable() override { log.push_back(tag + ":disable"); }
    void OnDestroy() override { log.push_back(tag + ":destroy"); }
    void Update() override { log.push_back(tag + ":update"); }
    void LateUpdate() override { log.push_back(tag + ":late"); }
};

// Destroys a node (possibly its own) when updated, like a button closing its popup.
struct Destroyer : Component {
    NodeRef target;
    // Limits the destroy and the renaming to the first update.
    bool fired = false;
    void Update() override {
        if (fired) return;
        fired = true;
        if (Node* n = target.Get()) n->Destroy();
        // Still usable after the destroy: memory is freed at the sweep only.
        GetNode().SetName(GetNode().Name() + " (fermé)");
    }
};

TEST(Scene, HandlesGoNullAtDestroyAndSlotsAreReused) {
    Scene scene;
    Node& root = scene.CreateNode("Racine");
    Node& child = scene.CreateNode("Enfant", &root);
    Node& grandchild = scene.CreateNode("Petit", &child);
    NodeRef c = child.Ref(), g = grandchild.Ref();

    child.Destroy();
    EXPECT_EQ(c.Get(), nullptr);
    EXPECT_EQ(g.Get(), nullptr) << "the whole subtree dies at once";
    // The parent's list is updated at the destroy and not at the sweep, so code that walks the
    // children never meets a dead one.
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(scene.Find("Racine/Enfant"), nullptr);

    // Slots become free only here, so without the sweep the new node below couldn't take over an
    // old one.
    scene.Sweep();
    Node& fresh = scene.CreateNode("Neuf", &root);  // reuses a freed slot
    EXPECT_EQ(c.Get(), nullptr) << "an old handle never sees the slot's new node";
    EXPECT_EQ(g.Get(), nullptr);
    EXPECT_EQ(fresh.Ref().Get(), &fresh);
    EXPECT_TRUE(NodeRef().IsEmpty());
    EXPECT_EQ(NodeRef().Get(), nullptr);
}

TEST(Scene, HookOrderAcrossLifecycle) {
    std::vector<std::string> log;
    Scene scene;
    Node& n = scene.CreateNode("N");
    n.Add<Probe>(log, "a");
    n.Add<Probe>(log, "b");
    scene.RunUpdate();
    scene.RunLateUpdate();
    // Changing activity runs the hooks at once, unlike a destroy, whose hooks wait.
    n.SetActive(false);
    scene.RunUpdate();  // inactive: nothing
    n.SetActive(true);
    n.Destroy();
    scene.RunUpdate();  // destroyed: nothing, hooks wait for the sweep
    // The disable hook waits too: right after the destroy the last entry is still the enable from
    // before.
    EXPECT_EQ(log.back(), "b:enable");
    scene.Sweep();
    // Each component goes through create and enable before the next one is added, and at the sweep
    // through disable and destroy before the next one is touched.
    const std::vector<std::string> want = {
        "a:create", "a:enable", "b:create", "b:enable", "a:update", "b:update", "a:late", "b:late",
        "a:disable", "b:disable", "a:enable", "b:enable", "a:disable", "a:destroy", "b:disable", "b:destroy"};
    EXPECT_EQ(log, want);
}

TEST(Scene, InactiveParentDisablesDescendants) {
    std::vector<std::string> log;
    Scene scene;
    Node& a = scene.CreateNode("A");
    Node& b = scene.CreateNode("B", &a);
    b.Add<Probe>(log, "b");
    b.SetActive(false);
    // The child is already off by its own flag, so turning the parent off must not disable it a
    // second time.
    a.SetActive(false);
    b.SetActive(true);  // parent still off
    EXPECT_FALSE(b.ActiveInHierarchy());
    // Now both flags are on, so the enable runs here, at the parent's change and not at the
    // child's own.
    a.SetActive(true);
    EXPECT_TRUE(b.ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"b:create", "b:enable", "b:disable", "b:enable"}));
}

TEST(Scene, DestroyFromInsideOwnHandlerIsSafe) {
    Scene scene;
    Node& popup = scene.CreateNode("Fenêtre");
    Node& button = scene.CreateNode("Bouton", &popup);
    auto& d = button.Add<Destroyer>();
    // The target is the parent of the node that holds the component, so the update destroys the
    // tree it is running in.
    d.target = popup.Ref();
    NodeRef self = button.Ref();
    scene.RunUpdate();
    EXPECT_EQ(self.Get(), nullptr);
    scene.Sweep();
    EXPECT_EQ(scene.LiveNodeCount(), 0u);
    EXPECT_TRUE(scene.Roots().empty());
}

TEST(Scene, SeveralSubtreesDestroyedInOneFrameAreFreedOnce) {
    std::vector<std::string> log;
    Scene scene;
    for (const char* name : {"A", "B", "C"}) {
        Node& root = scene.CreateNode(name);
        scene.CreateNode("Enfant", &scene.CreateNode("Milieu", &root)).Add<Probe>(log, name);
    }
    scene.Roots()[0]->Destroy();
    // A destroyed root leaves the list at once: with A gone the roots are B and C, so index 1 is
    // C.
    scene.Roots()[1]->Destroy();  // "C", now second
    scene.Sweep();
    // What remains is B with its child and grandchild.
    EXPECT_EQ(scene.LiveNodeCount(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"A:create", "A:enable", "B:create", "B:enable", "C:create", "C:enable",
                                             "A:disable", "A:destroy", "C:disable", "C:destroy"}));
    EXPECT_EQ(scene.Find("B/Milieu/Enfant")->Get<Probe>()->tag, "B");
}

TEST(Scene, SiblingOrderAndFindByPath) {
    Scene scene;
    Node& root = scene.CreateNode("Interface");
    Node& a = scene.CreateNode("A", &root);
    Node& b = scene.CreateNode("B", &root);
    Node& c = scene.CreateNode("C", &root);
    c.SetAsFirstSibling();
    // An index past the end means last. From A, B, C the first move gives C, A, B and this one C,
    // B, A.
    a.SetSiblingIndex(99);
    EXPECT_EQ(root.Children(), (std::vector<Node*>{&c, &b, &a}));
    b.SetSiblingIndex(0);
    EXPECT_EQ(b.SiblingIndex(), 0);

    Node& slash = scene.CreateNode("1/2", &b);  // a label holding "/"
    Node& deep = scene.CreateNode("Texte", &slash);
    // A path can't simply be cut at each slash: here "1/2" is one name, and the lookup has to try
    // it whole.
    EXPECT_EQ(scene.Find("Interface/B/1/2/Texte"), &deep);
    EXPECT_EQ(root.Find("B/1/2"), &slash);
    // No node is called just "1", so a part of a name must not match.
    EXPECT_EQ(scene.Find("Interface/B/1"), nullptr);
    EXPECT_EQ(deep.Path(), "Interface/B/1/2/Texte");

    deep.SetParent(&a);
    EXPECT_EQ(scene.Find("Interface/A/Texte"), &deep);
    // The new parent is now two levels below the node itself; accepting it would close the tree
    // into a loop.
    EXPECT_THROW(root.SetParent(&deep), ZimbryCards::Core::InvalidOperationError);
}

TEST(Scene, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override {
            // Adds to the node while the update pass is visiting it. Create and enable run at
            // once, but the first update waits for the next pass. The empty journal limits this to
            // one probe.
            if (log->empty()) GetNode().Add<Probe>(*log, "late");
        }
    };
    std::vector<std::string> log;
    Scene scene;
    scene.CreateNode("N").Add<Spawner>().log = &log;
    scene.RunUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"late:create", "late:enable"}));
    scene.RunUpdate();
    EXPECT_EQ(log.back(), "late:update");
}

TEST(Scene, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("panne"); }
    };
    std::vector<std::string> log;
    Scene scene;
    Node& n = scene.CreateNode("N");
    n.Add<Faulty>();
    // Added after the faulty component and so updated after it; its entry proves that the pass
    // went on past the exception.
    n.Add<Probe>(log, "p");
    LogCapture capture;
    scene.RunUpdate();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "panne"));
    EXPECT_EQ(log.back(), "p:update");
}

TEST(Scene, ComponentDestroyAloneKeepsNode) {
    std::vector<std::string> log;
    Scene scene;
    Node& n = scene.CreateNode("N");
    auto& p = n.Add<Probe>(log, "p");
    p.Destroy();
    // Lookup by type forgets the component at once, whereas the node's list is checked only after
    // the sweep.
    EXPECT_EQ(n.Get<Probe>(), nullptr);
    scene.Sweep();
    EXPECT_TRUE(n.Components().empty());
    EXPECT_EQ(log.back(), "p:destroy");
}

// Destroys another component from its own OnDestroy, as a screen tearing down what it built.
struct Unhooker : Component {
    Component* other = nullptr;
    void OnDestroy() override { other->Destroy(); }
};

TEST(Scene, DestroyingAComponentWhoseNodeIsDyingDoesNothing) {
    std::vector<std::string> log;
    Scene scene;
    // The other component dies in the same batch: on a later root, and on a child of the same subtree.
    Node& a = scene.CreateNode("A");
    Node& b = scene.CreateNode("B");
    Node& child = scene.CreateNode("Enfant", &a);
    // The first target sits on a root whose turn in the sweep comes later, so it is destroyed
    // again before its own hooks have run.
    a.Add<Unhooker>().other = &b.Add<Probe>(log, "b");
    // The right side of an assignment is evaluated first, so the probe is added before the
    // component that destroys it and has already had its hooks by then.
    child.Add<Unhooker>().other = &child.Add<Probe>(log, "enfant");
    a.Destroy();
    b.Destroy();
    scene.Sweep();
    // The second sweep would bring out a component that had been queued again during the first.
    scene.Sweep();
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "enfant:destroy"), 1);
    EXPECT_EQ(scene.LiveNodeCount(), 0u);
}

TEST(Scene, AChildOfADyingParentIsBornDying) {
    std::vector<std::string> log;
    Scene scene;
    Node& parent = scene.CreateNode("Fenêtre");
    parent.Destroy();
    // The parent is destroyed but not yet swept, so the reference is still usable and creating a
    // child under it must not throw.
    Node& child = scene.CreateNode("Bouton", &parent);
    Node& grandchild = scene.CreateNode("Texte", &child);
    grandchild.Add<Probe>(log, "t");  // building under a dying layer still works, and goes with it
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_TRUE(grandchild.IsDestroyed());
    EXPECT_FALSE(child.Ref());
    EXPECT_TRUE(scene.Roots().empty()) << "never a stray root";
    EXPECT_EQ(scene.LiveNodeCount(), 0u);
    scene.RunUpdate();
    scene.Sweep();
    // Never enabled, so the destroy hook comes without a disable before it.
    EXPECT_EQ(log, (std::vector<std::string>{"t:create", "t:destroy"})) << "never enabled nor updated";
    EXPECT_TRUE(scene.Roots().empty());
}

// Only components with a per-frame hook are visited each frame; one inherited from a base counts.
TEST(Scene, PerFrameHooksInheritedFromABaseStillRun) {
    struct Ticking : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
    };
    // Declares no hook of its own, so whatever decides which components are visited has to see the
    // one inherited from its base.
    struct Named : Ticking {};
    struct Late : Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    struct Quiet : Component {};
    std::vector<std::string> log;
    Scene scene;
    Node& n = scene.CreateNode("N");
    n.Add<Quiet>();
    n.Add<Named>().log = &log;
    n.Add<Late>().log = &log;
    scene.RunUpdate();
    scene.RunLateUpdate();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late"}));
    n.Get<Named>()->Destroy();
    // The freed component must also leave the list of those visited each frame, or the next update
    // would call into freed memory.
    scene.Sweep();
    scene.RunUpdate();
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
