/*
 * Turns the rules' figures into the French lines shown by the alchemy screen, its workshop and the
 * craft. The functions keep no state: each builds its text from its arguments, with names taken
 * from Ui and the variant chances asked of the game. Figures read from a rarity table go through
 * ValueOr, so a rarity without an entry is written as 0.
 */
#include "screens/alchemy/alchemy_texts.h"

#include "core/base/format.h"
#include "core/base/text.h"
#include "core/zimbry_game.h"
#include "ui/ui.h"

namespace ZimbryCards::App::AlchemyTexts {

using Core::Format;
using Core::Rarity;

// Zero takes the singular, as French does: "0 point", "1 point", "2 points".
const char* Plural(int n) { return n >= 2 ? "s" : ""; }

std::string RecycleRow(Rarity rarity, int count, int energyPerCopy) {
    return Format("{0} · {1} doublon{2} · {3} énergie chacun", Ui::RarityName(rarity), count, Plural(count),
                  energyPerCopy);
}

std::string Recycled(int cards, int energy) {
    // The card count alone decides this; the energy is not looked at.
    if (cards <= 0) return "Aucun doublon à recycler";
    const char* s = cards == 1 ? "" : "s";
    return Format("{0} doublon{1} recyclé{2} : +{3} énergie", cards, s, s, energy);
}

std::string DuplicatesWorth(int points) { return Format("Tes doublons valent {0} point{1}", points, Plural(points)); }

std::string CostHint(const Core::GameConfig& config) {
    std::string text = "Coût d'une carte en points : ";
    for (size_t i = 0; i < Core::AllRarities.size(); ++i) {
        const Rarity rarity = Core::AllRarities[i];
        // The separator goes before an entry, so the text neither starts nor ends with one.
        if (i > 0) text += " · ";
        text += Format("{0} {1}", Core::ToLowerInvariant(Ui::RarityName(rarity)), ValueOr(config.AlchemyCost, rarity));
    }
    return text;
}

std::string IngredientRow(Rarity rarity, const Core::GameConfig& config, int available) {
    const int points = ValueOr(config.AlchemyPoints, rarity);
    return Format("{0} · {1} pt{2} · {3} dispo · variantes +{4:0.##}", Ui::RarityName(rarity), points, Plural(points),
                  available, ValueOr(config.AlchemyBoostPerCard, rarity));
}

std::string Points(int points, int cost, double boost) {
    return Format("Points : {0} / {1}   ·   variantes ×{2:0.#}", points, cost, boost);
}

std::string Chances(const Core::ZimbryGame& game, double boost) {
    std::string text = "Chances : ";
    // A flag instead of an index: the skipped secret badge could come first, and the separator
    // must depend on what was written.
    bool first = true;
    for (Core::Variant badge : Core::Variants::Badges) {
        if (Core::Variants::IsSecret(badge)) continue;
        if (!first) text += " · ";
        first = false;
        text += Format("{0} {1:0.#%}", Ui::VariantName(badge), game.CraftVariantChance(badge, boost));
    }
    return text;
}

std::string CraftTag(const Core::PulledCard& pull) {
    // Tested before the variant, so a card that is new in both senses is tagged "NOUVELLE".
    if (pull.IsNewCard()) return "NOUVELLE";
    if (pull.IsNewVariant()) return "NOUVELLE VARIANTE";
    return "FABRIQUÉE";
}

std::string CraftTitle(const Core::PulledCard& pull) {
    // Only a variant is described in the title; a Normal card gets the plain sentence.
    if (pull.Variant() != Core::Variant::Normal)
        return pull.Card().Name() + " · " + Ui::Describe(pull.Variant()) + " !";
    return pull.Card().Name() + " rejoint ta collection !";
}

std::string SeriesBody(const Core::SeriesDefinition& series) {
    return Format("« {0} »\n+{1} paquet{2} bonus", series.Name(), series.RewardPacks(), Plural(series.RewardPacks()));
}

}  // namespace ZimbryCards::App::AlchemyTexts
