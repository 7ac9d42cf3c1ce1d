// Frame cost of a long list, headless at 1080 x 1920: a scroll view holding 2,000 card-sized
// tiles of 25 nodes each (50,000 nodes) in a three-column grid. A frame is the host's whole frame
// (events, updates, routines, layout and the draw list) without rasterising the list.
#include <benchmark/benchmark.h>

#include <string>

#include "../tools/demo_scene.h"
#include "platform/host/frame_renderer.h"
#include "platform/input/event_system.h"
#include "platform/ui/draw_walk.h"

using namespace ZimbryCards::Platform;

namespace {

// Builds the draw list the renderer would get, and stops there.
class DrawListOnly : public IFrameRenderer {
public:
    // The cull rectangle covers the whole screen from 0,0 and is set again from the screen passed
    // in before each walk, so the list is built against the current size.
    bool Build(Scene& scene, const ScreenInfo& screen) override {
        list.SetCullRect({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
        walk.Build(scene, list, screen.height);
        return true;
    }
    // Left empty so that a host step's time holds no rasterising or presenting.
    void Render() override {}
    void Present() override {}
    // Public because the figures of the last frame built are read from both after the timed loop.
    DrawWalk walk;
    DrawList list;
};

// A card tile: frame, art, texts, stars, badges (25 nodes).
void Tile(Scene& scene, Node& grid, int index, const Demo::Sprites& s, const FontPtr& font) {
    using Demo::Hex;
    using Demo::Img;
    using Demo::Place;
    const Color ink = Hex(0x2B2440);
    // Twenty nodes are placed by this function itself, and its five labels bring the tile to 25.
    // Adding or removing a piece changes the total that the benchmark's node count rests on.
    Node& tile = scene.CreateNode("Carte " + std::to_string(index + 1), &grid);
    Img(tile, s.box, ink, ImageType::Sliced);
    Node& fill = Demo::Stretch(scene, tile, "Remplissage", 8);
    Img(fill, s.box, Hex(0xFFF6E8), ImageType::Sliced);
    Node& art = Place(scene, fill, "Illustration", {0.5f, 1}, {0, -130}, {250, 220});
    Img(art, nullptr, Hex(0xB9A8F0));
    Img(Place(scene, art, "Motif", {0.5f, 0.5f}, {0, 0}, {250, 220}), s.pattern, Hex(0xE9B98F), ImageType::Tiled);
    Img(Place(scene, art, "Créature", {0.5f, 0.5f}, {0, 0}, {180, 150}), s.creature, Color::White())
        .SetPreserveAspect(true);
    Demo::Label(scene, Place(scene, fill, "Nom", {0.5f, 0}, {0, 130}, {260, 44}), "Zimbry n° " + std::to_string(index + 1),
                30, ink, font);
    Demo::Label(scene, Place(scene, fill, "Série", {0.5f, 0}, {0, 92}, {260, 32}), "Série des forêts", 22, ink, font);
    Node& rarity = Place(scene, fill, "Rareté", {0, 0}, {70, 40}, {110, 40});
    Img(rarity, s.box, Hex(0xF2705E), ImageType::Sliced);
    Demo::Label(scene, rarity, "Rare", 22, Color::White(), font);
    Node& stars = Place(scene, fill, "Étoiles", {1, 0}, {-70, 40}, {120, 24});
    // Offsets run from the left edge of the 120-wide row: 12, 36, 60, 84 and 108, so 20-wide stars
    // stand 24 apart with a gap of 4.
    for (int i = 0; i < 5; ++i) Img(Place(scene, stars, "Étoile", {0, 0.5f}, {12.0f + 24 * i, 0}, {20, 20}), nullptr, Hex(0xFFC940));
    Node& count = Place(scene, tile, "Compteur", {1, 1}, {-30, -30}, {48, 48});
    Img(count, s.box, ink, ImageType::Sliced);
    // Counts cycle from 1 to 7: index 6 gives 7 and index 7 gives 1 again.
    Demo::Label(scene, count, "×" + std::to_string(index % 7 + 1), 22, Color::White(), font);
    Node& fresh = Place(scene, tile, "Nouveau", {0, 1}, {40, -40}, {90, 34});
    fresh.SetLocalRotation(20);
    Img(fresh, nullptr, Hex(0x5EC26A));
    Demo::Label(scene, fresh, "Nouveau", 18, Color::White(), font);
    Node& glint = Demo::Stretch(scene, tile, "Reflet", 12);
    Img(glint, nullptr, {1, 1, 1, 0.08f});
    Node& foot = Place(scene, fill, "Pied", {0.5f, 0}, {0, 12}, {200, 16});
    for (int i = 0; i < 2; ++i) Img(Place(scene, foot, "Point", {0, 0.5f}, {70.0f + 60 * i, 0}, {12, 12}), nullptr, ink);
}

struct LongList {
    HeadlessHost host{1080, 1920};
    DrawListOnly renderer;
    Demo::Sprites sprites = Demo::MakeSprites();
    Node* content = nullptr;

    LongList() {
        // Set before the warm-up steps, so those already build the draw list as the timed ones do.
        host.SetRenderer(&renderer);
        Scene& scene = host.GetScene();
        scene.CreateNode("EventSystem").Add<EventSystem>();
        Node& canvas = scene.CreateNode("Interface");
        canvas.Add<CanvasScaler>();
        Node& root = Demo::Stretch(scene, canvas, "Registre", 0);
        Node& view = Demo::Stretch(scene, root, "Vue", 0);
        view.Add<Image>().SetColor({0, 0, 0, 0});
        view.Add<Mask>();
        content = &Demo::ListContent(scene, view, false);
        auto& scroll = root.Add<ScrollView>();
        scroll.SetContent(*content);
        scroll.SetViewport(view);
        scroll.SetHorizontal(false);
        scroll.SetScrollSensitivity(60);
        Node& grid = scene.CreateNode("Grille", content);
        // Three 300-wide cells and two gaps of 30 take 960 of the 1000 units. The zero height is a
        // placeholder that the vertical fitter replaces: 2,000 tiles make 667 rows, about 300,000
        // units.
        grid.Transform().SetSizeDelta({1000, 0});
        auto& g = grid.Add<GridLayoutGroup>();
        g.SetCellSize({300, 420});
        g.SetSpacing({30, 30});
        g.SetColumnCount(3);
        g.SetChildAlignment(TextAnchor::UpperCenter);
        grid.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        const FontPtr font = Fonts::Load("Polices/Texte");
        for (int i = 0; i < 2000; ++i) Tile(scene, grid, i, sprites, font);
        // Fonts, atlases and the first layouts outside the timing.
        for (int i = 0; i < 3; ++i) host.Step(1.0 / 60);
    }

    // Call it after the timed loop: the graphics and triangles are those of the latest frame, not
    // an average. Three indices make one triangle.
    void Report(benchmark::State& state) {
        state.counters["nodes"] = static_cast<double>(host.GetScene().LiveNodeCount());
        state.counters["graphics drawn"] = renderer.walk.GraphicCount();
        state.counters["triangles"] = static_cast<double>(renderer.list.Indices().size() / 3);
    }
};

// Nothing in the scene is changed between steps, so this is the base cost to compare the scrolling
// run with. The list is built before the loop and stays out of the timing.
void BM_LongListStill(benchmark::State& state) {
    LongList l;
    for (auto _ : state) l.host.Step(1.0 / 60);
    l.Report(state);
}
BENCHMARK(BM_LongListStill)->Unit(benchmark::kMillisecond);

// One wheel notch (60 units) a frame, turning back every 300 frames.
void BM_LongListScrolling(benchmark::State& state) {
    LongList l;
    int frame = 0;
    for (auto _ : state) {
        // Integer division picks the direction: frames 0 to 299 give -1 (down the list), 300 to
        // 599 give 1 (back up). At 60 units a notch, a leg covers at most 18,000 units, so only
        // the upper part of the list is visited.
        const float notch = (frame++ / 300) % 2 == 0 ? -1.0f : 1.0f;
        // The wheel is sent before the step so that this frame handles it, at the middle of the
        // screen, where the list lies.
        l.host.Wheel({540, 960}, {0, notch});
        l.host.Step(1.0 / 60);
    }
    // The final position, not the distance travelled: a run that stops after a full down-and-up
    // cycle can read near 0.
    state.counters["scrolled"] = l.content->Transform().AnchoredPosition().y;
    l.Report(state);
}
BENCHMARK(BM_LongListScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
