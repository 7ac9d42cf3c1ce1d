#pragma once
// The registry's four filters, held only while the screen lives. Family and rarity narrow the
// catalog (locked cards included); colour and variant keep the cards owned in a matching look.
#include <optional>
#include <string>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/variant.h"

namespace ZimbryCards::App {

struct RegistryFilters {
    std::optional<std::string> family{};
    std::optional<Core::Rarity> rarity{};
    // One base variant.
    std::optional<Core::Variant> variant{};
    // true: shiny looks, false: normal looks.
    std::optional<bool> shiny{};

    // Any of the four is set.
    bool Filtering() const;
    // The variant filter (Normal when unset), plus Shiny when the colour filter is true.
    Core::Variant MustHave() const;
    // Shiny when the colour filter is false, else Normal.
    Core::Variant MustNotHave() const;

    // The card is listed under these filters.
    bool Matches(const Core::CardDefinition& card, const Core::Collection& collection) const;
    // Some owned combination of the card holds the variant filter's flag and has its Shiny flag
    // exactly as the colour filter says (each only when set).
    bool OwnsMatchingLook(const Core::Collection& collection, const std::string& cardId) const;
};

}  // namespace ZimbryCards::App
