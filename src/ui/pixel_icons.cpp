/*
 * Turns small letter grids into sprites and puts them on screen as images. Place asks Get for the
 * sprite; Get returns the cached one or looks the name up in Drawings, colours the grid letter by
 * letter through ColorOf and stores the result. Because the outline colour is read from the
 * current palette while rendering, a cached sprite is valid for one palette only, so Clear has to
 * run after the palette has changed and before icons are placed again.
 */
#include "ui/pixel_icons.h"

#include "core/base/errors.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "ui/palettes.h"

namespace ZimbryCards::App {
namespace {

using Platform::SpritePtr;

// Built at the first call, so no other static object has to exist before it. The std::less<>
// comparator lets Get search with a string_view without building a std::string.
std::map<std::string, SpritePtr, std::less<>>& TheCache() {
    static std::map<std::string, SpritePtr, std::less<>> cache;
    return cache;
}

}  // namespace

// Each drawing needs 12 rows of exactly 12 letters: Get indexes them unchecked, so a short or
// missing row would be read past its end. The rows are views of string literals, which live as
// long as the program.
const std::map<std::string, PixelIcons::Drawing, std::less<>>& PixelIcons::Drawings() {
    static const std::map<std::string, Drawing, std::less<>> drawings{
        {std::string(Bolt),
         {"......ooo...", ".....oyyo...", "....oyyo....", "...oyyo.....", "..oyyyyyyo..", "..ooooyyo...",
          "....oyyo....", "...oyyo.....", "..oyyo......", "..oyo.......", "..oo........", "............"}},
        {std::string(Book),
         {"oooooooooooo", "owwwwoowwwwo", "owggwoowyywo", "owggwoowyywo", "owwwwoowwwwo", "owbbwoowwwwo",
          "owbbwoowrrwo", "owwwwoowrrwo", "owwwwoowwwwo", "oooooooooooo", "............", "............"}},
        {std::string(Tv),
         {"..o......o..", "...o....o...", "....o..o....", "oooooooooooo", "owwwwwwwwwwo", "owwwwowwwwwo",
          "owwwwoowwwwo", "owwwwooowwwo", "owwwwoowwwwo", "owwwwowwwwwo", "oooooooooooo", ".oo......oo."}},
        {std::string(Flask),
         {"...oooooo...", "....owwo....", "....owwo....", "....owwo....", "...owwwwo...", "..owwwwwwo..",
          ".owggggggwo.", ".oggwgggggo.", ".ogggggwggo.", ".oggggggggo.", "..oooooooo..", "............"}},
        {std::string(Gear),
         {".....oo.....", "..oo.oo.oo..", "..owoowwow..", "...owwwwo...", ".oowwoowwoo.", ".owwo..owwo.",
          ".owwo..owwo.", ".oowwoowwoo.", "...owwwwo...", "..owoowwow..", "..oo.oo.oo..", ".....oo....."}},
        {std::string(Swipe),
         {"............", "..o......o..", ".oo......oo.", "owooooooooow", ".oo......oo.", "..o......o..",
          "...owwwwo...", "...owppwo...", "...owppwo...", "...owwwwo...", "...oooooo...", "............"}},
        {std::string(Star),
         {".....oo.....", ".....oyo....", "....oyyo....", "ooooyyyyoooo", "oyyyyyyyyyyo", ".oyyyyyyyyo.",
          "..oyyyyyyo..", "..oyyooyyo..", ".oyyo..oyyo.", ".oyo....oyo.", ".oo......oo.", "............"}},
        {std::string(Flame),
         {"......o.....", ".....oro....", ".....orro...", "....orrro...", "...orrrrro..", "..orrryrrro.",
          "..orryyyrro.", ".orryyyyyrro", ".orryyyyyrro", ".orryyyyyrro", "..orryyyrro.", "...ooooooo.."}},
        {std::string(Pack),
         {"..oooooooo..", ".oppppppppo.", ".oyyyyyyyyo.", ".oppppppppo.", ".opppyypppo.", ".oppyyyyppo.",
          ".opppyypppo.", ".oppppppppo.", ".oyyyyyyyyo.", ".oppppppppo.", "..oooooooo..", "............"}},
    };
    return drawings;
}

// Only 'o' follows the theme; the other letters keep fixed colours. The '.' of the drawings has no
// case of its own and becomes transparent through the default.
Platform::Color PixelIcons::ColorOf(char c) {
    switch (c) {
        case 'b': return HexColor(0x3E7FE0);
        case 'g': return HexColor(0x7FD38A);
        case 'o': return Palettes::Current().Outline;
        case 'p': return HexColor(0x9A6BF0);
        case 'r': return HexColor(0xF29A26);
        case 'w': return HexColor(0xFFFFFF);
        case 'y': return HexColor(0xFFD54A);
        default: return Platform::Color::Clear();
    }
}

SpritePtr PixelIcons::Get(std::string_view name) {
    auto& cache = TheCache();
    // An entry holding a null sprite counts as missing: it is rendered again and overwritten
    // below.
    if (auto found = cache.find(name); found != cache.end() && found->second) return found->second;
    const auto& drawings = Drawings();
    const auto drawing = drawings.find(name);
    // Raised before anything is rendered or stored, so an unknown name leaves the cache as it was.
    if (drawing == drawings.end()) throw Core::KeyNotFoundError("Icône inconnue : " + std::string(name));

    const Drawing& rows = drawing->second;
    constexpr int n = DrawingSize;
    auto texture = Platform::Texture::Create(n, n, Platform::WrapMode::Clamp);
    // Row 0 is the top of the image; texture rows count from the bottom.
    for (int i = 0; i < n; ++i)
        for (int x = 0; x < n; ++x) texture->SetPixel(x, n - 1 - i, ColorOf(rows[i][x]));
    // Called once, after all 144 pixels are written: row 0 went to y = 11 and row 11 to y = 0.
    texture->Apply();
    SpritePtr sprite = Platform::Sprite::Create(std::move(texture), 100.0f);
    cache[std::string(name)] = sprite;
    return sprite;
}

Platform::Image& PixelIcons::Place(Platform::Node& parent, std::string_view name, Platform::Vec2 anchor,
                                   Platform::Vec2 position, float size) {
    // Fetched before the node is created, so an unknown name throws without leaving an empty node
    // under parent.
    SpritePtr sprite = Get(name);
    Platform::Node& node = parent.GetScene().CreateNode("Icône " + std::string(name), &parent);
    Platform::RectTransform& rect = node.Transform();
    // Both anchors are the same point, so the size delta below is the icon's real side and not an
    // addition to a stretched width.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({size, size});
    auto& image = node.Add<Platform::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(Platform::Color::White());
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    return image;
}

void PixelIcons::Clear() { TheCache().clear(); }

size_t PixelIcons::CachedCount() { return TheCache().size(); }

}  // namespace ZimbryCards::App
