#pragma once
// Collection achievements, computed on demand from the catalog and a player; never stored.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/variant.h"

namespace ZimbryCards::Core {

class ZimbryGame;
class PlayerState;

enum class BadgeKind : int32_t {
    Series = 0,
    Family = 1,
    VariantTier = 2,
    FirstOfRarity = 3,
    AllOfRarity = 4,
    FirstGlitched = 5,
    SheetPack = 6,
    UltimateCard = 7,
};

// The enumerator name, or the decimal digits of an undefined value.
std::string ToString(BadgeKind kind);

class Badge {
public:
    // Progress is capped at the goal.
    Badge(BadgeKind kind, std::string id, int32_t progress, int32_t goal, std::string subject = {},
          Core::Variant variant = Core::Variant::Normal, Core::Rarity rarity = Core::Rarity::Common);

    BadgeKind Kind() const { return _kind; }
    // Stable text key, such as "serie:cour-de-recre" or "variante:Shiny:10".
    const std::string& Id() const { return _id; }
    // The series or family name; empty for the other kinds.
    const std::string& Subject() const { return _subject; }
    Core::Variant Variant() const { return _variant; }
    Core::Rarity Rarity() const { return _rarity; }
    int32_t Progress() const { return _progress; }
    int32_t Goal() const { return _goal; }
    bool Earned() const { return _progress >= _goal; }
    // The hidden kinds: first glitched card, sheet pack, ultimate card.
    bool Secret() const;

private:
    BadgeKind _kind;
    std::string _id;
    std::string _subject;
    Core::Variant _variant;
    Core::Rarity _rarity;
    int32_t _progress;
    int32_t _goal;
};

namespace BadgeBook {

// Intermediate goals of the variant badges; the last goal is always the catalog size.
inline constexpr std::array<int32_t, 2> VariantTiers{10, 50};
// Shiny | Glitched | IridescentGold on a Legendary card.
inline constexpr Variant Ultimate = static_cast<Variant>(137);

// Every badge of the player, in the board's fixed order.
std::vector<Badge> Evaluate(const ZimbryGame& game, const PlayerState& player);

}  // namespace BadgeBook

}  // namespace ZimbryCards::Core
