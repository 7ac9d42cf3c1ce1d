#pragma once
// A headless 1080 x 1920 screen (one pixel per canvas unit) with a canvas "Interface", pointer
// input, in-memory preferences, the light palette and every interface static reset.
#include <gtest/gtest.h>

#include <memory>

#include "app/zimbry_app.h"
#include "events/game_events.h"
#include "platform/host/headless_host.h"
#include "platform/input/event_system.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/ui/canvas_scaler.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace ZimbryCards::App::Testing {

using namespace Platform;

inline void ResetInterfaceStatics(bool phoneDark = false) {
    Preferences::Use(std::make_unique<MemoryPreferenceStore>());
    Palettes::SetSystemQuery([phoneDark] { return phoneDark; });
    Palettes::ResetStatics();
    PixelIcons::ResetStatics();
    Ui::ResetStatics();
    Popup::Reset();
    GameEvents::ResetForTests();
    ZimbryApp::ResetStatics();
    ZimbryApp::Connect() = {};
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInterfaceStatics();
        canvas = &scene.CreateNode("Interface");
        canvas->Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
    }
    void TearDown() override {
        scene.Clear();
        ResetInterfaceStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
    }

    // The node's rect in canvas units from the screen's lower-left corner (scale 1, no rotation).
    static Rect WorldRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min());
        const Vec2 b = node.Transform().TransformPoint(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    static Vec2 Centre(const Node& node) { return WorldRect(node).Center(); }
    // Press and release on the node's centre in one frame of dt seconds.
    void Tap(const Node& node, double dt = 1.0 / 60) { TapAt(Centre(node), dt); }
    void TapAt(Vec2 p, double dt = 1.0 / 60) {
        host.PointerDown(p);
        host.PointerUp(p);
        host.Step(dt);
    }
    Node& Find(const char* path) {
        Node* n = canvas->Find(path);
        if (!n) ADD_FAILURE() << "no node " << path;
        return n ? *n : *canvas;
    }

    HeadlessHost host{1080, 1920};
    Scene& scene = host.GetScene();
    Node* canvas = nullptr;
};

}  // namespace ZimbryCards::App::Testing
