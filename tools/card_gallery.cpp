// Writes one PNG with the card widget in every look: a face per finish and for the combinations
// Shiny+Foil+GoldFoil, glitched golden and the ultimate card, the back with and without a variant
// hint, the empty slot and the locked card with and without a silhouette, all at 300 x 420 and at
// 160 x 224; then a strip of frames of a flip (back to face, with its big moment) and a strip of
// frames of a glitch jolt. Effects are caught mid-way (0.9 s in), with a fixed random seed.
//   card_gallery [out.png] [--dark]
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "cards/variant_fx.h"
#include "formats/sample_catalog.h"
#include "platform/gfx/png.h"
#include "platform/host/headless_host.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/system/random.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/scene_renderer.h"
#include "platform/ui/text.h"
#include "ui/palettes.h"
#include "ui/ui.h"

using namespace ZimbryCards;
using App::CardView;
using App::Ui;
using Core::Rarity;
using Core::Variant;
using Platform::Node;
using Platform::Vec2;

namespace {

constexpr int Width = 2900;
constexpr int Margin = 40;
constexpr int Caption = 44;
constexpr float Settle = 0.9f;  // seconds of effects before the main picture
constexpr double Frame = 1.0 / 60;

// One card of the gallery: what it shows and its caption.
struct Look {
    std::string caption;
    std::function<void(CardView&)> show;
};

// A cell of the strips: a card's box on screen, in output pixels from the top-left corner.
struct Cell {
    int x, y, w, h;
};

class Gallery {
public:
    explicit Gallery(int height)
        : _host(Width, height), _renderer(Platform::SceneRenderer::Headless(Width, height)) {
        _host.SetRenderer(_renderer.get());
        _renderer->SetClearColor(Ui::Background());
        _canvas = &_host.GetScene().CreateNode("Interface");
        auto& scaler = _canvas->Add<Platform::CanvasScaler>();
        scaler.SetReferenceResolution({static_cast<float>(Width), static_cast<float>(height)});
        Ui::Img(Ui::Stretch(Ui::Node("Fond", *_canvas)), nullptr, Ui::Background());
    }

    bool Ok() const { return _renderer != nullptr; }
    Platform::HeadlessHost& Host() { return _host; }
    Platform::SceneRenderer& Renderer() { return *_renderer; }

    // A text line with its top-left corner at (x, y).
    void Text(const std::string& text, int x, int y, int w, int size, bool bold = false) {
        Node& node = Ui::At(Ui::Node("Légende", *_canvas), {0, 1},
                            {x + w / 2.0f, -(y + Caption / 2.0f)}, {static_cast<float>(w), Caption});
        Ui::Label(node, text, size, bold ? Ui::Ink() : Ui::InkDim(), Platform::TextAnchor::MiddleCenter,
                  bold ? Platform::FontStyle::Bold : Platform::FontStyle::Normal);
    }

    // A card with its top-left corner at (x, y) of a cell w wide; the caption goes under it.
    CardView& Place(const Look& look, int x, int y, Vec2 size, int cellWidth) {
        CardView& card = CardView::Create(*_canvas, size);
        const float cx = x + cellWidth / 2.0f;
        Ui::At(card.GetNode(), {0, 1}, {cx, -(y + size.y / 2)}, size);
        look.show(card);
        if (!look.caption.empty())
            Text(look.caption, x, y + static_cast<int>(size.y) + 10, cellWidth, size.x > 200 ? 24 : 19);
        return card;
    }

    // A row of looks at one size; returns the height it took.
    int Row(const std::vector<Look>& looks, int y, Vec2 size, int cellWidth) {
        for (size_t i = 0; i < looks.size(); ++i)
            Place(looks[i], Margin + static_cast<int>(i) * cellWidth, y, size, cellWidth);
        return static_cast<int>(size.y) + Caption + 30;
    }

    void Step(double dt = Frame) { _host.Step(dt); }

    Platform::Image32 Pixels() const { return _renderer->ReadPixels(); }

private:
    Platform::HeadlessHost _host;
    std::unique_ptr<Platform::SceneRenderer> _renderer;
    Node* _canvas = nullptr;
};

// "0,05 s".
std::string Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", t);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

void Copy(const Platform::Image32& from, const Cell& cell, Platform::Image32& to, int x, int y) {
    for (int row = 0; row < cell.h; ++row)
        for (int col = 0; col < cell.w; ++col) {
            const int sx = cell.x + col, sy = cell.y + row, dx = x + col, dy = y + row;
            if (sx < 0 || sy < 0 || sx >= from.width || sy >= from.height) continue;
            if (dx < 0 || dy < 0 || dx >= to.width || dy >= to.height) continue;
            const uint8_t* s = from.At(sx, sy);
            uint8_t* d = &to.rgba[(static_cast<size_t>(dy) * to.width + dx) * 4];
            for (int k = 0; k < 4; ++k) d[k] = s[k];
        }
}

// The n-th card of a rarity (wrapping).
const Core::CardDefinition& CardOf(const Core::CardCatalog& catalog, Rarity rarity, size_t n) {
    const auto& cards = catalog.ByRarity(rarity);
    return *cards[n % cards.size()];
}

std::vector<Look> Looks(const Core::CardCatalog& catalog) {
    const auto face = [&catalog](const char* caption, Rarity rarity, size_t n, Variant v) {
        const Core::CardDefinition* card = &CardOf(catalog, rarity, n);
        return Look{caption, [card, v](CardView& c) { c.ShowFace(*card, v, ""); }};
    };
    const Core::CardDefinition* locked = &CardOf(catalog, Rarity::Rare, 3);
    return {
        face("Normale", Rarity::Common, 0, Variant::Normal),
        face("Shiny", Rarity::Rare, 0, Variant::Shiny),
        face("Brillante", Rarity::Uncommon, 0, Variant::Foil),
        face("Holo", Rarity::Rare, 1, Variant::Holo),
        face("Irisée", Rarity::Epic, 0, Variant::Iridescent),
        face("Dorée", Rarity::Common, 1, Variant::Golden),
        face("Dorée brillante", Rarity::Uncommon, 1, Variant::GoldFoil),
        face("Dorée holo", Rarity::Epic, 1, Variant::HoloGold),
        face("Dorée irisée", Rarity::Legendary, 0, Variant::IridescentGold),
        face("Glitchée", Rarity::Rare, 2, Variant::Glitched),
        face("Shiny + brillante + dorée brillante", Rarity::Rare, 4, Variant::Shiny | Variant::Foil | Variant::GoldFoil),
        face("Glitchée dorée", Rarity::Epic, 2, Variant::Glitched | Variant::Golden),
        face("Ultime", Rarity::Legendary, 1, Variant::Shiny | Variant::Glitched | Variant::IridescentGold),
        {"Dos avec indice", [](CardView& c) { c.ShowBack(Rarity::Epic, true); }},
        {"Dos", [](CardView& c) { c.ShowBack(Rarity::Common, false); }},
        {"Vide", [](CardView& c) { c.ShowEmpty("+"); }},
        {"Verrouillée", [locked](CardView& c) { c.ShowLocked("???", "Rare", locked); }},
        {"Verrouillée sans carte", [](CardView& c) { c.ShowLocked("Emplacement", "à trouver", nullptr); }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "cards.png";
    bool dark = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dark") dark = true;
        else out = arg;
    }
    // Nothing of the player's is read or written.
    Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
    App::Palettes::Preview(dark ? App::Palettes::Dark() : App::Palettes::Light());
    Platform::Random::Seed(16);
    const Core::CardCatalog catalog = Core::SampleCatalog::Create(1);

    const Vec2 big{300, 420}, small{160, 224}, stripCard{300, 420};
    const int bigCell = 350, smallCell = 190, stripCell = 400, stripHeight = 520;
    const size_t perRow = 8, perSmallRow = 14;
    const std::vector<Look> looks = Looks(catalog);
    const size_t count = looks.size();
    const int bigRows = static_cast<int>((count + perRow - 1) / perRow);
    const int smallRows = static_cast<int>((count + perSmallRow - 1) / perSmallRow);
    const int height = bigRows * (420 + Caption + 30) + smallRows * (224 + Caption + 30) +
                       2 * (stripHeight + Caption + 30) + 4 * Caption + 2 * Margin;
    Gallery g(height);
    if (!g.Ok()) {
        std::fprintf(stderr, "card_gallery: no software renderer\n");
        return 1;
    }

    int y = Margin;
    g.Text("300 x 420", Margin, y, 400, 30, true);
    y += Caption;
    for (size_t first = 0; first < looks.size(); first += perRow) {
        const std::vector<Look> row(looks.begin() + first, looks.begin() + std::min(looks.size(), first + perRow));
        y += g.Row(row, y, big, bigCell);
    }
    g.Text("160 x 224", Margin, y, 400, 30, true);
    y += Caption;
    for (size_t first = 0; first < looks.size(); first += perSmallRow) {
        const size_t last = std::min(looks.size(), first + perSmallRow);
        y += g.Row(std::vector<Look>(looks.begin() + first, looks.begin() + last), y, small, smallCell);
    }

    // The strips: one card each, caught at several moments and pasted side by side.
    const int stripCount = 7;
    const int padY = (stripHeight - static_cast<int>(stripCard.y)) / 2;
    g.Text("Retournement (grand moment)", Margin, y, 800, 30, true);
    y += Caption;
    const int flipY = y;
    const Core::CardDefinition& flipped = CardOf(catalog, Rarity::Legendary, 2);
    CardView& flipper = g.Place({"", [](CardView& c) { c.ShowBack(Rarity::Legendary, true); }}, Margin,
                                flipY + padY, stripCard, stripCell);
    y += stripHeight + Caption + 30;
    g.Text("Saccade glitchée", Margin, y, 800, 30, true);
    y += Caption;
    const int glitchY = y;
    const Core::CardDefinition& glitched = CardOf(catalog, Rarity::Epic, 3);
    CardView& glitcher = g.Place({"", [&glitched](CardView& c) { c.ShowFace(glitched, Variant::Glitched, ""); }},
                                 Margin, glitchY + padY, stripCard, stripCell);

    // Everything settles; the glitch card stays quiet until its strip starts.
    glitcher.Fx().SetEnabled(false);
    for (double t = 0; t < Settle; t += Frame) g.Step();
    Platform::Image32 picture = g.Pixels();

    const Cell flipCell{Margin, flipY, stripCell, stripHeight};
    const double flipTimes[stripCount] = {0, 0.05, 0.1, 0.14, 0.2, 0.33, 0.7};
    std::vector<std::string> flipCaptions, glitchCaptions;
    CardView* flipperPtr = &flipper;
    flipper.StartRoutine(flipper.Flip(
        [flipperPtr, &flipped] { flipperPtr->ShowFace(flipped, Variant::Shiny | Variant::Holo, ""); }, true));
    double t = 0;
    g.Step(0);  // draws the first step of the flip, taken at once
    for (int i = 0; i < stripCount; ++i) {
        for (; t + 1e-9 < flipTimes[i]; t += Frame) g.Step();
        Copy(g.Pixels(), flipCell, picture, Margin + i * stripCell, flipY);
        flipCaptions.push_back(Seconds(t));
    }

    // The glitch: the first jolt starts on the first frame; catch each change of state and the
    // frame after next while it lasts.
    const Cell glitchCell{Margin, glitchY, stripCell, stripHeight};
    glitcher.Fx().SetEnabled(true);
    const Node* ghost = glitcher.GetNode().Find("Cadre/Fond/Glitch magenta");
    bool wasJolting = false;
    int sinceChange = 0;
    t = 0;
    for (int frame = 0; frame < 600 && static_cast<int>(glitchCaptions.size()) < stripCount; ++frame) {
        g.Step();
        t += Frame;
        const bool jolting = ghost && ghost->ActiveSelf();
        sinceChange = jolting != wasJolting || frame == 0 ? 0 : sinceChange + 1;
        wasJolting = jolting;
        if (sinceChange != 0 && sinceChange != 2) continue;
        Copy(g.Pixels(), glitchCell, picture, Margin + static_cast<int>(glitchCaptions.size()) * stripCell, glitchY);
        glitchCaptions.push_back(Seconds(t) + (jolting ? " saccade" : " calme"));
    }

    // The strips' captions, drawn once and pasted under their cells.
    const int captionTop[2] = {flipY + stripHeight, glitchY + stripHeight};
    for (int i = 0; i < stripCount; ++i) {
        g.Text(flipCaptions[i], Margin + i * stripCell, captionTop[0], stripCell, 24);
        if (i < static_cast<int>(glitchCaptions.size()))
            g.Text(glitchCaptions[i], Margin + i * stripCell, captionTop[1], stripCell, 24);
    }
    g.Step(0);
    const Platform::Image32 captions = g.Pixels();
    for (int top : captionTop) Copy(captions, {0, top, Width, Caption}, picture, 0, top);

    std::string error;
    if (!Platform::WritePng(out, picture, &error)) {
        std::fprintf(stderr, "card_gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", out.c_str(), picture.width, picture.height);
    return 0;
}
