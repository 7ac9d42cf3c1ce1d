// The French names and colours of rarities, finishes and mini-games.
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::MiniGame;
using Core::Rarity;
using Core::Variant;

// The default answers for the common rarity and for any value outside the enumeration, so the
// result is never empty.
std::string Ui::RarityName(Rarity rarity) {
    switch (rarity) {
        case Rarity::Uncommon: return "Peu commune";
        case Rarity::Rare: return "Rare";
        case Rarity::Epic: return "Épique";
        case Rarity::Legendary: return "Légendaire";
        default: return "Commune";
    }
}

// Falls back to the common grey just where RarityName falls back to "Commune"; a new rarity needs
// a case in both.
Ui::Color Ui::RarityColor(Rarity rarity) {
    switch (rarity) {
        case Rarity::Uncommon: return Hex(0x4FA35A);
        case Rarity::Rare: return Hex(0x3E7FE0);
        case Rarity::Epic: return Hex(0xA05AD8);
        case Rarity::Legendary: return Hex(0xF29A26);
        default: return Hex(0x8C8C99);
    }
}

// Compares the whole value, not single bits, so a set such as Holo with Shiny matches no case.
// Describe splits a set before calling this.
std::string Ui::VariantName(Variant variant) {
    switch (variant) {
        case Variant::Shiny: return "Shiny";
        case Variant::Foil: return "Brillante";
        case Variant::Golden: return "Dorée";
        case Variant::Glitched: return "Glitchée";
        case Variant::Iridescent: return "Irisée";
        case Variant::HoloGold: return "Dorée holo";
        case Variant::Holo: return "Holo";
        case Variant::IridescentGold: return "Dorée irisée";
        case Variant::GoldFoil: return "Dorée brillante";
        default: return "Normale";
    }
}

// Lower-case forms, unlike VariantName. Shiny has no case here and gets the default.
std::string Ui::VariantPlural(Variant variant) {
    switch (variant) {
        case Variant::Foil: return "brillantes";
        case Variant::Golden: return "dorées";
        case Variant::Glitched: return "glitchées";
        case Variant::Iridescent: return "irisées";
        case Variant::HoloGold: return "dorées holo";
        case Variant::Holo: return "holo";
        case Variant::IridescentGold: return "dorées irisées";
        case Variant::GoldFoil: return "dorées brillantes";
        default: return "normales";
    }
}

// Shiny shares the pale default with Normal.
Ui::Color Ui::VariantColor(Variant variant) {
    switch (variant) {
        case Variant::Golden: return Gold;
        case Variant::Glitched: return Hex(0xFF00FF);
        case Variant::Iridescent: return Hex(0x9CF0FF);
        case Variant::HoloGold: return Hex(0xFFE08A);
        case Variant::Holo: return Hex(0xD8E4F4);
        case Variant::IridescentGold: return Hex(0xFFC9A0);
        case Variant::GoldFoil: return Hex(0xFFD45C);
        default: return Hex(0xDDE6F0);
    }
}

// True as soon as one gold finish is in the set, whatever else is: Golden with Shiny counts. A new
// gold finish must join this mask.
bool Ui::IsGolden(Variant variant) {
    return (variant & (Variant::Golden | Variant::GoldFoil | Variant::IridescentGold | Variant::HoloGold)) !=
           Variant::Normal;
}

std::string Ui::Describe(Variant variant) {
    std::string text;
    for (Variant v : Core::Variants::Split(variant)) {
        // Held back so that it can be appended last, wherever Split returns it.
        if (v == Variant::Shiny) continue;
        if (!text.empty()) text += ' ';
        text += VariantName(v);
    }
    // Holo with Shiny leaves "Holo" in text and gives "Holo shiny"; Shiny alone leaves it empty
    // and gives the capitalised "Shiny".
    if (!Core::Variants::Has(variant, Variant::Shiny)) return text.empty() ? "Normale" : text;
    return text.empty() ? "Shiny" : text + " shiny";
}

// The default stands for the remaining game and for unknown values.
std::string Ui::MiniGameName(MiniGame game) {
    switch (game) {
        case MiniGame::Flush: return "Chasse d'eau";
        case MiniGame::FartJet: return "Prout propulsé";
        case MiniGame::AuraBattle: return "Battle d'aura";
        default: return "Coussin péteur";
    }
}

}  // namespace ZimbryCards::App
