#include "screens/collection/registry_menus.h"

#include <array>
#include <optional>

#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;

namespace {

constexpr const char* All = "Toutes";

// "Toutes", then one choice per value, the current one primary.
template <class T, class Values, class Name, class Set>
std::vector<FilterChoice> Menu(const std::optional<T>& current, const RegistryFilters& filters, const Values& values,
                               Name name, Set set) {
    std::vector<FilterChoice> choices;
    RegistryFilters cleared = filters;
    set(cleared, std::optional<T>());
    choices.push_back({All, !current.has_value(), cleared});
    for (const auto& value : values) {
        RegistryFilters chosen = filters;
        set(chosen, std::optional<T>(value));
        choices.push_back({name(value), current == value, chosen});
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
            return {!f.shiny ? "Couleurs" : *f.shiny ? "Shiny" : "Normales", f.shiny.has_value()};
        case RegistryFilterKind::Variant:
            return {f.variant ? Ui::VariantName(*f.variant) : "Variantes", f.variant.has_value()};
    }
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
            return Menu(
                filters.family, filters, catalog.Families(), [](const std::string& f) { return f; },
                [](RegistryFilters& r, std::optional<std::string> v) { r.family = std::move(v); });
        case RegistryFilterKind::Rarity:
            return Menu(
                filters.rarity, filters, Core::AllRarities, [](Core::Rarity r) { return Ui::RarityName(r); },
                [](RegistryFilters& r, std::optional<Core::Rarity> v) { r.rarity = v; });
        case RegistryFilterKind::Color:
            return Menu(
                filters.shiny, filters, std::array<bool, 2>{false, true},
                [](bool shiny) -> std::string { return shiny ? "Shiny" : "Couleurs normales"; },
                [](RegistryFilters& r, std::optional<bool> v) { r.shiny = v; });
        case RegistryFilterKind::Variant: {
            std::vector<Variant> offered;
            for (Variant badge : Variants::Badges) {
                if (badge == Variant::Shiny) continue;
                if (Variants::IsSecret(badge) && secretsFound <= 0) continue;
                offered.push_back(badge);
            }
            return Menu(
                filters.variant, filters, offered, [](Variant v) { return Ui::VariantName(v); },
                [](RegistryFilters& r, std::optional<Variant> v) { r.variant = v; });
        }
    }
    return {};
}

}  // namespace ZimbryCards::App
