// The badge board under the shelf: its groups, header and titles, each medal's colour, mark,
// name and progress for earned, unearned and hidden badges, and the grid heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/button.h"
#include "platform/ui/image.h"
#include "screens/showcase/badge_board.h"
#include "screens/showcase/showcase_fixture.h"
#include "support/scripted_random.h"
#include "support/settable_clock.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"
#include "ui/screen_parts.h"

namespace ZimbryCards::App::Testing {
namespace {

using Core::Badge;
using Core::BadgeKind;
using Core::Rarity;
using Core::Variant;

// Reads the badge board back as a tree of named nodes and compares it with what the player has
// earned. Three tests open the whole showcase, so the board is built from the session's player and
// a change reaches it when Session().Commit() runs. One test skips the screen and passes hand-made
// badges to BadgeBoard's functions for marks, names, colours and sizes. The last builds the board
// on a bare scroll list with its own catalog, game and player. The helpers here look nodes up by
// path and change nothing.
class BadgeBoardTest : public ShowcaseFixture {
protected:
    // The list's rows after the shelf and its hint: a label's text, else "[node name]".
    static std::vector<std::string> BoardRows(const Node& list, size_t from) {
        std::vector<std::string> out;
        // The caller passes the number of rows to skip: 2 on the showcase, where child 0 is the
        // shelf and child 1 its hint, and 0 on a list that holds nothing but the board. A start
        // past the end gives an empty vector.
        for (size_t i = from; i < list.ChildCount(); ++i) {
            const Node& child = *list.Child(i);
            // The brackets keep a grid apart from a title: the grid node "Séries" gives
            // "[Séries]", while the label above it gives "Séries   2 / 3". One vector comparison
            // then checks texts, grids and order together.
            out.push_back(child.Get<Platform::Text>() ? TextOf(child) : "[" + child.Name() + "]");
        }
        return out;
    }
    // One tile of the board, by badge id.
    Node& TileOf(ShowcaseScreen& screen, const std::string& group, const std::string& id) {
        // A grid node carries its group's title without the counts and a tile carries its badge
        // id, so "Séries/serie:s1" is a complete path from the list.
        return Need(screen.List(), group + "/" + id);
    }
    // The tile must have a medal with an image, because neither lookup is tested for null here.
    // Use TextAt for parts that may be absent.
    static Platform::Color MedalFill(const Node& tile) {
        return tile.Find("Insigne/Remplissage")->Get<Platform::Image>()->GetColor();
    }
    // Null means either that the node is missing or that it has no text. The tests rely on this to
    // check that a medal has no text mark or that a tile has no progress line.
    static const Platform::Text* TextAt(const Node& tile, const char* path) {
        const Node* node = tile.Find(path);
        return node ? node->Get<Platform::Text>() : nullptr;
    }
};

TEST_F(BadgeBoardTest, TheBoardListsItsGroupsInOrderWithTheirCounts) {
    ShowcaseScreen& screen = OpenShelf();
    // The header sums the groups below it: 2 + 1 + 0 + 0 + 0 badges earned out of 3 + 3 + 8 + 3 +
    // 3, hence 3 / 20. A badge added to the rules changes its group's total and the header's.
    const std::vector<std::string> rows{"Badges · 3 / 20",
                                        "Séries   2 / 3",
                                        "[Séries]",
                                        "Familles complètes   1 / 3",
                                        "[Familles complètes]",
                                        "Variantes   0 / 8",
                                        "[Variantes]",
                                        "Raretés   0 / 3",
                                        "[Raretés]",
                                        "Secrets   0 / 3",
                                        "[Secrets]"};
    EXPECT_EQ(BoardRows(*screen.List(), 2), rows);
    EXPECT_EQ(TextOf(*screen.List()->Child(1)), "Touche une carte, puis une autre place pour les échanger.");

    // Child 3 is the "Séries" title: shelf, hint and header come before it as children 0 to 2.
    const Platform::Text& title = *screen.List()->Child(3)->Get<Platform::Text>();
    EXPECT_EQ(title.GetColor(), Ui::Accent());
    EXPECT_EQ(title.FontSize(), 34);
    EXPECT_EQ(title.Alignment(), Platform::TextAnchor::LowerLeft);

    // The board keeps the rules' order inside a group; whole rows of five.
    std::vector<std::string> variants;
    for (const Node* tile : Need(screen.List(), "Variantes").Children()) variants.push_back(tile->Name());
    EXPECT_EQ(variants.front(), "variante:Shiny:toutes");
    EXPECT_EQ(variants.size(), 8u);
    // A row is 282 high. Eight variant badges need two rows of five, so 564, and the three series
    // badges fit in one.
    EXPECT_FLOAT_EQ(Need(screen.List(), "Variantes").Transform().Size().y, 564);
    EXPECT_FLOAT_EQ(Need(screen.List(), "Séries").Transform().Size().y, 282);
}

TEST_F(BadgeBoardTest, EarnedUnearnedAndHiddenMedalsShowTheirColourMarkNameAndProgress) {
    ShowcaseScreen& screen = OpenShelf();
    // Unearned and hidden medals share the palette's slot colour, which is read from the current
    // palette and not written as a number, so the expectation follows the palette in use.
    const Platform::Color slot = Palettes::Current().Slot;
    struct Case {
        const char* group;
        const char* id;
        Platform::Color fill;
        const char* icon;  // or the mark's text
        const char* mark;
        int markSize;
        const char* name;
        // Stands for "earned" throughout the loop: it selects white or faded icons and bright or
        // dim text. The fill is listed apart because each earned kind has its own colour.
        bool ink;
        const char* progress;  // null: no progress line
    };
    // Earned badges lose their progress line, unearned ones show it as "1/2", and hidden secrets
    // show neither progress nor real name. The two variant badges count towards 6, the cards of
    // this catalog, which is why their mark is "TOUT" and not a number.
    const Case cases[] = {
        {"Séries", "serie:s1", Ui::Hex(0x7FC4FF), "book", nullptr, 0, "Série A", true, nullptr},
        {"Séries", "serie:s2", slot, "book", nullptr, 0, "Série B", false, "1/2"},
        {"Familles complètes", "famille:Gamma", Ui::Hex(0x7FD38A), "pack", nullptr, 0, "Gamma", true, nullptr},
        {"Familles complètes", "famille:Alpha", slot, "pack", nullptr, 0, "Alpha", false, "2/3"},
        {"Variantes", "variante:Shiny:toutes", slot, nullptr, "TOUT", 40, "Toutes shiny", false, "2/6"},
        {"Variantes", "variante:Foil:toutes", slot, nullptr, "TOUT", 40, "Toutes brillantes", false, "2/6"},
        {"Raretés", "premiere:Epic", slot, nullptr, "1re", 40, "1re épique", false, "0/1"},
        {"Raretés", "toutes:Legendary", slot, "star", nullptr, 0, "Toutes les légendaires", false, "0/1"},
        {"Secrets", "secret:glitchee", slot, nullptr, "?", 56, "???", false, nullptr},
        {"Secrets", "secret:ultime", slot, nullptr, "?", 56, "???", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Node& tile = TileOf(screen, c.group, c.id);
        EXPECT_EQ(MedalFill(tile), c.fill);
        const bool earned = c.ink;
        // A medal carries an icon or a text mark, never both, so each branch looks for its own
        // kind and the icon branch also checks that the text is absent.
        if (c.icon) {
            const Node* icon = tile.Find(std::string("Insigne/Icône ") + c.icon);
            // ASSERT and not EXPECT, since the next line dereferences the icon. A failure here
            // ends the whole test, not just this case.
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->Get<Platform::Image>()->GetColor(),
                      earned ? Platform::Color::White() : (Platform::Color{1, 1, 1, 0.35f}));
            EXPECT_EQ(TextAt(tile, "Insigne/Marque"), nullptr);
        } else {
            const Platform::Text* mark = TextAt(tile, "Insigne/Marque");
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->GetText(), c.mark);
            EXPECT_EQ(mark->FontSize(), c.markSize);
            EXPECT_EQ(mark->GetColor(), earned ? Ui::Hex(0x3A2A1C) : Ui::InkDim());
        }
        const Platform::Text* name = TextAt(tile, "Nom");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetText(), c.name);
        EXPECT_EQ(name->GetColor(), earned ? Ui::Ink() : Ui::InkDim());
        const Platform::Text* progress = TextAt(tile, "Progression");
        EXPECT_EQ(progress != nullptr, c.progress != nullptr);
        // The check above does not stop the test on a mismatch, so both pointers are tested again
        // before the text is read.
        if (progress && c.progress) {
            EXPECT_EQ(progress->GetText(), c.progress);
        }
        // The name makes room for the progress line.
        EXPECT_FLOAT_EQ(name->GetNode().Transform().OffsetMin().y, c.progress ? 30 : 0);
    }
}

TEST_F(BadgeBoardTest, AnEarnedSecretShowsItsStarColourAndNameOnTheNextCommit) {
    ShowcaseScreen& screen = OpenShelf();
    // Both changes are made in memory first and one commit shows them. The board is read straight
    // after it without waiting a frame, so the redraw has to happen inside Commit.
    Session().Player().Collection().Add("a3", Variant::Glitched, 1);
    Session().Player().SetSheetPacksOpened(1);
    Session().Commit();
    // Five badges join the three already earned: the two secrets, the family Alpha, the first
    // legendary and all the legendaries, since this one card completes both rarity badges.
    EXPECT_EQ(TextOf(*screen.List()->Child(2)), "Badges · 8 / 20");
    struct Case {
        const char* id;
        Platform::Color fill;
        const char* name;
    };
    for (const Case& c : {Case{"secret:glitchee", Ui::Hex(0x7FF0E8), "1re glitchée"},
                          Case{"secret:planche", Ui::Hex(0xC99AF0), "Paquet de planche"}}) {
        SCOPED_TRACE(c.id);
        const Node& tile = TileOf(screen, "Secrets", c.id);
        EXPECT_EQ(MedalFill(tile), c.fill);
        ASSERT_NE(tile.Find("Insigne/Icône star"), nullptr);
        EXPECT_EQ(tile.Find("Insigne/Icône star")->Get<Platform::Image>()->GetColor(), Platform::Color::White());
        EXPECT_EQ(TextAt(tile, "Nom")->GetText(), c.name);
        EXPECT_EQ(TextAt(tile, "Progression"), nullptr);
    }
    EXPECT_EQ(TextAt(TileOf(screen, "Secrets", "secret:ultime"), "Nom")->GetText(), "???");
    // The glitched card was the catalog's one legendary, and the last card of its family.
    EXPECT_EQ(MedalFill(TileOf(screen, "Familles complètes", "famille:Alpha")), Ui::Hex(0x7FD38A));
    EXPECT_EQ(MedalFill(TileOf(screen, "Raretés", "premiere:Legendary")), Ui::RarityColor(Rarity::Legendary));
}

TEST_F(BadgeBoardTest, NamesMarksAndColoursOfEveryKind) {
    // The size decides when a variant tier counts as complete. With 100 cards, a target of 100
    // gives "TOUT" and "Toutes brillantes", while a target of 10 gives "10" and "10 brillantes".
    constexpr int catalogSize = 100;
    struct Case {
        Badge badge;
        std::string icon, mark, name;
        Platform::Color colour;
    };
    // Several badges share the ids "v", "r" or "s" and still expect different results, so mark,
    // name and colour must come from the kind, variant, rarity and target. Colours are also
    // expected in full for badges not yet earned, such as 3 of 10: the slot colour is not
    // BadgeColor's concern.
    const Case cases[] = {
        {Badge(BadgeKind::Series, "serie:x", 1, 4, "Cour de récré"), "book", "", "Cour de récré", Ui::Hex(0x7FC4FF)},
        {Badge(BadgeKind::Family, "famille:x", 1, 4, "Brainrot"), "pack", "", "Brainrot", Ui::Hex(0x7FD38A)},
        {Badge(BadgeKind::VariantTier, "v", 3, 10, "", Variant::Foil), "", "10", "10 brillantes",
         Ui::VariantColor(Variant::Foil)},
        {Badge(BadgeKind::VariantTier, "v", 3, 100, "", Variant::Foil), "", "TOUT", "Toutes brillantes",
         Ui::VariantColor(Variant::Foil)},
        {Badge(BadgeKind::VariantTier, "v", 3, 50, "", Variant::Shiny), "", "50", "50 shiny", Ui::Hex(0xFF8AD8)},
        {Badge(BadgeKind::VariantTier, "v", 3, 100, "", Variant::Golden), "", "TOUT", "Toutes dorées", Ui::Gold},
        {Badge(BadgeKind::VariantTier, "v", 3, 100, "", Variant::IridescentGold), "", "TOUT",
         "Toutes dorées irisées", Ui::VariantColor(Variant::IridescentGold)},
        {Badge(BadgeKind::FirstOfRarity, "r", 0, 1, "", Variant::Normal, Rarity::Epic), "", "1re", "1re épique",
         Ui::RarityColor(Rarity::Epic)},
        {Badge(BadgeKind::FirstOfRarity, "r", 0, 1, "", Variant::Normal, Rarity::Uncommon), "", "1re",
         "1re peu commune", Ui::RarityColor(Rarity::Uncommon)},
        {Badge(BadgeKind::AllOfRarity, "r", 0, 3, "", Variant::Normal, Rarity::Legendary), "star", "",
         "Toutes les légendaires", Ui::RarityColor(Rarity::Legendary)},
        {Badge(BadgeKind::FirstGlitched, "s", 1, 1), "star", "", "1re glitchée", Ui::Hex(0x7FF0E8)},
        {Badge(BadgeKind::SheetPack, "s", 1, 1), "star", "", "Paquet de planche", Ui::Hex(0xC99AF0)},
        {Badge(BadgeKind::UltimateCard, "s", 1, 1), "star", "", "Carte ultime", Ui::Gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BadgeBoard::Mark mark = BadgeBoard::BadgeMark(c.badge, false, catalogSize);
        EXPECT_EQ(mark.icon, c.icon);
        EXPECT_EQ(mark.text, c.mark);
        EXPECT_EQ(BadgeBoard::BadgeName(c.badge, catalogSize), c.name);
        EXPECT_EQ(BadgeBoard::BadgeColor(c.badge), c.colour);
        // The second argument hides the badge. Whatever its kind, the icon then disappears and the
        // mark becomes "?", so neither gives the secret away.
        const BadgeBoard::Mark hidden = BadgeBoard::BadgeMark(c.badge, true, catalogSize);
        EXPECT_EQ(hidden.icon, "");
        EXPECT_EQ(hidden.text, "?");
    }
    // Marks of one or two characters get the large size and "1re", with three, the small one.
    EXPECT_EQ(BadgeBoard::MarkSize("10"), 56);
    EXPECT_EQ(BadgeBoard::MarkSize("?"), 56);
    EXPECT_EQ(BadgeBoard::MarkSize("1re"), 40);
    // The counts sit on either side of a row's edge: 5 badges still fill one row of 282, a sixth
    // opens a second (564), and 11 need three (846).
    for (const auto& [count, height] : {std::pair{1, 282.0f}, {5, 282.0f}, {6, 564.0f}, {11, 846.0f}})
        EXPECT_FLOAT_EQ(BadgeBoard::GridHeight(count), height);
}

TEST_F(BadgeBoardTest, ACatalogWithoutSeriesHasNoSeriesGroupButTheHeaderCountsEveryBadge) {
    ZimbryCards::Testing::ScriptedRandom random;
    ZimbryCards::Testing::SettableClock clock;
    const Core::CardCatalog catalog = RegistryCatalog(false);
    const Core::GameConfig config;
    // Catalog, config, random source and clock are declared before the game that is built on them,
    // so they are destroyed after it.
    Core::ZimbryGame game(catalog, config, random, clock);
    Core::PlayerState player = game.NewPlayer();
    player.Collection().Add("g1", Variant::Normal, 1);

    Node& list = ScreenParts::ScrollList(*column, 0, 0);
    BadgeBoard::BuildBadges(list, game, player);
    // The empty group is left out altogether, with no "0 / 0" title or empty grid. The total falls
    // by its three badges, from 20 to 17, and the single "g1" completes the family Gamma.
    EXPECT_EQ(BoardRows(list, 0),
              (std::vector<std::string>{"Badges · 1 / 17", "Familles complètes   1 / 3", "[Familles complètes]",
                                        "Variantes   0 / 8", "[Variantes]", "Raretés   0 / 3", "[Raretés]",
                                        "Secrets   0 / 3", "[Secrets]"}));
}

}  // namespace
}  // namespace ZimbryCards::App::Testing
