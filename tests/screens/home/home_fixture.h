#pragma once
// The real game booted headless on a 1080 x 2400 phone with a 120-pixel top inset: the application
// root with the home screen and the mini-game host connected, a session over a catalog lot of the test (one card per
// rarity, two series), a scripted random source for the packs, a settable clock for the rules,
// and frames of 1/64 s (exact in binary, so the 0.25 s, 0.5 s and 3 s waits land on frames).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "cards/card_view.h"
#include "core/base/format.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk.h"
#include "platform/storage/resources.h"
#include "minigames/mini_game_host.h"
#include "platform/input/button.h"
#include "platform/system/random.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "screens/screens.h"
#include "support/scripted_random.h"
#include "support/settable_clock.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

using Core::Duration;
using Core::Variant;
using Journal = std::vector<std::string>;

class HomeTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 64;
    static constexpr int Width = 1080, Height = 2400, SafeTop = 120;
    static constexpr double NoSheet = 0.5, NoVariant = 0.9;
    static constexpr const char* HomePath = "Zimbry Cards/Interface/Zone sûre/Colonne portrait/Accueil";

    void SetUp() override {
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("zc_home_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "data");
        std::filesystem::create_directories(dir / "res" / "Cartes");
        std::ofstream(dir / "res" / "Cartes" / "lot.json") << Lot;
        DataFolder::SetRoot((dir / "data").string());
        Resources::SetRoot((dir / "res").string());
        ResetInterfaceStatics();
        CardView::ResetStatics();
        Palettes::MarkWelcomed();
        HomeScreen::Connect() = {};
        MiniGames::MiniGameHost::ResetStatics();
        ConnectScreens();
        Time::SetUtcNowSource([this] { return clock.UtcNow(); });
        Random::Seed(17);
        culture = &Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::Invariant());
    }
    void TearDown() override {
        host.reset();
        ResetInterfaceStatics();
        HomeScreen::Connect() = {};
        MiniGames::MiniGameHost::ResetStatics();
        CardView::ResetStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        Files::SetAtomicWriteHook(nullptr);
        Time::Reset();
        Random::Reset();
        Core::Culture::SetCurrent(*culture);
        DataFolder::Reset();
        Resources::Reset();
        std::filesystem::remove_all(dir);
    }

    // Boots the game; the new player's countdowns are set so that no pack gifts packs or
    // announces a mini-game unless a test says so.
    void Boot() {
        host = std::make_unique<HeadlessHost>(Width, Height);
        host->SetSafeArea({0, 0, static_cast<float>(Width), static_cast<float>(Height - SafeTop)});
        random = std::make_unique<ZimbryCards::Testing::ScriptedRandom>();
        ZimbryApp::Boot(*host, [this] { return GameSession::Load(false, Platform::Disk::Real(), random.get()); });
        Player().SetPacksUntilAdOffer(100);
        Player().SetPacksUntilMiniGame(100);
        Step();
    }

    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Core::PlayerState& Player() { return Session().Player(); }
    Core::ZimbryGame& Game() { return Session().Game(); }
    HomeScreen& Home() {
        Node* node = host->GetScene().Find(HomePath);
        HomeScreen* home = node ? node->Get<HomeScreen>() : nullptr;
        if (!home) throw std::runtime_error("no home screen");
        return *home;
    }
    PackArea& Stage() { return *Home().Pack(); }
    Node* Find(const std::string& path) { return host->GetScene().Find(std::string(HomePath) + "/" + path); }
    Node& Must(const std::string& path) {
        Node* node = Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    static std::string TextOf(const Node* node) {
        const Text* text = node ? node->Get<Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    std::string TextAt(const std::string& path) { return TextOf(Find(path)); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step(Frame);
    }
    // Runs frames until at least that many seconds have passed.
    void Wait(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }
    // Runs frames until the condition holds; the seconds it took (a failure after limit).
    double WaitUntil(const std::function<bool()>& done, double limit = 10) {
        const double start = host->Now();
        while (!done()) {
            if (host->Now() - start > limit) {
                ADD_FAILURE() << "still waiting after " << limit << " s";
                break;
            }
            Step();
        }
        return host->Now() - start;
    }

    // The node's rect in screen pixels from the lower-left corner.
    static Rect ScreenRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    void Tap(const Node& node) {
        const Vec2 p = ScreenRect(node).Center();
        host->PointerDown(p);
        host->PointerUp(p);
        Step();
    }
    // Taps a button of the open popup, once its entrance is over.
    void TapChoice(const std::string& label) {
        Wait(0.5);
        Node* button = host->GetScene().Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/" + label);
        ASSERT_NE(button, nullptr) << label;
        Tap(*button);
    }
    std::string PopupText(size_t which) {
        Node* panel = host->GetScene().Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau");
        if (!panel) return "";
        size_t seen = 0;
        for (Node* c : panel->Children())
            if (c->Name() == "Texte" && seen++ == which) return TextOf(c);
        return "";
    }
    std::string PopupTitle() { return PopupText(0); }
    std::string PopupBody() { return PopupText(1); }
    // The popup's buttons, in order.
    Journal PopupChoices() {
        Journal labels;
        Node* panel = host->GetScene().Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau");
        if (!panel) return labels;
        for (Node* c : panel->Children())
            if (c->Get<Button>() && c->Name() != "Fermer") labels.push_back(c->Name());
        return labels;
    }

    // The draws of one pack without sheet or countdown: one card id per slot ("c", "u", "r", "e",
    // "l"; by default Uncommons and an Epic, which complete no series) and their variants.
    void QueuePack(const std::vector<std::string>& ids = {"u", "u", "u", "u", "e"},
                   const std::vector<Variant>& variants = {}) {
        random->D(NoSheet);
        for (size_t i = 0; i < ids.size(); ++i) {
            const bool last = i + 1 == ids.size();
            random->D(RarityDraw(ids[i], last));
            random->I(1, 0);
            const Variant want = i < variants.size() ? variants[i] : Variant::Normal;
            for (Variant b : Core::Variants::Badges) random->D(Core::Variants::Has(want, b) ? 0.0 : NoVariant);
        }
    }
    // A draw landing on that card's rarity in the ordinary or the guaranteed slot's odds.
    static double RarityDraw(const std::string& id, bool last) {
        if (last) return id == "r" ? 0.1 : id == "e" ? 0.85 : 0.99;
        return id == "c" ? 0.1 : id == "u" ? 0.8 : id == "r" ? 0.92 : id == "e" ? 0.98 : 0.999;
    }
    // Turns every card face up, then waits until they are all on show.
    void RevealAll() {
        WaitUntil([this] { return !Stage().IsOpening(); });
        for (int i = 0; i < Stage().CardCount(); ++i) Stage().Reveal(i);
        WaitUntil([this] { return Stage().IsShowingCards(); });
    }
    // Opens a pack with the open button, reveals it and waits until the stage is idle again.
    void PlayOnePack() {
        Tap(Must("Ouvrir"));
        RevealAll();
        WaitUntil([this] { return Stage().IsIdle(); });
    }
    std::string SaveText() {
        std::ifstream in(GameSession::SavePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // One card per rarity; the Common and the Rare each complete a series.
    static constexpr const char* Lot = R"({
        "cartes": [
            {"id": "c", "nom": "Caillou", "famille": "F", "rarete": "commune"},
            {"id": "u", "nom": "Ursule", "famille": "F", "rarete": "peu commune"},
            {"id": "r", "nom": "Radis", "famille": "G", "rarete": "rare"},
            {"id": "e", "nom": "Écho", "famille": "G", "rarete": "épique"},
            {"id": "l", "nom": "Lune", "famille": "G", "rarete": "légendaire"}
        ],
        "series": [
            {"id": "s1", "nom": "Les cailloux", "cartes": ["c"]},
            {"id": "s2", "nom": "Le potager", "cartes": ["r"], "paquetsBonus": 2}
        ]
    })";

    std::filesystem::path dir;
    ZimbryCards::Testing::SettableClock clock{Core::UtcTime::FromCivil(2025, 6, 1, 12)};
    std::unique_ptr<HeadlessHost> host;
    // Declared after the host: the session, which draws from it, goes first.
    std::unique_ptr<ZimbryCards::Testing::ScriptedRandom> random;
    const Core::Culture* culture = nullptr;
};

}  // namespace ZimbryCards::App::Testing
