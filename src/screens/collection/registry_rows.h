#pragma once
// What the registry list shows, as plain data read from the rules: the header, the rows in
// order (showcase, hint, series, one section and grid per family, or the filtered view), each
// tile of a grid and each place of the showcase row. The screen turns them into nodes.
#include <optional>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/looks.h"
#include "core/player_state.h"
#include "core/variant.h"
#include "core/zimbry_game.h"
#include "screens/collection/registry_filters.h"

namespace ZimbryCards::App {

struct RegistryRow {
    enum class Kind { Section, Showcase, Hint, Line, Grid };
    Kind kind;
    // The title, hint or line; the grid's name (its family).
    std::string text;
    // A line in the accent colour (a completed series), else in ink.
    bool accent = false;
    // The cards of a grid, in catalog order.
    std::vector<const Core::CardDefinition*> cards;
};

// One card tile of a family grid.
struct RegistryTile {
    bool owned = false;
    // Owned: the look shown, its tag and the look the sheet opens on (none for Normal).
    Core::Variant shown = Core::Variant::Normal;
    std::string tag;
    std::optional<Core::Variant> preselect;
    // Locked: the texts of the locked card.
    std::string title;
    std::string subtitle;
};

// One place of the showcase row: a pinned look of a known card, or an empty numbered place.
struct ShowcasePlace {
    const Core::CardDefinition* card = nullptr;
    Core::Variant variant = Core::Variant::Normal;
    // The place number shown on an empty place.
    std::string number;
};

class RegistryView {
public:
    // The screens are built for six showcase places at most.
    static constexpr int MaxShowcasePlaces = 6;

    // "12 / 100 cartes (12 %)   ·   avec variantes 2 %", with the glitched count when any.
    static std::string Header(const Core::RegistryProgress& progress);
    // The list's rows for the filters, in order.
    static std::vector<RegistryRow> Rows(const Core::ZimbryGame& game, const Core::PlayerState& player,
                                         const RegistryFilters& filters);
    static RegistryTile Tile(const Core::ZimbryGame& game, const Core::PlayerState& player,
                             const RegistryFilters& filters, const Core::CardDefinition& card);
    // GameConfig::ShowcaseSlots places, six at most. A pinned card the catalog does not know
    // shows as an empty place (the save keeps it).
    static std::vector<ShowcasePlace> Showcase(const Core::ZimbryGame& game, const Core::PlayerState& player);

    // "+2 variantes"; empty for none.
    static std::string VariantTag(int count);
    static std::string SeriesLine(const Core::ZimbryGame& game, const Core::PlayerState& player,
                                  const Core::SeriesDefinition& series, bool& completed);
    static std::string FamilyTitle(const std::string& family, int owned, int total);
    static std::string FilteredHint(int matching, int found);
};

}  // namespace ZimbryCards::App
