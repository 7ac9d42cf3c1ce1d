// The registry list as data: the filters alone and combined, the texts and counts, the order of
// the rows, the look and tag of each tile, the showcase places and the filter popups.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/format.h"
#include "screens/collection/registry_menus.h"
#include "screens/collection/registry_rows.h"
#include "screens/collection/registry_catalog.h"
#include "support/engine_with_player.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::Rarity;
using Core::Variant;
using Kind = RegistryRow::Kind;

// An engine and a player over the registry catalog, outside a fixture.
struct Engine : ZimbryCards::Testing::EngineWithPlayer {
    // The argument goes to RegistryCatalog: false gives the same six cards with no series.
    // OwnRegistryLooks is not called here, so this player starts without the looks that the
    // fixture below hands out.
    explicit Engine(bool withSeries = true) : EngineWithPlayer(RegistryCatalog(withSeries)) {}
    // TestBody is pure virtual in a GoogleTest fixture, so this empty override is what lets a
    // plain test create an Engine as a local object. GoogleTest does not run SetUp or TearDown on
    // such an object, so a test that needs them must use the fixture instead.
    void TestBody() override {}
};

// Runs its tests on a player who owns the catalog's looks, with the French culture in force. The
// helpers below read the game and the player at the moment they are called, so a test may change
// either one between two calls.
class RegistryViewTest : public ZimbryCards::Testing::EngineWithPlayer {
protected:
    RegistryViewTest() : EngineWithPlayer(RegistryCatalog()) {}
    void SetUp() override {
        // The culture is reached through static calls and so is shared with the tests that run
        // afterwards. It has to be read before the switch to French, because this copy is what
        // TearDown puts back.
        device = Core::Culture::Current();
        Core::Culture::SetCurrent(Core::Culture::French());
        OwnRegistryLooks(Player());
    }
    // GoogleTest runs this even after a fatal assertion, so neither French nor the invariant
    // culture that the header test selects leaks into the next test.
    void TearDown() override { Core::Culture::SetCurrent(device); }

    std::vector<RegistryRow> Rows(const RegistryFilters& f) { return RegistryView::Rows(Game(), Player(), f); }
    // Each row as "kind:text", a grid with its card ids.
    std::vector<std::string> Describe(const RegistryFilters& f) {
        // Indexed by the numeric value of the row's kind, so the order must match the declaration
        // order of RegistryRow::Kind. A kind added to the enum needs its name at the same
        // position, or rows get a wrong prefix or read past the end.
        static const char* names[] = {"section", "vitrine", "hint", "line", "grid"};
        std::vector<std::string> out;
        for (const RegistryRow& row : Rows(f)) {
            std::string s = std::string(names[static_cast<int>(row.kind)]) + ":" + row.text;
            // The accent is written out for lines only. An accent on another kind of row would not
            // show in the compared text.
            if (row.kind == Kind::Line && row.accent) s += " (accent)";
            if (row.kind == Kind::Grid) {
                s += " [";
                // The space is left out after the last card, found by comparing pointers: three
                // cards give "[a1 a2 a3]". This relies on a card appearing once in its grid.
                for (const Core::CardDefinition* c : row.cards) s += c->Id() + (c == row.cards.back() ? "" : " ");
                s += "]";
            }
            out.push_back(s);
        }
        return out;
    }
    // Builds one card's tile without going through the rows, so a tile can be checked even under
    // filters that would leave its card out of the list.
    RegistryTile Tile(const std::string& id, const RegistryFilters& f = {}) {
        return RegistryView::Tile(Game(), Player(), f, Game().Catalog().Get(id));
    }

    // Only a starting value; SetUp overwrites it before a test body runs.
    Core::Culture device = Core::Culture::Invariant();
};

// Série A stands at 2 / 2 and still offers its pack, because "terminée" comes from the player's
// CompletedSeries, which holds s3 alone, and not from the count. A family reads "(complète)" from
// its count: Gamma has 1 of 1. The card a2 counts in Alpha's 2 / 3 although it is owned in shiny
// only.
TEST_F(RegistryViewTest, WithoutFiltersTheListShowsShowcaseHintSeriesThenEachFamilyInCatalogOrder) {
    const std::vector<std::string> expected{
        "section:Vitrine",
        "vitrine:Vitrine",
        "hint:Ouvre une carte pour l'exposer dans ta vitrine.",
        "section:Séries",
        "line:Série A : 2 / 2   (+1 paquet)",
        "line:Série B : 1 / 2   (+2 paquets)",
        "line:Série G : terminée (accent)",
        "section:Alpha   2 / 3",
        "grid:Alpha [a1 a2 a3]",
        "section:Beta   1 / 2",
        "grid:Beta [b1 b2]",
        "section:Gamma   1 / 1  (complète)",
        "grid:Gamma [g1]",
    };
    EXPECT_EQ(Describe({}), expected);
}

TEST(RegistryViewNoSeries, ACatalogWithoutSeriesHasNoSeriesSection) {
    Engine e(false);
    const std::vector<RegistryRow> rows = RegistryView::Rows(e.Game(), e.Player(), {});
    // Three rows come first (showcase title, showcase, hint), then a title and a grid for each of
    // the three families: 3 + 6 = 9. The assertion is fatal because the lines below index into the
    // rows.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[2].kind, Kind::Hint);
    // The family follows the hint directly, and its count is 0 because this player owns nothing.
    EXPECT_EQ(rows[3].text, "Alpha   0 / 3");
    for (const RegistryRow& row : rows) EXPECT_NE(row.text, "Séries");
}

// Each case compares the complete list of rows, so a section too many fails as surely as a missing
// card. With a filter set, the showcase and the series give way to one hint with the counts, and
// family titles lose their own counts.
TEST_F(RegistryViewTest, FiltersAloneAndCombinedListTheMatchingCardsUnderTheirFamilies) {
    // The family as a plain pointer: an array of optional strings draws a false uninitialised-read
    // warning from GCC 12 at -O3.
    struct Pick {
        // Null means that no family filter is set.
        const char* family = nullptr;
        std::optional<Rarity> rarity{};
        std::optional<Variant> variant{};
        std::optional<bool> shiny{};
        RegistryFilters Filters() const {
            // Designated initialisers must follow the order in which RegistryFilters declares its
            // members. The family is left out here and stays an empty optional.
            RegistryFilters f{.rarity = rarity, .variant = variant, .shiny = shiny};
            // The test is needed because building a string from a null pointer is undefined
            // behaviour.
            if (family) f.family = family;
            return f;
        }
    };
    struct Case {
        const char* what;
        Pick pick;
        std::vector<std::string> rows;
    };
    // Family and rarity filters keep locked cards, so the total can exceed the found count: Alpha
    // gives 3 and 2. Variant and colour filters look at owned combinations, which leaves locked
    // cards out and makes both counts equal. Foil with shiny drops a1, which has Foil but no shiny
    // look. Holo in normal colours finds nothing, since the one Holo combination, on b1, also
    // carries Shiny.
    const Case cases[] = {
        {"family alone lists locked cards and counts them in the total only",
         {.family = "Alpha"},
         {"hint:3 cartes, dont 2 trouvées", "section:Alpha", "grid:Alpha [a1 a2 a3]"}},
        {"rarity alone", {.rarity = Rarity::Common},
         {"hint:2 cartes, dont 2 trouvées", "section:Alpha", "grid:Alpha [a1]", "section:Beta", "grid:Beta [b1]"}},
        {"a rarity of locked cards only", {.rarity = Rarity::Legendary},
         {"hint:1 carte, dont 0 trouvée", "section:Alpha", "grid:Alpha [a3]"}},
        {"normal colours leave out a card owned only in shiny", {.shiny = false},
         {"hint:3 cartes, dont 3 trouvées", "section:Alpha", "grid:Alpha [a1]", "section:Beta", "grid:Beta [b1]",
          "section:Gamma", "grid:Gamma [g1]"}},
        {"shiny colours", {.shiny = true},
         {"hint:2 cartes, dont 2 trouvées", "section:Alpha", "grid:Alpha [a2]", "section:Beta", "grid:Beta [b1]"}},
        {"variant alone", {.variant = Variant::Foil},
         {"hint:2 cartes, dont 2 trouvées", "section:Alpha", "grid:Alpha [a1]", "section:Beta", "grid:Beta [b1]"}},
        {"variant and shiny need one combination holding both", {.variant = Variant::Foil, .shiny = true},
         {"hint:1 carte, dont 1 trouvée", "section:Beta", "grid:Beta [b1]"}},
        {"variant and family", {.family = "Alpha", .variant = Variant::Foil},
         {"hint:1 carte, dont 1 trouvée", "section:Alpha", "grid:Alpha [a1]"}},
        {"family and rarity", {.family = "Beta", .rarity = Rarity::Epic},
         {"hint:1 carte, dont 0 trouvée", "section:Beta", "grid:Beta [b2]"}},
        {"holo is owned only in shiny", {.variant = Variant::Holo, .shiny = false},
         {"hint:Aucune carte ne correspond à ces filtres."}},
        {"nothing matches", {.family = "Gamma", .rarity = Rarity::Epic},
         {"hint:Aucune carte ne correspond à ces filtres."}},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(c.pick.Filters()), c.rows) << c.what;
}

// The look comes from the combinations owned and allowed by the filters, while the tag ignores the
// filters and counts the owned combinations other than Normal.
TEST_F(RegistryViewTest, TilesShowTheRarestLookTheFiltersAllowAndTheVariantCount) {
    struct Case {
        const char* id;
        RegistryFilters filters;
        Variant shown;
        const char* tag;
    };
    // For a1, one Foil wins over three Normal copies: the number of copies does not matter. For
    // b1, normal colours rule out both shiny combinations and leave Normal and Foil, so Foil is
    // shown, yet the tag stays at three. For g1, two Normal copies make no variant, so the tag is
    // empty.
    const Case cases[] = {
        {"a1", {}, Variant::Foil, "+1 variante"},
        {"a2", {}, Variant::Shiny, "+1 variante"},
        {"b1", {}, Variant::Foil | Variant::Holo | Variant::Shiny, "+3 variantes"},
        {"b1", {.shiny = false}, Variant::Foil, "+3 variantes"},
        {"b1", {.variant = Variant::Foil, .shiny = true}, Variant::Foil | Variant::Holo | Variant::Shiny, "+3 variantes"},
        {"g1", {}, Variant::Normal, ""},
    };
    for (const Case& c : cases) {
        const RegistryTile tile = Tile(c.id, c.filters);
        EXPECT_TRUE(tile.owned) << c.id;
        EXPECT_EQ(tile.shown, c.shown) << c.id;
        EXPECT_EQ(tile.tag, c.tag) << c.id;
        // The sheet opens on the shown look, with no preselection for the plain one.
        EXPECT_EQ(tile.preselect.has_value(), c.shown != Variant::Normal) << c.id;
        // Keeps the test from dereferencing an empty optional when the expectation above has
        // already failed.
        if (tile.preselect) {
            EXPECT_EQ(*tile.preselect, c.shown);
        }
    }
    // An unowned card hides its name, while its id stays visible as the number.
    const RegistryTile locked = Tile("a3");
    EXPECT_FALSE(locked.owned);
    EXPECT_EQ(locked.title, "???");
    EXPECT_EQ(locked.subtitle, "n° a3");
}

// The first percentage is 4 / 6 = 66.7, rounded to 67. The second is (4 + 5) / (6 + 48) = 9 / 54 =
// 16.7, rounded to 17.
TEST_F(RegistryViewTest, HeaderCountsCardsVariantsAndGlitchedCardsInTheDeviceCulture) {
    // 4 of 6 cards; 4 cards + 5 visible badges of 6 + 48.
    EXPECT_EQ(RegistryView::Header(Game().Progress(Player())),
              "4 / 6 cartes (67\u202F%)   ·   avec variantes 17\u202F%");
    // A glitched look adds its own count at the end and leaves the variants alone. Had it counted
    // as a badge, 10 / 54 = 18.5 would have printed 19. The card count does not move either, as a1
    // was already owned.
    Player().Collection().Add("a1", Variant::Glitched, 1);
    EXPECT_EQ(RegistryView::Header(Game().Progress(Player())),
              "4 / 6 cartes (67\u202F%)   ·   avec variantes 17\u202F%   ·   1 glitchée !");
    // This look also gives g1 its first Shiny, which does count: 10 / 54 = 18.5, shown as 19. The
    // glitched total rises to 2, one for each card.
    Player().Collection().Add("g1", Variant::Glitched | Variant::Shiny, 1);
    // The header must follow the culture at the moment of the call. French puts a narrow no-break
    // space before the percent sign, the invariant culture an ordinary one; the words stay French.
    Core::Culture::SetCurrent(Core::Culture::Invariant());
    EXPECT_EQ(RegistryView::Header(Game().Progress(Player())),
              "4 / 6 cartes (67 %)   ·   avec variantes 19 %   ·   2 glitchées !");
}

// Zero takes the singular, as French requires, and each number governs its own word: with 2 and 1,
// "cartes" is plural and "trouvée" is not. No variant gives an empty tag instead of a zero, and a
// family of 0 out of 0 counts as complete.
TEST_F(RegistryViewTest, TextsTakeThePluralOnlyWhereTheCountCallsForIt) {
    EXPECT_EQ(RegistryView::VariantTag(0), "");
    EXPECT_EQ(RegistryView::VariantTag(1), "+1 variante");
    EXPECT_EQ(RegistryView::VariantTag(2), "+2 variantes");
    EXPECT_EQ(RegistryView::FilteredHint(1, 0), "1 carte, dont 0 trouvée");
    EXPECT_EQ(RegistryView::FilteredHint(2, 1), "2 cartes, dont 1 trouvée");
    EXPECT_EQ(RegistryView::FamilyTitle("F", 0, 0), "F   0 / 0  (complète)");
}

TEST_F(RegistryViewTest, ShowcasePlacesShowPinnedLooksAndNumberTheEmptyOnes) {
    // Keys start at 0 and the displayed numbers at 1, so key 1 fills the place numbered "2".
    Player().Showcase().insert_or_assign(1, Core::CardLook("b1", Variant::Foil | Variant::Shiny, 0));
    // Pinned under another catalog: shown as an empty place, and kept.
    Player().Showcase().insert_or_assign(4, Core::CardLook("zz", Variant::Normal, 0));
    const std::vector<ShowcasePlace> places = RegistryView::Showcase(Game(), Player());
    // Fatal, because the lines below read the places by index.
    ASSERT_EQ(places.size(), 6u);
    for (size_t k = 0; k < places.size(); ++k) {
        EXPECT_EQ(places[k].number, std::to_string(k + 1));
        EXPECT_EQ(places[k].card != nullptr, k == 1) << k;
    }
    EXPECT_EQ(places[1].card->Id(), "b1");
    EXPECT_EQ(places[1].variant, Variant::Foil | Variant::Shiny);
    // Building the places must only read the player: the unknown card leaves its place empty, but
    // its entry stays in the player's showcase.
    EXPECT_EQ(Player().Showcase().count(4), 1u);
}

TEST(RegistryViewShowcase, TheRowFollowsTheConfiguredPlacesUpToSix) {
    // The size is the smaller of the configured number and six: 9 gives 6, and 0 gives an empty
    // row. The first pair spells out the type that the others take.
    for (const auto& [slots, shown] : {std::pair{0, 0}, {3, 3}, {6, 6}, {9, 6}}) {
        Engine e;
        // Set after the engine is built, so the showcase has to read the configuration when it is
        // called. Each case has its own engine and leaves nothing behind for the next.
        e.config.ShowcaseSlots = slots;
        EXPECT_EQ(RegistryView::Showcase(e.Game(), e.Player()).size(), static_cast<size_t>(shown)) << slots;
    }
}

// --- The filter bar and its popups ---

TEST(RegistryMenus, ButtonLabelsNameTheFilterOrItsValue) {
    struct Case {
        RegistryFilterKind kind;
        RegistryFilters filters;
        const char* text;
        bool set;
    };
    // The colour filter has three states: absent, true and false. A value of false is a choice in
    // its own right, so the button must read "Normales" and count as set; testing the value
    // instead of its presence would lose it.
    const Case cases[] = {
        {RegistryFilterKind::Family, {}, "Familles", false},
        {RegistryFilterKind::Family, {.family = "Beta"}, "Beta", true},
        {RegistryFilterKind::Rarity, {}, "Raretés", false},
        {RegistryFilterKind::Rarity, {.rarity = Rarity::Epic}, "Épique", true},
        {RegistryFilterKind::Color, {}, "Couleurs", false},
        {RegistryFilterKind::Color, {.shiny = true}, "Shiny", true},
        {RegistryFilterKind::Color, {.shiny = false}, "Normales", true},
        {RegistryFilterKind::Variant, {}, "Variantes", false},
        {RegistryFilterKind::Variant, {.variant = Variant::GoldFoil}, "Dorée brillante", true},
    };
    for (const Case& c : cases) {
        const FilterLabel label = RegistryMenus::Label(c.kind, c.filters);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.set, c.set) << c.text;
    }
}

// Marks the primary choice with a star, so one comparison covers the wording, the order and the
// highlighted entry.
std::vector<std::string> Labels(const std::vector<FilterChoice>& choices) {
    std::vector<std::string> out;
    for (const FilterChoice& c : choices) out.push_back(c.label + (c.primary ? "*" : ""));
    return out;
}

// Exactly one entry has the star in each popup: "Toutes" when the filter is empty, the current
// value otherwise.
TEST(RegistryMenus, PopupsOfferAllFirstThenEveryValueWithTheCurrentOnePrimary) {
    const Core::CardCatalog catalog = RegistryCatalog();
    EXPECT_EQ(RegistryMenus::Title(RegistryFilterKind::Family), "Famille");
    EXPECT_EQ(Labels(RegistryMenus::Choices(RegistryFilterKind::Family, catalog, {}, 0)),
              (std::vector<std::string>{"Toutes*", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(RegistryMenus::Title(RegistryFilterKind::Rarity), "Rareté");
    EXPECT_EQ(Labels(RegistryMenus::Choices(RegistryFilterKind::Rarity, catalog, {.rarity = Rarity::Rare}, 0)),
              (std::vector<std::string>{"Toutes", "Commune", "Peu commune", "Rare*", "Épique", "Légendaire"}));
    EXPECT_EQ(RegistryMenus::Title(RegistryFilterKind::Color), "Couleur");
    EXPECT_EQ(Labels(RegistryMenus::Choices(RegistryFilterKind::Color, catalog, {.shiny = false}, 0)),
              (std::vector<std::string>{"Toutes", "Couleurs normales*", "Shiny"}));
    EXPECT_EQ(RegistryMenus::Title(RegistryFilterKind::Variant), "Variante débloquée");
    const std::vector<std::string> visible{"Toutes*",    "Brillante",       "Holo",       "Irisée",
                                           "Dorée",      "Dorée brillante", "Dorée holo", "Dorée irisée"};
    EXPECT_EQ(Labels(RegistryMenus::Choices(RegistryFilterKind::Variant, catalog, {}, 0)), visible);
    // With 1 instead of 0 as the last argument, the popup gains "Glitchée" at its end and the
    // other choices keep their places. With 0, the list gives no hint that this variant exists.
    std::vector<std::string> withSecret = visible;
    withSecret.push_back("Glitchée");
    EXPECT_EQ(Labels(RegistryMenus::Choices(RegistryFilterKind::Variant, catalog, {}, 1)), withSecret);
}

// A choice carries a complete set of filters as its result, not just the value it changes, so
// applying one means replacing the whole set.
TEST(RegistryMenus, AChoiceSetsOrClearsItsFilterAndKeepsTheOthers) {
    const Core::CardCatalog catalog = RegistryCatalog();
    // All four filters are set, so a choice that dropped one of the others would be noticed.
    const RegistryFilters before{.family = "Alpha", .rarity = Rarity::Rare, .variant = Variant::Holo, .shiny = true};
    const auto colours = RegistryMenus::Choices(RegistryFilterKind::Color, catalog, before, 0);
    EXPECT_FALSE(colours[0].result.shiny.has_value());
    // Comparing the optional with false requires a value to be present; an empty optional would
    // fail here.
    EXPECT_EQ(colours[1].result.shiny, false);
    for (const FilterChoice& c : colours) {
        EXPECT_EQ(c.result.family, before.family);
        EXPECT_EQ(c.result.rarity, before.rarity);
        EXPECT_EQ(c.result.variant, before.variant);
    }
    const auto families = RegistryMenus::Choices(RegistryFilterKind::Family, catalog, before, 0);
    // Index 0 is "Toutes", 1 is Alpha and 2 is Beta, in the order of the popup.
    EXPECT_EQ(families[2].result.family, "Beta");
    EXPECT_FALSE(families[0].result.family.has_value());
    EXPECT_EQ(families[2].result.shiny, true);
    const auto variants = RegistryMenus::Choices(RegistryFilterKind::Variant, catalog, before, 0);
    // The first variant after "Toutes" replaces Holo; a result of Foil and Holo together would
    // fail.
    EXPECT_EQ(variants[1].result.variant, Variant::Foil);
    EXPECT_EQ(variants[1].result.rarity, Rarity::Rare);
}

// A look passes when it holds all bits of the first mask and none of the second. Normal serves as
// the empty mask, so without filters nothing is required or excluded. Foil with shiny requires
// both bits in one look; normal colours require nothing and exclude Shiny.
TEST(RegistryFilters, MasksFollowTheVariantAndColourFilters) {
    EXPECT_FALSE(RegistryFilters{}.Filtering());
    EXPECT_EQ(RegistryFilters{}.MustHave(), Variant::Normal);
    EXPECT_EQ(RegistryFilters{}.MustNotHave(), Variant::Normal);
    const RegistryFilters shinyFoil{.variant = Variant::Foil, .shiny = true};
    EXPECT_TRUE(shinyFoil.Filtering());
    EXPECT_EQ(shinyFoil.MustHave(), Variant::Foil | Variant::Shiny);
    EXPECT_EQ(shinyFoil.MustNotHave(), Variant::Normal);
    const RegistryFilters normal{.shiny = false};
    EXPECT_EQ(normal.MustHave(), Variant::Normal);
    EXPECT_EQ(normal.MustNotHave(), Variant::Shiny);
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
