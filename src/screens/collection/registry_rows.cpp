/*
 * Turns the catalog and the player's state into the rows, tiles and texts of the registry list,
 * without creating nodes. Rows takes one of two paths: the full registry with showcase, series and
 * families, or a filtered view with a count and the families that still have cards. Tile and
 * Showcase supply the details of single cards and places. Grid rows point to the catalog's cards
 * without owning them, so the catalog must outlive the rows.
 */
#include "screens/collection/registry_rows.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/base/format.h"

namespace ZimbryCards::App {

using Core::CardDefinition;
using Core::Format;
using Core::Variant;

namespace {

const char* Plural(bool many) { return many ? "s" : ""; }

constexpr const char* ShowcaseHint = "Ouvre une carte pour l'exposer dans ta vitrine.";
constexpr const char* NoMatchHint = "Aucune carte ne correspond à ces filtres.";

RegistryRow Row(RegistryRow::Kind kind, std::string text, bool accent = false) {
    return RegistryRow{kind, std::move(text), accent, {}};
}

RegistryRow Grid(const std::string& name, std::vector<const CardDefinition*> cards) {
    return RegistryRow{RegistryRow::Kind::Grid, name, false, std::move(cards)};
}

void Unfiltered(const Core::ZimbryGame& game, const Core::PlayerState& player, std::vector<RegistryRow>& rows) {
    const Core::CardCatalog& catalog = game.Catalog();
    const Core::Collection& collection = player.Collection();
    rows.push_back(Row(RegistryRow::Kind::Section, "Vitrine"));
    rows.push_back(Row(RegistryRow::Kind::Showcase, "Vitrine"));
    rows.push_back(Row(RegistryRow::Kind::Hint, ShowcaseHint));
    // A catalog without series gets no section title, rather than a title with nothing under it.
    if (!catalog.Series().empty()) {
        rows.push_back(Row(RegistryRow::Kind::Section, "Séries"));
        for (const Core::SeriesDefinition& series : catalog.Series()) {
            bool completed = false;
            // SeriesLine also sets completed, so it must run in its own statement before Row reads
            // the flag.
            std::string line = RegistryView::SeriesLine(game, player, series, completed);
            rows.push_back(Row(RegistryRow::Kind::Line, std::move(line), completed));
        }
    }
    for (const std::string& family : catalog.Families()) {
        const auto& cards = catalog.ByFamily(family);
        const int owned = static_cast<int>(
            std::count_if(cards.begin(), cards.end(), [&](const CardDefinition* c) { return collection.Owns(c->Id()); }));
        rows.push_back(
            Row(RegistryRow::Kind::Section, RegistryView::FamilyTitle(family, owned, static_cast<int>(cards.size()))));
        // Grid takes its cards by value, so the catalog's own list is copied and stays intact.
        rows.push_back(Grid(family, cards));
    }
}

void Filtered(const Core::ZimbryGame& game, const Core::PlayerState& player, const RegistryFilters& filters,
              std::vector<RegistryRow>& rows) {
    const Core::CardCatalog& catalog = game.Catalog();
    const Core::Collection& collection = player.Collection();
    // Families are gathered by index rather than in a map, so the sections below keep the
    // catalog's family order.
    const std::vector<std::string>& families = catalog.Families();
    // The matching cards of each family, in catalog order.
    std::vector<std::vector<const CardDefinition*>> byFamily(families.size());
    // The keys are views into the strings of families, which must stay unchanged while the map is
    // in use.
    std::unordered_map<std::string_view, size_t> familyIndex;
    for (size_t f = 0; f < families.size(); ++f) familyIndex.emplace(families[f], f);
    int matching = 0, found = 0;
    for (const CardDefinition& card : catalog.All()) {
        // Family and rarity filters let locked cards through, which is why matching and found are
        // counted apart.
        if (!filters.Matches(card, collection)) continue;
        ++matching;
        if (collection.Owns(card.Id())) ++found;
        // at throws if a card's family is missing from the catalog's family list, so the two must
        // agree.
        byFamily[familyIndex.at(card.Family())].push_back(&card);
    }
    // This hint comes first even when nothing matches; the list then holds this one row.
    rows.push_back(Row(RegistryRow::Kind::Hint, matching > 0 ? RegistryView::FilteredHint(matching, found) : NoMatchHint));
    for (size_t f = 0; f < families.size(); ++f) {
        if (byFamily[f].empty()) continue;
        rows.push_back(Row(RegistryRow::Kind::Section, families[f]));
        rows.push_back(Grid(families[f], std::move(byFamily[f])));
    }
}

}  // namespace

std::string RegistryView::Header(const Core::RegistryProgress& p) {
    // The whole secrets part, separator included, is left out at zero; one gives "1 glitchée !"
    // and two give "2 glitchées !".
    const std::string secrets =
        p.SecretsFound() == 0 ? "" : Format("   ·   {0} glitchée{1} !", p.SecretsFound(), Plural(p.SecretsFound() >= 2));
    return Format("{0} / {1} cartes ({2:P0})   ·   avec variantes {3:P0}{4}", p.CardsOwned(), p.CardsTotal(), p.Cards(),
                  p.WithBadges(), secrets);
}

std::vector<RegistryRow> RegistryView::Rows(const Core::ZimbryGame& game, const Core::PlayerState& player,
                                            const RegistryFilters& filters) {
    std::vector<RegistryRow> rows;
    if (filters.Filtering())
        Filtered(game, player, filters, rows);
    else
        Unfiltered(game, player, rows);
    return rows;
}

RegistryTile RegistryView::Tile(const Core::ZimbryGame& game, const Core::PlayerState& player,
                                const RegistryFilters& filters, const CardDefinition& card) {
    RegistryTile tile;
    const Core::Collection& collection = player.Collection();
    tile.owned = collection.Owns(card.Id());
    // A locked card returns early with its number in place of its name, and keeps the defaults for
    // look, tag and preselect.
    if (!tile.owned) {
        tile.title = "???";
        tile.subtitle = "n° " + card.Id();
        return tile;
    }
    // The filter masks limit the choice, so under a shiny filter the tile shows a shiny look even
    // if a rarer normal one is owned.
    tile.shown = game.RarestLook(player, card.Id(), filters.MustHave(), filters.MustNotHave());
    // Counts the distinct badges owned on the card whatever the filters, so the tag may cover
    // looks the current filter hides.
    tile.tag = VariantTag(static_cast<int>(Core::Variants::Split(collection.Badges(card.Id())).size()));
    if (tile.shown != Variant::Normal) tile.preselect = tile.shown;
    return tile;
}

std::vector<ShowcasePlace> RegistryView::Showcase(const Core::ZimbryGame& game, const Core::PlayerState& player) {
    // The lower bound matters too: a negative setting converted to size_t would ask for a huge
    // vector.
    const int count = std::clamp(game.Config().ShowcaseSlots, 0, MaxShowcasePlaces);
    std::vector<ShowcasePlace> places(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        ShowcasePlace& place = places[static_cast<size_t>(k)];
        place.number = std::to_string(k + 1);
        // The player's showcase is keyed from 0 while the shown numbers start at 1, so key 0 fills
        // place "1". Pins at or beyond count are not shown.
        const auto it = player.Showcase().find(k);
        if (it == player.Showcase().end()) continue;
        place.card = game.Catalog().TryGet(it->second.CardId());
        place.variant = it->second.Variant();
    }
    return places;
}

std::string RegistryView::VariantTag(int count) {
    // Zero has already returned, so testing for anything but 1 gives "+1 variante" and "+2
    // variantes".
    return count == 0 ? "" : Format("+{0} variante{1}", count, Plural(count != 1));
}

std::string RegistryView::SeriesLine(const Core::ZimbryGame& game, const Core::PlayerState& player,
                                     const Core::SeriesDefinition& series, bool& completed) {
    // Completion comes from the player's recorded series, not from comparing the progress with the
    // total. The flag is set before either return, so the caller can rely on it.
    completed = player.CompletedSeries().contains(series.Id());
    if (completed) return series.Name() + " : terminée";
    // With 3 of 10 cards and a reward of 2 packs, the part after the name reads "3 / 10   (+2
    // paquets)".
    return Format("{0} : {1} / {2}   (+{3} paquet{4})", series.Name(), game.SeriesProgress(player, series),
                  series.CardIds().size(), series.RewardPacks(), Plural(series.RewardPacks() >= 2));
}

std::string RegistryView::FamilyTitle(const std::string& family, int owned, int total) {
    return Format("{0}   {1} / {2}{3}", family, owned, total, owned == total ? "  (complète)" : "");
}

std::string RegistryView::FilteredHint(int matching, int found) {
    // Each noun agrees with its own count: 5 matching and 1 found give "5 cartes, dont 1 trouvée",
    // and zero takes the singular as French requires.
    return Format("{0} carte{1}, dont {2} trouvée{3}", matching, Plural(matching >= 2), found, Plural(found >= 2));
}

}  // namespace ZimbryCards::App
