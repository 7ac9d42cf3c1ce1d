/*
 * Checks how the copies a player owns turn into lists of looks, a rarest look, showcase places and
 * registry progress. A test gives copies to the collection, then asks the engine, which combines
 * them with the catalog and the variant chances in the config. Those chances decide both the order
 * of a list of looks and the choice of the rarest one. The showcase is kept on the player, so in
 * the pin and swap tests each step starts from the shelf the previous one left.
 */
#include <gtest/gtest.h>

#include "core/base/errors.h"
#include "core/looks.h"
#include "core/zimbry_game.h"
#include "support/engine_with_player.h"
#include "support/test_catalog.h"

using namespace ZimbryCards::Core;
using ZimbryCards::Testing::MakeCatalog;

namespace {

constexpr Variant Shiny = Variant::Shiny, Foil = Variant::Foil, Holo = Variant::Holo,
                  Iridescent = Variant::Iridescent, Golden = Variant::Golden, GoldFoil = Variant::GoldFoil,
                  HoloGold = Variant::HoloGold, IridescentGold = Variant::IridescentGold,
                  Glitched = Variant::Glitched, Normal = Variant::Normal;

// The one series holds a and c, with b outside it. Give writes straight to the collection without
// asking the catalog, so a test can own the id ghost, which the catalog lacks.
struct LooksTest : ZimbryCards::Testing::EngineWithPlayer {
    LooksTest()
        : EngineWithPlayer(MakeCatalog({{"a", Rarity::Common, "F"}, {"b", Rarity::Rare, "F"}, {"c", Rarity::Legendary, "G"}},
                                       {SeriesDefinition("s", "Série", {"a", "c"}, 1)})) {}
    void Give(const std::string& id, Variant v, int copies = 1) { Player().Collection().Add(id, v, copies); }

    // The looks as (variant, copies) pairs.
    static std::vector<std::pair<Variant, int>> Pairs(const std::vector<CardLook>& looks) {
        std::vector<std::pair<Variant, int>> out;
        for (const CardLook& l : looks) out.emplace_back(l.Variant(), l.Copies());
        return out;
    }
    // Holds occupied places only, so an emptied place shows up as a missing key.
    std::map<int, std::string> Shelf() {
        std::map<int, std::string> out;
        for (const auto& [slot, look] : Player().Showcase()) out[slot] = look.ToString();
        return out;
    }
};

using Looks = std::vector<std::pair<Variant, int>>;

TEST_F(LooksTest, LookChanceIsTheProductOfTheBaseChances) {
    // Normal has no badge bits, so its product is empty and gives 1.
    EXPECT_EQ(Game().LookChance(Normal), 1.0);
    EXPECT_EQ(Game().LookChance(Glitched), 0.0005);
    EXPECT_EQ(Game().LookChance(Shiny | Foil), 0.02 * 0.01);
    EXPECT_EQ(Game().LookChance(Shiny | static_cast<Variant>(512)), 0.02);  // unnamed bits are ignored
    config.VariantChances.Erase(Holo);
    game.reset();
    // Without an entry Holo has chance 0, which makes the whole product 0.
    EXPECT_EQ(Game().LookChance(Shiny | Holo), 0.0);
}

TEST_F(LooksTest, PlainSideOfANormalOnlyCard) {
    Give("a", Normal, 3);
    // false asks for the side without Shiny. Normal and seven badges are listed even at 0 copies,
    // but Glitched is left out until a copy exists.
    EXPECT_EQ(Pairs(Game().Looks(Player(), "a", false)),
              (Looks{{Normal, 3},
                     {Foil, 0},
                     {Holo, 0},
                     {Iridescent, 0},
                     {Golden, 0},
                     {GoldFoil, 0},
                     {HoloGold, 0},
                     {IridescentGold, 0}}));
    // b has no copies, yet gets the same eight places, the first of them checked as locked.
    const auto locked = Game().Looks(Player(), "b", false);
    ASSERT_EQ(locked.size(), 8u);
    EXPECT_FALSE(locked[0].Unlocked());
}

TEST_F(LooksTest, EachSideListsItsOwnedCombinations) {
    Give("a", Glitched);
    Give("a", Shiny | Glitched, 2);
    Give("a", Foil | Holo);
    Give("a", Shiny | Foil);
    // These are the plain looks with Shiny added. Shiny | Foil fills a place that is listed
    // anyway, while Shiny | Glitched appears because it is owned. It comes last as the least
    // likely: 0.02 * 0.0005 = 0.00001.
    EXPECT_EQ(Pairs(Game().Looks(Player(), "a", true)),
              (Looks{{Shiny, 0},
                     {Shiny | Foil, 1},
                     {Shiny | Holo, 0},
                     {Shiny | Iridescent, 0},
                     {Shiny | Golden, 0},
                     {Shiny | GoldFoil, 0},
                     {Shiny | HoloGold, 0},
                     {Shiny | IridescentGold, 0},
                     {Shiny | Glitched, 2}}));
    const Looks plain = Pairs(Game().Looks(Player(), "a", false));
    // Eight standing looks plus two that are there through ownership: Glitched and Foil | Holo.
    ASSERT_EQ(plain.size(), 10u);
    EXPECT_EQ(plain[8], std::make_pair(Glitched, 1));  // 0.0005, after IridescentGold 0.001
    EXPECT_EQ(plain[9], std::make_pair(Foil | Holo, 1));  // 0.00007
}

TEST_F(LooksTest, EqualChancesGoByValueUpInLooksAndDownInRarestLook) {
    config.VariantChances.Set(Holo, 0.01);  // as rare as Foil
    Give("a", Foil);
    Give("a", Holo);
    const Looks plain = Pairs(Game().Looks(Player(), "a", false));
    // Foil and Holo tie at 0.01. The lower value is listed first, while RarestLook settles the
    // same tie for the higher one.
    EXPECT_EQ(plain[1], std::make_pair(Foil, 1));
    EXPECT_EQ(plain[2], std::make_pair(Holo, 1));
    EXPECT_EQ(Game().RarestLook(Player(), "a", std::nullopt, Normal), Holo);
}

TEST_F(LooksTest, AllLooksOfACard) {
    Give("a", Normal);
    Give("a", Shiny | Glitched);
    Give("a", Foil, 4);
    // Without a side argument, both sides share one list. a has Shiny only within Shiny | Glitched
    // and gets no bare Shiny entry, while b, with no copies, gets one at 0.
    EXPECT_EQ(Pairs(Game().Looks(Player(), "a")),
              (Looks{{Normal, 1},
                     {Foil, 4},
                     {Holo, 0},
                     {Iridescent, 0},
                     {Golden, 0},
                     {GoldFoil, 0},
                     {HoloGold, 0},
                     {IridescentGold, 0},
                     {Shiny | Glitched, 1}}));
    // Not owned: Normal and the eight visible badges, never a locked Glitched look.
    EXPECT_EQ(Pairs(Game().Looks(Player(), "b")),
              (Looks{{Normal, 0},
                     {Shiny, 0},
                     {Foil, 0},
                     {Holo, 0},
                     {Iridescent, 0},
                     {Golden, 0},
                     {GoldFoil, 0},
                     {HoloGold, 0},
                     {IridescentGold, 0}}));
}

TEST_F(LooksTest, LooksOfAnUnknownCardRaise) {
    // Owning copies is not enough: the id must also be in the catalog, or both forms of Looks
    // raise.
    Give("ghost", Normal);
    EXPECT_THROW(Game().Looks(Player(), "ghost", false), KeyNotFoundError);
    EXPECT_THROW(Game().Looks(Player(), "ghost"), KeyNotFoundError);
}

TEST_F(LooksTest, RarestLookUnderItsFilters) {
    Give("a", Normal, 2);
    Give("a", Foil);
    Give("a", Shiny);
    Give("a", Shiny | Golden);
    Give("a", Glitched);
    // Normal has no bits, so as mustHave it asks for nothing and as mustNotHave it excludes
    // nothing. One forbidden bit is enough to drop a look: excluding Shiny | Glitched also removes
    // Shiny | Golden. A result of Normal can mean no match, no copies, or that Normal really is
    // the rarest look left.
    const struct {
        std::optional<Variant> mustHave;
        Variant mustNotHave;
        Variant expected;
    } cases[] = {
        {std::nullopt, Normal, Shiny | Golden},  // 0.00006 beats Glitched 0.0005
        {Normal, Normal, Shiny | Golden},
        {Shiny, Golden, Shiny},
        {Foil, Normal, Foil},
        {Holo, Normal, Normal},  // nothing matches
        {std::nullopt, Shiny, Glitched},
        {std::nullopt, Shiny | Glitched, Foil},
        {std::nullopt, Shiny | Glitched | Foil, Normal},  // the Normal copies are the rarest left
        {Shiny | Golden, Glitched, Shiny | Golden},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game().RarestLook(Player(), "a", c.mustHave, c.mustNotHave), c.expected)
            << ToString(c.mustHave.value_or(Normal)) << " / " << ToString(c.mustNotHave);
    EXPECT_EQ(Game().RarestLook(Player(), "b", std::nullopt, Normal), Normal);  // not owned
}

TEST_F(LooksTest, PinMovesOrReplacesAndRefusesWhatIsNotOwned) {
    Give("a", Normal);
    Give("a", Shiny, 3);
    Give("b", Foil);
    EXPECT_TRUE(Game().PinToShowcase(Player(), 2, "a", Shiny));
    // The shelf records which look is shown, not how many are owned: the player has 3 copies, the
    // pinned look says 0.
    EXPECT_EQ(Player().Showcase().at(2).Copies(), 0);
    // A look stands in one place at a time, so pinning it at 5 empties 2.
    EXPECT_TRUE(Game().PinToShowcase(Player(), 5, "a", Shiny));
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{5, "a Shiny"}}));
    EXPECT_TRUE(Game().PinToShowcase(Player(), 0, "b", Foil));
    // Place 5 is taken, so this replaces the Shiny look there.
    EXPECT_TRUE(Game().PinToShowcase(Player(), 5, "a", Normal));
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{0, "b Foil"}, {5, "a Normal"}}));

    // With six places the valid range is 0 to 5; these are the values just outside it.
    for (int slot : {-1, 6}) EXPECT_FALSE(Game().PinToShowcase(Player(), slot, "a", Shiny));
    EXPECT_FALSE(Game().PinToShowcase(Player(), 1, "a", Foil));  // not that combination
    EXPECT_FALSE(Game().PinToShowcase(Player(), 1, "c", Normal));
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{0, "b Foil"}, {5, "a Normal"}}));

    Game().ClearShowcaseSlot(Player(), 0);
    // Clearing an empty place, or one out of range as below, changes nothing and raises nothing.
    Game().ClearShowcaseSlot(Player(), 3);
    Game().ClearShowcaseSlot(Player(), 99);
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{5, "a Normal"}}));

    config.ShowcaseSlots = 8;  // the rules follow the configured size
    EXPECT_TRUE(Game().PinToShowcase(Player(), 7, "a", Shiny));
}

TEST_F(LooksTest, SwapMovesAndRefuses) {
    Give("a", Normal);
    Give("b", Normal);
    Game().PinToShowcase(Player(), 1, "a", Normal);
    Game().PinToShowcase(Player(), 4, "b", Normal);
    EXPECT_TRUE(Game().SwapShowcaseSlots(Player(), 1, 4));
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{1, "b Normal"}, {4, "a Normal"}}));
    EXPECT_TRUE(Game().SwapShowcaseSlots(Player(), 0, 1));  // a move into an empty place
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{0, "b Normal"}, {4, "a Normal"}}));

    // The same place twice, first empty and then filled; two empty places; then an index outside 0
    // to 5 on either side. None of them may change the shelf.
    const std::pair<int, int> refused[] = {{1, 1}, {0, 0}, {2, 3}, {-1, 0}, {0, -1}, {0, 6}, {6, 4}};
    for (const auto& [a, b] : refused) EXPECT_FALSE(Game().SwapShowcaseSlots(Player(), a, b)) << a << "," << b;
    EXPECT_EQ(Shelf(), (std::map<int, std::string>{{0, "b Normal"}, {4, "a Normal"}}));
}

TEST_F(LooksTest, SeriesAndRegistryProgress) {
    const RegistryProgress fresh = Game().Progress(Player());
    // 3 cards with 8 visible badges each make 24. Glitched is counted apart, in the last value,
    // and has no total.
    EXPECT_EQ(fresh, RegistryProgress(0, 3, 0, 24, 0));
    EXPECT_EQ(fresh.Cards(), 0.0);
    EXPECT_EQ(fresh.WithBadges(), 0.0);
    EXPECT_EQ(Game().SeriesProgress(Player(), catalog.Series()[0]), 0);

    Give("a", Shiny | Foil);
    Give("a", Shiny, 5);
    Give("a", Glitched);
    Give("c", Normal);
    Give("ghost", Holo | Glitched);  // outside the catalog: not counted
    const RegistryProgress p = Game().Progress(Player());
    // a and c are owned. Shiny and Foil on a make 2 badges, the 5 further Shiny copies add
    // nothing, and Glitched goes to the last count.
    EXPECT_EQ(p, RegistryProgress(2, 3, 2, 24, 1));
    EXPECT_DOUBLE_EQ(p.Cards(), 2.0 / 3);
    // (2 cards + 2 badges) / (3 cards + 24 badges); Glitched is in neither sum.
    EXPECT_DOUBLE_EQ(p.WithBadges(), 4.0 / 27);
    EXPECT_EQ(Game().SeriesProgress(Player(), catalog.Series()[0]), 2);

    // Zero totals give 0 instead of dividing 0 by 0.
    EXPECT_EQ(RegistryProgress(0, 0, 0, 0, 0).Cards(), 0.0);
    EXPECT_EQ(RegistryProgress(0, 0, 0, 0, 0).WithBadges(), 0.0);
}

}  // namespace
