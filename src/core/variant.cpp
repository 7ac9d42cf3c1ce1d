/*
 * Turns variants, rarities and mini-games into text, and tests or splits variant combinations.
 * Text follows ascending bit value while splitting follows the Badges order, so the two can list
 * one combination differently: Golden with Holo reads "Golden, Holo" but splits into Holo, Golden.
 */
#include "core/variant.h"

namespace ZimbryCards::Core {

std::string ToString(Variant v) {
    static constexpr std::pair<int32_t, const char*> names[] = {
        {1, "Shiny"},     {2, "Foil"},  {4, "Golden"},           {8, "Glitched"},  {16, "Iridescent"},
        {32, "HoloGold"}, {64, "Holo"}, {128, "IridescentGold"}, {256, "GoldFoil"}};
    const int32_t value = ToInt(v);
    if (value == 0) return "Normal";
    // 511 is the sum of the nine named bits. One bit beyond them turns the whole value into a
    // number: 513 gives "513", not "Shiny".
    if ((value & ~511) != 0) return std::to_string(value);
    std::string out;
    for (const auto& [bit, name] : names) {
        if ((value & bit) == 0) continue;
        if (!out.empty()) out += ", ";
        out += name;
    }
    return out;
}

std::string ToString(Rarity r) {
    static constexpr const char* names[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
    const auto i = static_cast<int32_t>(r);
    return i >= 0 && i < 5 ? names[i] : std::to_string(i);
}

std::string ToString(MiniGame g) {
    static constexpr const char* names[] = {"CushionFart", "Flush", "FartJet", "AuraBattle"};
    const auto i = static_cast<int32_t>(g);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

// Normal and combinations of several badges both give false.
bool Variants::IsBase(Variant v) {
    for (Variant b : Badges)
        if (b == v) return true;
    return false;
}

std::vector<Variant> Variants::Split(Variant variant) {
    std::vector<Variant> parts;
    for (Variant b : Badges)
        if (Has(variant, b)) parts.push_back(b);
    return parts;
}

}  // namespace ZimbryCards::Core
