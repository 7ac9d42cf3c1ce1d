// The registry, headless at 1080 x 1920, over a session whose catalog is the sample catalog
// (100 cards) or the sample catalog at scale 100 (10,000 cards), a third of the cards owned, some
// in several looks. Opening: the screen built and its first frame. Scrolling: one frame while the
// list moves a wheel notch (60 units) a frame from one end of the list to the other and back. A frame here is the
// host's whole frame (events, updates, routines, layout) and the draw list, without the software
// rasterising. Also the list rebuilt by a filter choice.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "formats/sample_catalog.h"
#include "platform/host/headless_host.h"
#include "platform/input/button.h"
#include "platform/input/event_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/resources.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/scene_renderer.h"
#include "screens/collection/collection_screen.h"
#include "ui/palettes.h"
#include "ui/ui.h"

using namespace ZimbryCards;
using App::CollectionScreen;
using App::Ui;
using Core::Variant;
namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return out + "\"";
}

// The sample catalog at that scale as one lot.
std::string SampleLot(int scale) {
    static const char* rarities[] = {"commune", "peu commune", "rare", "épique", "légendaire"};
    const Core::CardCatalog catalog = Core::SampleCatalog::Create(scale);
    std::string text = "{\"cartes\": [";
    for (const Core::CardDefinition& c : catalog.All()) {
        if (&c != &catalog.All().front()) text += ",\n";
        text += "{\"id\": " + Quoted(c.Id()) + ", \"nom\": " + Quoted(c.Name()) + ", \"famille\": " +
                Quoted(c.Family()) + ", \"rarete\": \"" + rarities[static_cast<int>(c.Rarity())] + "\"}";
    }
    text += "], \"series\": [";
    for (const Core::SeriesDefinition& s : catalog.Series()) {
        if (&s != &catalog.Series().front()) text += ",\n";
        text += "{\"id\": " + Quoted(s.Id()) + ", \"nom\": " + Quoted(s.Name()) + ", \"cartes\": [";
        for (const std::string& id : s.CardIds()) text += (id == s.CardIds().front() ? "" : ", ") + Quoted(id);
        text += "], \"paquetsBonus\": " + std::to_string(s.RewardPacks()) + "}";
    }
    return text + "]}";
}

struct Registry {
    fs::path root;
    Platform::HeadlessHost host{1080, 1920};
    std::unique_ptr<Platform::SceneRenderer> renderer = Platform::SceneRenderer::Headless(1080, 1920);
    std::unique_ptr<App::GameSession> session;
    Platform::Node* column = nullptr;
    Platform::Node* overlay = nullptr;

    explicit Registry(int scale) {
        root = fs::temp_directory_path() / ("zc_bench_collection_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "res" / "Cartes");
        // The game's fonts, and the catalog as a lot.
        fs::copy(fs::path(Platform::Resources::Root()) / "Polices", root / "res" / "Polices");
        if (scale > 1) std::ofstream(root / "res" / "Cartes" / "echantillon.json") << SampleLot(scale);
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        Platform::DataFolder::SetRoot((root / "data").string());
        Platform::Resources::SetRoot((root / "res").string());
        App::Palettes::Preview(App::Palettes::Light());
        App::CollectionScreen::ResetStatics();
        session = App::GameSession::Load(false);
        Own();

        Platform::Scene& scene = host.GetScene();
        scene.CreateNode("EventSystem").Add<Platform::EventSystem>();
        Platform::Node& canvas = scene.CreateNode("Interface");
        canvas.Add<Platform::CanvasScaler>();
        column = &Ui::Stretch(Ui::Node("Colonne portrait", canvas));
        overlay = &Ui::Stretch(Ui::Node("Fenêtres", canvas));
    }
    ~Registry() {
        host.GetScene().Clear();
        session.reset();
        Platform::Resources::Reset();
        Platform::DataFolder::Reset();
        Platform::Preferences::Reset();
        fs::remove_all(root);
    }

    // A third of the cards, one in ten of those with a finish and a shiny copy.
    void Own() {
        Core::Collection& c = session->Player().Collection();
        const auto& all = session->Game().Catalog().All();
        for (size_t i = 0; i < all.size(); i += 3) {
            c.Add(all[i].Id(), Variant::Normal, 1 + static_cast<int>(i % 3));
            if (i % 10 == 0) c.Add(all[i].Id(), Variant::Foil | Variant::Shiny, 1);
        }
        session->Player().Showcase().insert_or_assign(0, Core::CardLook(all[0].Id(), Variant::Normal, 0));
    }

    void Frame() {
        host.Step(1.0 / 60);
        renderer->BuildDrawList(host.GetScene(), host.Screen());
    }
};

int Scale(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_RegistryOpenToFirstFrame(benchmark::State& state) {
    Registry r(Scale(state));
    // Fonts, sprites and glyphs of a first opening outside the timing.
    CollectionScreen::Open(*r.column, *r.overlay, *r.session).GetNode().Destroy();
    r.Frame();
    for (auto _ : state) {
        CollectionScreen& screen = CollectionScreen::Open(*r.column, *r.overlay, *r.session);
        r.Frame();
        state.PauseTiming();
        screen.GetNode().Destroy();
        r.Frame();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(r.session->Game().Catalog().All().size());
}
BENCHMARK(BM_RegistryOpenToFirstFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RegistryScrollingFrame(benchmark::State& state) {
    Registry r(Scale(state));
    CollectionScreen& screen = CollectionScreen::Open(*r.column, *r.overlay, *r.session);
    for (int i = 0; i < 30; ++i) r.Frame();
    Platform::Node& list = *screen.List();
    const float view = list.Parent()->Transform().Size().y;
    float notch = -1;
    float travelled = 0;
    for (auto _ : state) {
        // Down to the end of the list, then back up to its top, and again.
        const float y = list.Transform().AnchoredPosition().y;
        if (notch < 0 && y >= list.Transform().Size().y - view) notch = 1;
        if (notch > 0 && y <= 0) notch = -1;
        r.host.Wheel({540, 960}, {0, notch});
        r.Frame();
        travelled += std::abs(list.Transform().AnchoredPosition().y - y);
    }
    state.counters["units a frame"] = travelled / static_cast<float>(state.iterations());
    state.counters["nodes"] = static_cast<double>(r.host.GetScene().LiveNodeCount());
}
BENCHMARK(BM_RegistryScrollingFrame)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// A filter choice and the list's first frame after it: shiny looks only, then all cards again.
void BM_RegistryColourFilterChoice(benchmark::State& state) {
    Registry r(Scale(state));
    CollectionScreen& screen = CollectionScreen::Open(*r.column, *r.overlay, *r.session);
    for (int i = 0; i < 30; ++i) r.Frame();
    bool shiny = false;
    for (auto _ : state) {
        shiny = !shiny;
        screen.ChooseFilter(App::RegistryFilterKind::Color);
        r.overlay->Find(shiny ? "Fenêtre/Panneau/Shiny" : "Fenêtre/Panneau/Toutes")->Get<Platform::Button>()->Press();
        r.Frame();
    }
}
BENCHMARK(BM_RegistryColourFilterChoice)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
