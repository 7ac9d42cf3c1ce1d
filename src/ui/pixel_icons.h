#pragma once
// The nine 12 x 12 pixel-art icons, rendered on demand into sprites cached until the next palette
// switch (their outline pixels take the current palette's outline colour).
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/gfx/geometry.h"
#include "platform/gfx/sprite.h"

namespace ZimbryCards::Platform {
class Image;
class Node;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class PixelIcons {
public:
    static constexpr std::string_view Bolt = "bolt", Book = "book", Tv = "tv", Flask = "flask", Gear = "gear",
                                      Swipe = "swipe", Star = "star", Pack = "pack", Flame = "flame";
    static constexpr int DrawingSize = 12;
    using Drawing = std::array<std::string_view, DrawingSize>;

    // Every drawing by name, row 0 at the top; one letter per pixel.
    static const std::map<std::string, Drawing, std::less<>>& Drawings();
    // The cached sprite of the icon, rendered when missing; a name without a drawing raises KeyNotFoundError.
    static Platform::SpritePtr Get(std::string_view name);
    // Node "Icône <name>" under parent: a square of side size at anchor and position, the icon in white,
    // aspect kept, not a hit target.
    static Platform::Image& Place(Platform::Node& parent, std::string_view name, Platform::Vec2 anchor,
                                  Platform::Vec2 position, float size);
    // The colour of one letter of a drawing ('o' is the current palette's outline, unknown letters transparent).
    static Platform::Color ColorOf(char c);
    // Empties the cache; run on every palette switch.
    static void Clear();
    static void ResetStatics() { Clear(); }
    // Number of sprites in the cache.
    static size_t CachedCount();
};

}  // namespace ZimbryCards::App
