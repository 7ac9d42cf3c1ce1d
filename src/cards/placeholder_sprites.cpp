/*
 * Looks up a creature sprite by a text key and draws it on a miss: the id and frame give a design,
 * the design and rarity give an image, and the image's pixels become a texture cropped to a
 * sprite. For and Frames go through Frame and so share one cache. Generate bypasses it and builds
 * a new sprite on each call.
 */
#include "cards/placeholder_sprites.h"

#include <cstring>

#include "cards/creature_image.h"

// Generate copies Size * 4 bytes per row, which covers exactly Size pixels only at this size.
static_assert(sizeof(ZimbryCards::Platform::Color32) == 4, "pixels are copied row by row");

namespace ZimbryCards::App {
namespace {

std::unordered_map<std::string, Platform::SpritePtr>& MutableCache() {
    static std::unordered_map<std::string, Platform::SpritePtr> cache;
    return cache;
}

}  // namespace

Platform::SpritePtr PlaceholderSprites::For(const Core::CardDefinition& card, bool shiny, bool silhouette) {
    return Frame(card, shiny, silhouette, Rest);
}

std::array<Platform::SpritePtr, 3> PlaceholderSprites::Frames(const Core::CardDefinition& card, bool shiny) {
    return {Frame(card, shiny, false, Rest), Frame(card, shiny, false, Breath), Frame(card, shiny, false, Blink)};
}

Platform::SpritePtr PlaceholderSprites::Frame(const Core::CardDefinition& card, bool shiny, bool silhouette,
                                              int frame) {
    auto& cache = MutableCache();
    std::string key = CacheKey(card.Id(), shiny, silhouette, frame);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    Platform::SpritePtr sprite = Generate(card, shiny, silhouette, frame);
    cache.emplace(std::move(key), sprite);
    return sprite;
}

Platform::SpritePtr PlaceholderSprites::Generate(const Core::CardDefinition& card, bool shiny, bool silhouette,
                                                 int frame) {
    return Generate(card.Id(), card.Rarity(), shiny, silhouette, frame);
}

Platform::SpritePtr PlaceholderSprites::Generate(std::string_view id, Core::Rarity rarity, bool shiny,
                                                 bool silhouette, int frame) {
    const auto which = static_cast<CreatureFrame>(frame);
    const CreatureDesign design = DesignCreature(id, shiny, which);
    // Painting is told only about the breath; a blink reaches it through the design alone.
    const CreatureImage image = PaintCreature(design, rarity, silhouette, which == CreatureFrame::Breath);

    auto texture = Platform::Texture::Create(Size, Size, Platform::WrapMode::Clamp);
    // Texture rows count up from the bottom: grid row y is texture row 47 - y.
    auto& pixels = texture->MutablePixels();
    constexpr size_t rowBytes = Size * 4;
    for (int y = 0; y < Size; ++y)
        std::memcpy(&pixels[(Size - 1 - y) * rowBytes], &image.pixels[y * Size], rowBytes);
    texture->Apply();

    const CropBox& c = image.crop;
    // After the flip the crop's lowest grid row becomes the rect's origin: a bottom of 45 starts
    // at texture row 2.
    const Platform::Rect rect{static_cast<float>(c.left), static_cast<float>(Size - 1 - c.bottom),
                              static_cast<float>(c.Width()), static_cast<float>(c.Height())};
    return Platform::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, PixelsPerUnit);
}

std::string PlaceholderSprites::CacheKey(std::string_view id, bool shiny, bool silhouette, int frame) {
    std::string key(id);
    // The three fields after the id never contain a bar, so an id that has one still cannot
    // produce another combination's key.
    key += shiny ? "|True|" : "|False|";
    key += silhouette ? "True|" : "False|";
    key += std::to_string(frame);
    return key;
}

const std::unordered_map<std::string, Platform::SpritePtr>& PlaceholderSprites::Cache() {
    return MutableCache();
}

}  // namespace ZimbryCards::App
