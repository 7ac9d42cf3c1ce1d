#pragma once
// The registry on a headless 1080 x 1920 screen: a canvas with a portrait column and an overlay
// layer, a real session over a temporary data folder whose catalog is the registry catalog
// (written as a lot), the registry player's looks, and taps as a player makes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "cards/card_view.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/system/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "screens/collection/collection_screen.h"
#include "screens/collection/lazy_grid.h"
#include "screens/collection/registry_catalog.h"
#include "support/faulty_disk.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

namespace fs = std::filesystem;

class CollectionFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 64;

    void SetUp() override {
        static std::atomic<int> counter{0};
        root = fs::temp_directory_path() /
               ("zc_collection_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(root / "data");
        fs::create_directories(root / "res" / "Cartes");
        std::ofstream(root / "res" / "Cartes" / "lot.json") << RegistryLot();
        ResetInterfaceStatics();
        CollectionScreen::ResetStatics();
        CollectionScreen::ShowcasePicker() = nullptr;
        CardView::ResetStatics();
        DataFolder::SetRoot((root / "data").string());
        Resources::SetRoot((root / "res").string());
        Time::SetFixedUtcNow(Core::UtcTime::FromCivil(2025, 6, 1, 12));

        canvas = &scene.CreateNode("Interface");
        canvas->Add<CanvasScaler>();
        scene.CreateNode("EventSystem").Add<EventSystem>();
        column = &Ui::Stretch(Ui::Node("Colonne portrait", *canvas));
        overlay = &Ui::Stretch(Ui::Node("Fenêtres", *canvas));
    }
    void TearDown() override {
        scene.Clear();
        session.reset();
        CollectionScreen::ResetStatics();
        CollectionScreen::ShowcasePicker() = nullptr;
        ResetInterfaceStatics();
        Palettes::SetSystemQuery(nullptr);
        Preferences::Reset();
        DataFolder::Reset();
        Resources::Reset();
        Time::Reset();
        fs::remove_all(root);
    }

    // The session over the registry catalog, with the registry player's looks.
    GameSession& Session() {
        if (!session) {
            session = GameSession::Load(false, disk);
            OwnRegistryLooks(session->Player());
        }
        return *session;
    }
    CollectionScreen& Open() {
        CollectionScreen& screen = CollectionScreen::Open(*column, *overlay, Session());
        Wait(0.5);
        return screen;
    }
    // The live screen on the column, or null.
    CollectionScreen* Screen() {
        Node* node = column->Find(CollectionScreen::NodeName);
        return node && !node->IsDestroyed() ? node->Get<CollectionScreen>() : nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) host.Step(Frame);
    }
    void Wait(double seconds) { Step(static_cast<int>(seconds * 64 + 0.5)); }

    static Rect WorldRect(const Node& node) {
        const Rect local = node.Transform().LocalRect();
        const Vec2 a = node.Transform().TransformPoint(local.Min());
        const Vec2 b = node.Transform().TransformPoint(local.Max());
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    // Past the tap cooldown and any entrance, a press and release on the node's centre.
    void Tap(const Node& node) {
        const NodeRef ref = node.Ref();
        Wait(0.4);
        if (!ref) throw std::runtime_error("tapped node destroyed");
        Press(WorldRect(*ref.Get()).Center());
    }
    void TapAt(Vec2 p) {
        Wait(0.4);
        Press(p);
    }
    void Press(Vec2 p) {
        host.PointerDown(p);
        host.PointerUp(p);
        Step();
    }
    Node& Need(Node* parent, const std::string& path) {
        Node* node = parent ? parent->Find(path) : nullptr;
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
    Node& InScreen(const std::string& path) { return Need(column, std::string(CollectionScreen::NodeName) + "/" + path); }
    Node& InSheet(const std::string& path) {
        return InScreen(std::string(CollectionScreen::SheetName) + "/Panneau/" + path);
    }
    // The popup on screen.
    Node* Popup() { return overlay->Find("Fenêtre/Panneau"); }
    std::string PopupTitle() { return TextOf(Need(overlay, "Fenêtre/Panneau/Texte")); }
    // The labels of the popup's buttons, in order.
    std::vector<std::string> PopupChoices() {
        std::vector<std::string> out;
        if (Node* panel = Popup())
            for (Node* child : panel->Children())
                if (child->Get<Platform::Button>() && child->Name() != "Fermer") out.push_back(child->Name());
        return out;
    }
    void Choose(const std::string& label) {
        Tap(Need(overlay, "Fenêtre/Panneau/" + label));
        Wait(0.2);
    }
    // Opens a filter's popup and taps one of its choices.
    void Filter(const char* button, const std::string& choice) {
        Tap(InScreen(std::string("Filtres/") + button));
        Choose(choice);
    }

    static std::string TextOf(const Node& node) {
        const Platform::Text* text = node.Get<Platform::Text>();
        return text ? text->GetText() : "";
    }
    // The title and the tag of a card widget.
    static std::string CardTitle(const Node& card) { return TextOf(*card.Find("Cadre/Fond/Titre")); }
    static std::string CardSubtitle(const Node& card) { return TextOf(*card.Find("Cadre/Fond/Sous-titre")); }
    static std::string CardTag(const Node& card) { return TextOf(*card.Find("Cadre/Fond/Étiquette")); }

    // The list's rows: a label's text, else the node's name.
    std::vector<std::string> ListRows(CollectionScreen& screen) {
        std::vector<std::string> out;
        for (Node* child : screen.List()->Children())
            out.push_back(child->Get<Platform::Text>() ? TextOf(*child) : "[" + child->Name() + "]");
        return out;
    }
    // The built cells of a family grid, in index order.
    std::vector<Node*> Cells(CollectionScreen& screen, const std::string& family) {
        std::vector<Node*> out;
        const LazyGrid* grid = Need(screen.List(), family).Get<LazyGrid>();
        for (int i = 0; i < grid->Count(); ++i)
            if (Node* cell = grid->Cell(i)) out.push_back(cell);
        return out;
    }
    // The tile of one card in its family grid.
    Node& Tile(CollectionScreen& screen, const std::string& family, int index) {
        Node* cell = Need(screen.List(), family).Get<LazyGrid>()->Cell(index);
        if (!cell) throw std::runtime_error("tile not built");
        return *cell;
    }
    std::string SaveText() const {
        std::ifstream in(GameSession::SavePath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root;
    ZimbryCards::Testing::FaultyDisk disk;
    std::unique_ptr<GameSession> session;
    HeadlessHost host{1080, 1920};
    Scene& scene = host.GetScene();
    Node* canvas = nullptr;
    Node* column = nullptr;
    Node* overlay = nullptr;
};

}  // namespace ZimbryCards::App::Testing
