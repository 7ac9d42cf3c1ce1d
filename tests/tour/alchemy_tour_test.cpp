// The player's tour of the alchemy screen on a phone-shaped screen (1080 x 2400, 120 pixels of
// notch at the top): with the duplicates of a few packs, the player composes a recipe in the
// workshop, crafts a card, watches it rise from the cauldron and complete a series, then recycles
// what is left. Pictured: the rows, the dialog, the cauldron, the rising card, the series popup, the
// confirmation and the message.
//
// Until the home screen exists, the tour opens the screen the way its alchemy button will.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "core/base/format.h"
#include "platform/input/button.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_screen.h"
#include "support/scripted_random.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Tour {
namespace {

namespace fs = std::filesystem;
using namespace App::Testing;
using Core::Rarity;
using Core::Variant;

constexpr int Width = 1080, Height = 2400, SafeTop = 120;
constexpr double Dt = 1.0 / 60;

class AlchemyTour : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() / ("zc_tour_alchemy_" + std::to_string(::getpid()) + "_" +
                                            std::to_string(counter++));
        fs::create_directories(root);
        fs::create_directories(ZC_TOUR_DIR);
        DataFolder::SetRoot(root.string());
        ResetInterfaceStatics();
        Palettes::MarkWelcomed();
        AlchemyScreen::ResetStatics();
        // As on a French phone: decimal commas.
        culture = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        // The same falling squares and shake on every run, so the pictures can be compared.
        Platform::Random::Seed(21);
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        host = std::make_unique<HeadlessHost>(Width, Height);
        host->SetSafeArea({0, 0, static_cast<float>(Width), static_cast<float>(Height - SafeTop)});
        renderer = SceneRenderer::Headless(Width, Height);
        ASSERT_TRUE(renderer);
        ZimbryApp::Boot(*host, [this] { return GameSession::Load(false, Platform::Disk::Real(), &rules); });
        Frame();
    }
    void TearDown() override {
        host->SetRenderer(nullptr);
        host.reset();
        AlchemyScreen::ResetStatics();
        ResetInterfaceStatics();
        Platform::Random::Reset();
        Core::Culture::SetCurrent(culture);
        Preferences::Reset();
        DataFolder::Reset();
        fs::remove_all(root);
    }

    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Node& Column() { return *host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait"); }
    Node& Overlay() { return *host->GetScene().Find("Zimbry Cards/Interface/Fenêtres"); }
    Node* Find(const std::string& path) {
        Node* node = host->GetScene().Find("Zimbry Cards/Interface/" + path);
        return node && !node->IsDestroyed() ? node : nullptr;
    }
    Node& Need(const std::string& path) {
        Node* node = Find(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    static std::string TextOf(const Node& node) {
        const auto* text = node.Get<Text>();
        return text ? text->GetText() : "";
    }

    void Frame() { host->Step(Dt); }
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Dt) Frame();
    }
    void Shoot(const std::string& name) {
        host->SetRenderer(renderer.get());
        Frame();
        host->SetRenderer(nullptr);
        std::string why;
        EXPECT_TRUE(renderer->Screenshot((fs::path(ZC_TOUR_DIR) / name).string(), &why)) << why;
    }
    static Rect ScreenRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // A finger's tap on what the screen shows there, past any control's cooldown.
    void Tap(const Node& node) {
        Wait(0.4);
        const Vec2 p = ScreenRect(node).Center();
        ASSERT_TRUE(p.x > 0 && p.x < Width && p.y > 0 && p.y < Height - SafeTop) << node.Path() << " is off screen";
        host->PointerDown(p, 0);
        host->PointerUp(p, 0);
        Frame();
    }
    void Tap(const std::string& path) { Tap(Need(path)); }

    // The duplicates of a few packs: the first cards of the first family, some twice or more.
    void GiveDuplicates() {
        const Core::CardCatalog& catalog = Session().Game().Catalog();
        Core::Collection& collection = Session().Player().Collection();
        const auto& family = catalog.ByFamily(catalog.Families().front());
        for (size_t i = 0; i < family.size(); ++i) {
            const Core::CardDefinition& card = *family[i];
            if (card.Rarity() == Rarity::Common && i < 5) collection.Add(card.Id(), Variant::Normal, 3);
            if (card.Rarity() == Rarity::Uncommon) collection.Add(card.Id(), Variant::Normal, 2);
            if (card.Rarity() == Rarity::Rare) collection.Add(card.Id(), Variant::Normal, 1);
        }
    }

    ZimbryCards::Testing::ScriptedRandom rules;
    Core::Culture culture;
    fs::path root;
    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<SceneRenderer> renderer;
};

TEST_F(AlchemyTour, ComposeARecipeCraftACardThenRecycleTheRest) {
    LogCapture log;
    GiveDuplicates();
    const std::string screen = "Zone sûre/Colonne portrait/Alchimie/";
    const std::string list = screen + "Défilement/Vue/Contenu";
    AlchemyScreen::Open(Column(), Overlay(), Session());
    Wait(0.5);
    Shoot("alchimie_liste.png");

    // A card of the first family never found yet, in the grid's second row.
    const std::string family = Session().Game().Catalog().Families().front();
    Node& tile = *Need(list + "/" + family).Child(5);
    Tap(tile);
    ASSERT_NE(Find(screen + "Atelier"), nullptr);
    Tap(screen + "Atelier/Panneau/Commune/+");
    Tap(screen + "Atelier/Panneau/Commune/+");
    Tap(screen + "Atelier/Panneau/Fabriquer");
    Wait(0.2);
    Shoot("alchimie_atelier_court.png");
    Tap(screen + "Atelier/Panneau/Le moins cher");
    Tap(screen + "Atelier/Panneau/Peu commune/+");
    Wait(0.2);
    Shoot("alchimie_atelier.png");

    // A Foil card comes out of the cauldron.
    for (Variant badge : Core::Variants::Badges) rules.D(badge == Variant::Foil ? 0.0 : 0.999);
    Tap(screen + "Atelier/Panneau/Fabriquer");
    ASSERT_NE(Find("Fenêtres/Chaudron"), nullptr);
    Wait(0.3);
    Shoot("alchimie_chaudron.png");
    Wait(0.9);
    Shoot("alchimie_potion.png");
    for (int i = 0; i < 300 && !Need("Fenêtres/Chaudron").Find("Texte"); ++i) Frame();
    Wait(0.3);
    Shoot("alchimie_carte.png");
    Tap(Need("Fenêtres/Chaudron/Carte"));
    EXPECT_EQ(Find("Fenêtres/Chaudron"), nullptr);

    // The first four cards of the family make a series, complete with this craft.
    Wait(0.5);
    Shoot("alchimie_serie.png");
    EXPECT_EQ(TextOf(Need("Fenêtres/Fenêtre/Panneau/Texte")), "Série terminée !");
    Tap("Fenêtres/Fenêtre/Panneau/Trop bien");
    Wait(0.3);
    EXPECT_EQ(Find("Fenêtres/Fenêtre"), nullptr);

    // What is left goes for energy.
    const int energy = Session().Player().Energy().Current();
    Node* recycle = nullptr;
    for (Node* child : Need(list).Children())
        if (child->Name().rfind("Tout recycler", 0) == 0) recycle = child;
    ASSERT_NE(recycle, nullptr);
    Tap(*recycle);
    Wait(0.4);
    Shoot("alchimie_recycler.png");
    Tap("Fenêtres/Fenêtre/Panneau/Recycler");
    Wait(0.2);
    Shoot("alchimie_recycle.png");
    EXPECT_GT(Session().Player().Energy().Current(), energy);
    EXPECT_NE(TextOf(Need(screen + "Message")).find("doublons recyclés"), std::string::npos);

    Tap(screen + "< Retour");
    Wait(0.4);
    EXPECT_FALSE(AlchemyScreen::IsOpen());
    EXPECT_TRUE(rules.Done());
    for (const LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

}  // namespace
}  // namespace ZimbryCards::App::Tour
