#pragma once
// The real application booted headless on a 1080 x 1920 screen with a small catalog of its own,
// the French culture, a fixed clock, frames of 1/64 s, the rules' draws scripted and the save
// written through a disk the test can make fail. The home screen is an empty column; the alchemy
// screen is opened on it the way the home screen's button does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/zimbry_app.h"
#include "core/base/format.h"
#include "events/game_events.h"
#include "platform/input/button.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_screen.h"
#include "support/faulty_disk.h"
#include "support/scripted_random.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

namespace fs = std::filesystem;
using Core::Rarity;
using Core::Variant;
using ZimbryCards::Testing::FaultyDisk;
using ZimbryCards::Testing::ScriptedRandom;

// Two families; two series that the Rare card "r1" completes together once "c1" is owned.
inline const char* AlchemyLot = R"({"cartes": [
  {"id": "c1", "nom": "Crapaud", "famille": "Bestioles", "rarete": "commune"},
  {"id": "c2", "nom": "Limace", "famille": "Bestioles", "rarete": "commune"},
  {"id": "u1", "nom": "Belette", "famille": "Bestioles", "rarete": "peu commune"},
  {"id": "r1", "nom": "Hibou", "famille": "Bestioles", "rarete": "rare"},
  {"id": "e1", "nom": "Navet", "famille": "Légumes", "rarete": "épique"},
  {"id": "l1", "nom": "Citrouille", "famille": "Légumes", "rarete": "légendaire"}
], "series": [
  {"id": "s1", "nom": "Chouette affaire", "cartes": ["r1"], "paquetsBonus": 1},
  {"id": "s2", "nom": "Mare et bois", "cartes": ["c1", "r1"], "paquetsBonus": 2}
]})";

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AlchemyFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 64;

    void SetUp() override {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() / ("zc_alchemy_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(root / "data");
        fs::create_directories(root / "res" / "Cartes");
        // The build's fonts and shaders, with a catalog of the test's own.
        for (const auto& entry : fs::directory_iterator(ZC_RESOURCE_DIR))
            if (entry.is_directory() && entry.path().filename() != "Cartes")
                fs::create_directory_symlink(entry.path(), root / "res" / entry.path().filename());
        std::ofstream(root / "res" / "Cartes" / "lot.json") << AlchemyLot;
        DataFolder::SetRoot((root / "data").string());
        Resources::SetRoot((root / "res").string());
        ResetInterfaceStatics();
        Palettes::MarkWelcomed();
        AlchemyScreen::ResetStatics();
        Time::SetFixedUtcNow(Core::UtcTime::FromCivil(2025, 3, 1, 10));
        culture = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        GameEvents::CardCrafted.Subscribe([this](const Core::CardDefinition& c) { journal.push_back("fabriquée " + c.Id()); });
        GameEvents::CardRevealed.Subscribe([this](const Core::PulledCard& p) { journal.push_back("révélée " + p.Card().Id()); });
        GameEvents::GlitchRevealed.Subscribe(
            [this](const Core::CardDefinition& c, Variant) { journal.push_back("glitch " + c.Id()); });
        GameEvents::SeriesCompleted.Subscribe(
            [this](const Core::SeriesDefinition& s) { journal.push_back("série " + s.Id()); });
        GameEvents::EnergyGained.Subscribe([this](int n) { journal.push_back(Core::Format("énergie {0}", n)); });
        ZimbryApp::Connect().createHome = [](Node&, Node&, GameSession&) {};
        host = std::make_unique<HeadlessHost>(1080, 1920);
        ZimbryApp::Boot(*host, [this] { return GameSession::Load(false, disk, &random); });
        Step();
        // Saves and Changed from here on are the screen's.
        Session().SubscribeChanged([this] { journal.push_back("changée"); });
    }
    void TearDown() override {
        host.reset();
        AlchemyScreen::ResetStatics();
        ResetInterfaceStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        Resources::Reset();
        Time::Reset();
        Core::Culture::SetCurrent(culture);
        fs::remove_all(root);
        EXPECT_TRUE(random.Done()) << random.Left() << " scripted draws left";
    }

    GameSession& Session() { return ZimbryApp::Instance()->Session(); }
    Core::PlayerState& Player() { return Session().Player(); }
    void Give(const std::string& id, int copies, Variant variant = Variant::Normal) {
        Player().Collection().Add(id, variant, copies);
    }

    Node& Column() { return *host->GetScene().Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait"); }
    Node& Overlay() { return *host->GetScene().Find("Zimbry Cards/Interface/Fenêtres"); }
    // Opens the screen as the home screen does and lets it slide in.
    AlchemyScreen& Open() {
        AlchemyScreen& screen = AlchemyScreen::Open(Column(), Overlay(), Session());
        Wait(0.3);
        return screen;
    }
    Node* Screen() { return Find("Zimbry Cards/Interface/Zone sûre/Colonne portrait/Alchimie"); }
    Node* InScreen(const std::string& path) {
        Node* screen = Screen();
        return screen ? screen->Find(path) : nullptr;
    }
    Node& List() { return *InScreen("Défilement/Vue/Contenu"); }
    Node* Workshop() { return InScreen("Atelier"); }
    Node* Panel() { return InScreen("Atelier/Panneau"); }
    Node* View() { return Find("Zimbry Cards/Interface/Fenêtres/Chaudron"); }
    // The live node at that path (a destroyed one lingers until the frame ends).
    Node* Find(const std::string& path) {
        Node* node = host->GetScene().Find(path);
        return node && !node->IsDestroyed() ? node : nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host->Step(Frame);
    }
    void Wait(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }

    static std::string TextOf(const Node* node) {
        const Platform::Text* text = node ? node->Get<Platform::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
    // The label right under a node ("Texte").
    static std::string LabelOf(const Node* node) { return node ? TextOf(node->Find("Texte")) : ""; }
    static Color ColourOf(const Node* node) {
        const Platform::Graphic* g = node ? node->GetGraphic() : nullptr;
        return g ? g->GetColor() : Color::Clear();
    }
    // Every text of the list in order: lines, and the label of each row or button.
    std::vector<std::string> ListTexts() {
        std::vector<std::string> out;
        for (const Node* child : List().Children()) {
            if (child->IsDestroyed()) continue;
            if (const auto* text = child->Get<Platform::Text>()) out.push_back(text->GetText());
            else if (const Node* label = child->Find("Texte")) out.push_back(TextOf(label));
        }
        return out;
    }
    std::string Message() { return TextOf(InScreen("Message")); }
    std::string PopupTitle() { return TextOf(Find("Zimbry Cards/Interface/Fenêtres/Fenêtre/Panneau/Texte")); }

    // A real press and release on the node's centre, past the tap cooldown and after layout.
    void Tap(const Node& node) {
        Wait(0.4);
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min()), b = node.Transform().TransformPoint(local.Max());
        TapAt({(a.x + b.x) / 2, (a.y + b.y) / 2});
    }
    void TapAt(Vec2 p) {
        host->PointerDown(p);
        host->PointerUp(p);
        Step();
    }
    void TapPath(const std::string& pathInScreen) {
        Node* node = InScreen(pathInScreen);
        ASSERT_NE(node, nullptr) << pathInScreen;
        Tap(*node);
    }
    // A tile of a crafting grid, pressed as a tap would (it may lie below the visible part).
    void PressTile(const std::string& family, size_t index) {
        Node* grid = List().Find(family);
        ASSERT_NE(grid, nullptr) << family;
        Wait(0.4);
        grid->Child(index)->Get<Platform::Button>()->Press();
        Step();
    }
    void TapIngredient(Rarity rarity, const std::string& sign) { TapPath("Atelier/Panneau/" + Ui::RarityName(rarity) + "/" + sign); }
    std::string IngredientCount(Rarity rarity) {
        return TextOf(InScreen("Atelier/Panneau/" + Ui::RarityName(rarity) + "/Nombre"));
    }
    // The workshop's labels, in sibling order, at that font size.
    std::vector<std::string> PanelLabels(int fontSize) {
        std::vector<std::string> out;
        if (Node* panel = Panel())
            for (const Node* child : panel->Children())
                if (const auto* text = child->Get<Platform::Text>(); text && text->FontSize() == fontSize)
                    out.push_back(text->GetText());
        return out;
    }
    const Platform::Text* PanelLabel(int fontSize) {
        if (Node* panel = Panel())
            for (const Node* child : panel->Children())
                if (const auto* text = child->Get<Platform::Text>(); text && text->FontSize() == fontSize) return text;
        return nullptr;
    }
    std::string PointsText() {
        const Platform::Text* label = PanelLabel(40);
        return label ? label->GetText() : "";
    }
    Color CraftFill() { return ColourOf(InScreen("Atelier/Panneau/Fabriquer/Remplissage")); }

    fs::path root;
    Core::Culture culture;
    ScriptedRandom random;
    FaultyDisk disk;
    std::vector<std::string> journal;
    std::unique_ptr<HeadlessHost> host;
};

}  // namespace ZimbryCards::App::Testing
