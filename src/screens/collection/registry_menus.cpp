/*
 * Turns the current filters into button labels and popup choices. Choices picks the values to
 * offer for one filter and hands them to the Menu template, which works on any filter through a
 * pointer to its member. Each choice carries a complete RegistryFilters, so applying one means
 * replacing the filters with its result.
 */
#include "screens/collection/registry_menus.h"

#include <array>
#include <optional>

#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;

namespace {

constexpr const char* All = "Toutes";

// "Toutes", then one choice per value, the current one primary; each leaves the other filters.
template <class T, class Values, class Name>
std::vector<FilterChoice> Menu(const RegistryFilters& filters, std::optional<T> RegistryFilters::*filter,
                               const Values& values, Name name) {
    const std::optional<T>& current = filters.*filter;
    std::vector<FilterChoice> choices;
    // The choice starts as a copy of all the filters, then loses this one alone, which keeps the
    // other three.
    choices.push_back({All, !current.has_value(), filters});
    (choices.back().result.*filter).reset();
    for (const auto& value : values) {
        // An unset filter equals no value, so in that case the clearing choice alone is primary. A
        // current value that is not among those offered leaves no choice primary.
        choices.push_back({name(value), current == value, filters});
        (choices.back().result.*filter).emplace(value);
    }
    return choices;
}

}  // namespace

FilterLabel RegistryMenus::Label(RegistryFilterKind kind, const RegistryFilters& f) {
    switch (kind) {
        case RegistryFilterKind::Family: return {f.family.value_or("Familles"), f.family.has_value()};
        case RegistryFilterKind::Rarity:
            return {f.rarity ? Ui::RarityName(*f.rarity) : "Raretés", f.rarity.has_value()};
        case RegistryFilterKind::Color:
            // The first test asks whether the filter is set, the second reads its value; a filter
            // set to false means normal looks, not an absent filter.
            return {!f.shiny ? "Couleurs" : *f.shiny ? "Shiny" : "Normales", f.shiny.has_value()};
        case RegistryFilterKind::Variant:
            return {f.variant ? Ui::VariantName(*f.variant) : "Variantes", f.variant.has_value()};
    }
    // Reached only by a kind outside the enumerators; it gives an empty, unset label.
    return {};
}

std::string RegistryMenus::Title(RegistryFilterKind kind) {
    switch (kind) {
        case RegistryFilterKind::Family: return "Famille";
        case RegistryFilterKind::Rarity: return "Rareté";
        case RegistryFilterKind::Color: return "Couleur";
        case RegistryFilterKind::Variant: return "Variante débloquée";
    }
    return {};
}

std::vector<FilterChoice> RegistryMenus::Choices(RegistryFilterKind kind, const Core::CardCatalog& catalog,
                                                 const RegistryFilters& filters, int secretsFound) {
    switch (kind) {
        case RegistryFilterKind::Family:
            return Menu(filters, &RegistryFilters::family, catalog.Families(), [](const std::string& f) { return f; });
        case RegistryFilterKind::Rarity:
            return Menu(filters, &RegistryFilters::rarity, Core::AllRarities,
                        [](Core::Rarity r) { return Ui::RarityName(r); });
        case RegistryFilterKind::Color:
            // Both values set the filter: choosing false stores false, which differs from the
            // cleared state of the first choice.
            return Menu(filters, &RegistryFilters::shiny, std::array<bool, 2>{false, true},
                        [](bool shiny) -> std::string { return shiny ? "Shiny" : "Couleurs normales"; });
        case RegistryFilterKind::Variant: {
            std::vector<Variant> offered;
            for (Variant badge : Variants::Badges) {
                // Shiny belongs to the colour filter, so offering it here would let two filters
                // govern the same flag.
                if (badge == Variant::Shiny) continue;
                // Secret badges stay out of the menu until one has been found, so the list does
                // not give them away.
                if (Variants::IsSecret(badge) && secretsFound <= 0) continue;
                offered.push_back(badge);
            }
            return Menu(filters, &RegistryFilters::variant, offered, [](Variant v) { return Ui::VariantName(v); });
        }
    }
    return {};
}

}  // namespace ZimbryCards::App
