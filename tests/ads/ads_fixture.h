#pragma once
// The real application root booted headless on a temporary data folder, with the ad service
// connected, in-memory preferences and a manual clock stepped in 1/64 s frames (exact in binary,
// so waits of 0.25 s and 0.5 s land on frames).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ads.h"
#include "ads/ads_config.h"
#include "app/game_session.h"
#include "app/services.h"
#include "app/zimbry_app.h"
#include "platform/audio/audio_system.h"
#include "platform/storage/data_folder.h"
#include "platform/system/time.h"
#include "platform/ui/text.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

using Journal = std::vector<std::string>;

// A complete ad configuration: a key and two units.
inline AdsConfig ConfiguredAds() {
    AdsConfig config;
    config.AppKey = "7e3d0a41b";
    config.Rewarded.Set("energie", "q4mnrt2vkx9wyb3c");
    config.Rewarded.Set("glisser", "h8taxe5ucf1jnm0p");
    return config;
}

class AdsFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 64;

    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("zc_ads_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        DataFolder::SetRoot(root.string());
        ResetAll();
        Palettes::MarkWelcomed();
        AdsConfig::Use(ConfiguredAds());
    }
    void TearDown() override {
        host.reset();
        ResetAll();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        std::filesystem::remove_all(root);
    }
    static void ResetAll() {
        ResetInterfaceStatics();
        Ads::ResetStatics();
        AdsConfig::Reset();
        AudioSystem::SetPaused(false);
        Time::Reset();
    }

    // Boots the application with the ad service connected and an empty home screen.
    // A top inset keeps that many pixels out of the safe area, as a phone's notch does.
    void Boot(int w = 1080, int h = 1920, int safeTop = 0) {
        ConnectServices();
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        host = std::make_unique<HeadlessHost>(w, h);
        if (safeTop > 0) host->SetSafeArea({0, 0, static_cast<float>(w), static_cast<float>(h - safeTop)});
        ZimbryApp::Boot(*host);
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step(Frame);
    }
    // Runs frames until at least that many seconds have passed.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }
    double Now() const { return host->Now(); }

    // The node at that path among the live ones (a destroyed canvas lingers until the frame ends).
    static Node* FindLive(const std::vector<Node*>& nodes, std::string_view path) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        for (Node* n : nodes) {
            if (n->IsDestroyed() || n->Name() != name) continue;
            if (slash == std::string_view::npos) return n;
            if (Node* found = FindLive(n->Children(), path.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    Node* OverlayNode() { return FindLive(host->GetScene().Roots(), "Zimbry Cards/Interface/Fenêtres"); }
    Node* InOverlay(const std::string& path) {
        Node* overlay = OverlayNode();
        return overlay ? FindLive(overlay->Children(), path) : nullptr;
    }
    // The live children of the overlay by name, in sibling order.
    Journal OverlayChildren() {
        Journal names;
        if (Node* overlay = OverlayNode())
            for (const Node* c : overlay->Children())
                if (!c->IsDestroyed()) names.push_back(c->Name());
        return names;
    }
    static std::string TextOf(Node* node) {
        Platform::Text* text = node ? node->Get<Platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    // Title and body of the popup on screen ("" when none is).
    std::string PopupTitle() { return TextOf(InOverlay("Fenêtre/Panneau/Texte")); }
    std::string PopupBody() {
        Node* panel = InOverlay("Fenêtre/Panneau");
        if (!panel) return "";
        int seen = 0;
        for (Node* c : panel->Children())
            if (c->Name() == "Texte" && seen++ == 1) return TextOf(c);
        return "";
    }

    enum class Answer { First, Cancel, Cross, Background };
    // Taps a popup's button (or its cross, or the dim background), past any tap cooldown.
    void TapNode(Node& node) {
        // Laid out and done with its entrance first.
        Wait(0.5);
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        Press({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    void TapAt(Vec2 p) {
        Wait(0.5);
        Press(p);
    }
    void Press(Vec2 p) {
        host->PointerDown(p);
        host->PointerUp(p);
        Step();
    }
    void TapChoice(const std::string& label) {
        Node* button = InOverlay("Fenêtre/Panneau/" + label);
        ASSERT_NE(button, nullptr) << label;
        TapNode(*button);
    }
    void TapBackground() { TapAt({20, 20}); }

    std::filesystem::path root;
    std::unique_ptr<HeadlessHost> host;
};

}  // namespace ZimbryCards::App::Testing
