#pragma once
// The pixel-art creature of every card, drawn on demand from its id and cached for the whole run.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cards/creature_design.h"
#include "core/catalog.h"
#include "platform/gfx/sprite.h"

namespace ZimbryCards::App {

class PlaceholderSprites {
public:
    static constexpr int Size = CreatureGrid::Size;
    static constexpr int Center = 24;
    static constexpr int Rest = 0, Breath = 1, Blink = 2;
    static constexpr float PixelsPerUnit = 32.0f;

    // The rest frame.
    static Platform::SpritePtr For(const Core::CardDefinition& card, bool shiny, bool silhouette);
    // Rest, breath and blink, not silhouetted.
    static std::array<Platform::SpritePtr, 3> Frames(const Core::CardDefinition& card, bool shiny);
    // The cached sprite of this combination, generated on first request.
    static Platform::SpritePtr Frame(const Core::CardDefinition& card, bool shiny, bool silhouette, int frame);
    // FNV-1a over the UTF-16 code units of the (UTF-8) text.
    static uint32_t Hash(std::string_view text) { return CreatureHash(text); }
    // A new sprite, not cached.
    static Platform::SpritePtr Generate(const Core::CardDefinition& card, bool shiny, bool silhouette, int frame);
    // The same from the id and rarity alone (any id, the empty one included).
    static Platform::SpritePtr Generate(std::string_view id, Core::Rarity rarity, bool shiny, bool silhouette,
                                        int frame);
    // "id|True|False|0".
    static std::string CacheKey(std::string_view id, bool shiny, bool silhouette, int frame);
    // Every sprite generated through Frame so far; never cleared.
    static const std::unordered_map<std::string, Platform::SpritePtr>& Cache();
};

}  // namespace ZimbryCards::App
