#pragma once
// Rarities, the variant bit set and its fixed display and draw order, and the mini-games.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZimbryCards::Core {

enum class Rarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };

// Every rarity from Common up.
inline constexpr std::array<Rarity, 5> AllRarities{Rarity::Common, Rarity::Uncommon, Rarity::Rare, Rarity::Epic,
                                                    Rarity::Legendary};

// A combination of finishes; Normal is none.
enum class Variant : int32_t {
    Normal = 0,
    Shiny = 1,
    Foil = 2,
    Golden = 4,
    Glitched = 8,
    Iridescent = 16,
    HoloGold = 32,
    Holo = 64,
    IridescentGold = 128,
    GoldFoil = 256,
};

constexpr Variant operator|(Variant a, Variant b) {
    return static_cast<Variant>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr Variant operator&(Variant a, Variant b) {
    return static_cast<Variant>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Variant operator^(Variant a, Variant b) {
    return static_cast<Variant>(static_cast<int32_t>(a) ^ static_cast<int32_t>(b));
}
constexpr Variant operator~(Variant a) { return static_cast<Variant>(~static_cast<int32_t>(a)); }
constexpr Variant& operator|=(Variant& a, Variant b) { return a = a | b; }
constexpr Variant& operator&=(Variant& a, Variant b) { return a = a & b; }
constexpr int32_t ToInt(Variant v) { return static_cast<int32_t>(v); }

enum class MiniGame : int32_t { CushionFart = 0, Flush = 1, FartJet = 2, AuraBattle = 3 };

// "Normal" for 0, else the bit names in ascending bit value joined by ", ", or the decimal
// number when a bit has no name.
std::string ToString(Variant v);
// The enumerator name, or the decimal number for an undefined value.
std::string ToString(Rarity r);
std::string ToString(MiniGame g);

// The base variants in their fixed order, and the tests on combinations.
struct Variants {
    // The nine base variants in display and draw order (not bit order).
    static constexpr std::array<Variant, 9> Badges{Variant::Shiny,    Variant::Foil,           Variant::Holo,
                                                   Variant::Iridescent, Variant::Golden,     Variant::GoldFoil,
                                                   Variant::HoloGold, Variant::IridescentGold, Variant::Glitched};
    // Badges without the secret Glitched.
    static constexpr std::array<Variant, 8> VisibleBadges{Variant::Shiny,      Variant::Foil,     Variant::Holo,
                                                          Variant::Iridescent, Variant::Golden,   Variant::GoldFoil,
                                                          Variant::HoloGold,   Variant::IridescentGold};

    // True when badge is not Normal and every bit of badge is in variant.
    static constexpr bool Has(Variant variant, Variant badge) {
        return badge != Variant::Normal && (variant & badge) == badge;
    }
    static constexpr bool IsSecret(Variant badge) { return badge == Variant::Glitched; }
    // True for one of the nine base variants.
    static bool IsBase(Variant v);
    // The base variants of a combination, in Badges order; bits without a name are ignored.
    static std::vector<Variant> Split(Variant variant);
};

}  // namespace ZimbryCards::Core
