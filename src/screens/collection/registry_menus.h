#pragma once
// The registry's filter bar as plain data: each button's label and whether its filter is set,
// and each filter popup's title and choices (the filters a choice leaves behind it).
#include <string>
#include <vector>

#include "core/catalog.h"
#include "screens/collection/registry_filters.h"

namespace ZimbryCards::App {

enum class RegistryFilterKind { Family, Rarity, Color, Variant };

struct FilterLabel {
    std::string text;
    bool set = false;
};

struct FilterChoice {
    std::string label;
    // The choice matching the current value.
    bool primary = false;
    // The filters once chosen: this one set or cleared, the others as they were.
    RegistryFilters result;
};

class RegistryMenus {
public:
    static constexpr RegistryFilterKind Kinds[] = {RegistryFilterKind::Family, RegistryFilterKind::Rarity,
                                                   RegistryFilterKind::Color, RegistryFilterKind::Variant};

    static FilterLabel Label(RegistryFilterKind kind, const RegistryFilters& filters);
    static std::string Title(RegistryFilterKind kind);
    // The popup's choices, "Toutes" first. The glitched variant is offered once a glitched card
    // has been found.
    static std::vector<FilterChoice> Choices(RegistryFilterKind kind, const Core::CardCatalog& catalog,
                                             const RegistryFilters& filters, int secretsFound);
};

}  // namespace ZimbryCards::App
