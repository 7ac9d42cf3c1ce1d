#pragma once
// The player's tour: the game booted headless on a phone-shaped screen (1080 x 2400, 120 pixels of
// notch at the top) on a fresh data folder, tapped where the screen shows things, and pictured into
// the tour folder.
//
// A fresh folder means a first launch, which opens on the welcome screen. A run that is not about
// the welcome screen stores the welcome mark first (SeedWelcomeMark), and starts home.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "ads/ads.h"
#include "ads/ads_config.h"
#include "app/game_session.h"
#include "app/services.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/scene_renderer.h"
#include "screens/screens.h"
#include "screens/settings/settings_screen.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

class TourFixture : public ::testing::Test {
protected:
    static constexpr int Width = 1080, Height = 2400, SafeTop = 120;
    static constexpr double Dt = 1.0 / 60;

    void SetUp() override {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("zc_tour_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        std::filesystem::create_directories(ZC_TOUR_DIR);
        DataFolder::SetRoot(root.string());
        ResetStatics();
        host = std::make_unique<HeadlessHost>(Width, Height);
        host->SetSafeArea({0, 0, static_cast<float>(Width), static_cast<float>(Height - SafeTop)});
        renderer = SceneRenderer::Headless(Width, Height);
        ASSERT_TRUE(renderer);
    }
    void TearDown() override {
        host->SetRenderer(nullptr);
        host.reset();
        ResetStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        std::filesystem::remove_all(root);
    }
    static void ResetStatics() {
        ResetInterfaceStatics();
        Ads::ResetStatics();
        AdsConfig::Reset();
        SettingsScreen::ResetStatics();
    }

    // The welcome screen counts as done: the launch goes straight home.
    static void SeedWelcomeMark() { Palettes::MarkWelcomed(); }
    // The screens and services plugged in as the game's entry point does.
    static void ConnectGame() {
        ConnectServices();
        ConnectScreens();
    }
    // Starts the application and lets one frame run; without a loader the session is the game's own.
    void BootApp(ZimbryApp::SessionLoader loader = nullptr) {
        ZimbryApp::Boot(*host, std::move(loader));
        Frame();
    }
    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Node& Column() { return Need("Zone sûre/Colonne portrait"); }

    // A node being destroyed counts as gone.
    Node* Find(const std::string& path) {
        Node* node = host->GetScene().Find("Zimbry Cards/Interface/" + path);
        return node && !node->IsDestroyed() ? node : nullptr;
    }
    Node& Need(const std::string& path) {
        Node* node = Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    Node& Overlay() { return Need("Fenêtres"); }

    void Frame() { host->Step(Dt); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += Dt) Frame();
    }
    // One frame drawn and written as a picture to look at.
    void Shoot(const std::string& name) {
        host->SetRenderer(renderer.get());
        Frame();
        host->SetRenderer(nullptr);
        std::string why;
        EXPECT_TRUE(renderer->Screenshot((std::filesystem::path(ZC_TOUR_DIR) / name).string(), &why)) << why;
    }
    static Rect ScreenRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    void TapAt(Vec2 p) {
        host->PointerDown(p, 0);
        host->PointerUp(p, 0);
        Frame();
    }
    void Tap(const Node& node) { TapAt(ScreenRect(node).Center()); }
    // Taps the node at that path under the canvas, as a player who found it on screen.
    void Tap(const std::string& path) { Tap(Need(path)); }
    // A slow drag of the list under (540, fromY) by that many pixels upwards, as a thumb scrolls
    // it (negative: downwards), and the list left to settle.
    void Scroll(float pixels, float fromY = 1300) {
        Vec2 p{540, fromY};
        host->PointerDown(p, 0);
        Frame();
        for (int i = 0; i < 20; ++i) {
            p.y += pixels / 20;
            host->PointerMove(p, 0);
            Frame();
        }
        host->PointerUp(p, 0);
        Wait(1.5);
    }

    std::filesystem::path root;
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<SceneRenderer> renderer;
};

}  // namespace ZimbryCards::App::Testing
