/*
 * Decides whether a card is listed, testing the cheap family and rarity filters before walking the
 * player's owned combinations, and turns the colour and variant filters into flag masks for
 * choosing a look.
 */
#include "screens/collection/registry_filters.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;

bool RegistryFilters::Filtering() const {
    return family.has_value() || rarity.has_value() || variant.has_value() || shiny.has_value();
}

Variant RegistryFilters::MustHave() const {
    Variant mask = variant.value_or(Variant::Normal);
    // An unset optional equals neither true nor false, so without a colour filter neither mask
    // asks for Shiny.
    if (shiny == true) mask |= Variant::Shiny;
    return mask;
}

Variant RegistryFilters::MustNotHave() const { return shiny == false ? Variant::Shiny : Variant::Normal; }

bool RegistryFilters::Matches(const Core::CardDefinition& card, const Core::Collection& collection) const {
    if (family && card.Family() != *family) return false;
    if (rarity && card.Rarity() != *rarity) return false;
    if (variant || shiny) return OwnsMatchingLook(collection, card.Id());
    return true;
}

bool RegistryFilters::OwnsMatchingLook(const Core::Collection& collection, const std::string& cardId) const {
    // The card's own combinations: the same entries as a walk over the whole collection, without
    // reading every other card's.
    for (Variant combination : collection.Combinations(cardId)) {
        if (collection.Count(cardId, combination) <= 0) continue;
        // Both tests apply to the same combination: owning the variant unshiny and another look
        // shiny does not satisfy both filters.
        if (variant && !Variants::Has(combination, *variant)) continue;
        if (shiny && Variants::Has(combination, Variant::Shiny) != *shiny) continue;
        return true;
    }
    return false;
}

}  // namespace ZimbryCards::App
