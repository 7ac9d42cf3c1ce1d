#pragma once
// What every tour shares: the real application booted headless on a phone-shaped screen (1080 x
// 2400 with 120 pixels of notch at the top) over a temporary data folder, frames of 1/60 s, a
// finger's taps on what the screen shows, and pictures written to the tour folder to look at.
//
// The home screen is not built yet: an empty column stands in for it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "platform/storage/data_folder.h"
#include "platform/system/random.h"
#include "platform/ui/scene_renderer.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

class PhoneTour : public ::testing::Test {
protected:
    static constexpr int Width = 1080, Height = 2400, SafeTop = 120;
    static constexpr double Dt = 1.0 / 60;

    // Boots the application; the decoration is seeded so that the pictures can be compared from
    // one run to the next. Without a loader the session is the game's own.
    void StartTour(uint64_t seed, ZimbryApp::SessionLoader loader = nullptr) {
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("zc_tour_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(root);
        std::filesystem::create_directories(ZC_TOUR_DIR);
        DataFolder::SetRoot(root.string());
        ResetInterfaceStatics();
        Palettes::MarkWelcomed();
        Platform::Random::Seed(seed);
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        host = std::make_unique<HeadlessHost>(Width, Height);
        host->SetSafeArea({0, 0, static_cast<float>(Width), static_cast<float>(Height - SafeTop)});
        renderer = SceneRenderer::Headless(Width, Height);
        ASSERT_TRUE(renderer);
        ZimbryApp::Boot(*host, std::move(loader));
        Frame();
    }
    void TearDown() override {
        if (host) host->SetRenderer(nullptr);
        host.reset();
        ResetInterfaceStatics();
        Platform::Random::Reset();
        Preferences::Reset();
        DataFolder::Reset();
        std::filesystem::remove_all(root);
    }

    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Node& Column() { return *host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait"); }
    Node& Overlay() { return *host->GetScene().Find("Zimbry Cards/Interface/Fenêtres"); }

    void Frame() { host->Step(Dt); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Dt) Frame();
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
    // A finger's press and release there, in one frame.
    void TapAt(Vec2 p) {
        host->PointerDown(p, 0);
        host->PointerUp(p, 0);
        Frame();
    }
    void Tap(const Node& node) { TapAt(ScreenRect(node).Center()); }

    std::filesystem::path root;
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<SceneRenderer> renderer;
};

}  // namespace ZimbryCards::App::Testing
