/*
 * Opens packs against a scripted list of random results, so the number and order of the draws are
 * checked along with the outcome. A test queues draws in the order the engine makes them: the
 * sheet, then rarity, card and variants for each slot, then the gift and mini-game countdowns. It
 * then opens a pack and compares the PackResult and the counters, energy and collection left on
 * the player. SetUp builds the engine before the test body edits config or catalog, so those edits
 * must reach an engine that already exists.
 */
#include <climits>
#include <cmath>

#include "core/base/errors.h"
#include "game_fixture.h"

using namespace ZimbryCards::Core;
using namespace ZimbryCards::Testing;

namespace {

// Above the default sheet chance of 0.002, so the sheet draw misses.
constexpr double NoSheet = 0.5;
// Far above the default badge chances, such as 0.02 for Shiny, so the badge is not given.
constexpr double NoVariant = 0.9;

// Nine variant draws giving exactly `want` (0 is below every default chance).
void Variants9(ScriptedRandom& r, Variant want = Variant::Normal) {
    // The queue follows the order of Variants::Badges, with one draw for each badge even after
    // another has hit.
    for (Variant b : Variants::Badges) r.D(Variants::Has(want, b) ? 0.0 : NoVariant);
}

// One slot: the rarity draw (none under pity), the card pick among `count`, the variant draws.
void Slot(ScriptedRandom& r, std::optional<double> rarityDraw, int count, int index, Variant want = Variant::Normal) {
    // Under pity the rarity is already settled and the engine makes no draw for it; a spare entry
    // would put the later results out of step.
    if (rarityDraw) r.D(*rarityDraw);
    r.I(count, index);
    Variants9(r, want);
}

// A whole pack of Normal cards without countdown draws: Commons, then a Rare in the last slot.
void PlainSlots(ScriptedRandom& r, int packSize = 5) {
    r.D(NoSheet);
    // The same 0.1 means Common in the first slots and Rare in the last one, because the last slot
    // uses the guaranteed odds.
    for (int i = 0; i < packSize; ++i) Slot(r, 0.1, 1, 0);
}

std::vector<std::string> Ids(const PackResult& pack) {
    std::vector<std::string> ids;
    for (const auto& c : pack.Cards()) ids.push_back(c.Card().Id());
    return ids;
}

class Packs : public GameTest {
protected:
    PlayerState player{0, T0};
    // NewPlayer makes no random draws, so the call count is still zero when the test body starts.
    void SetUp() override { player = Game().NewPlayer(); }
};

}  // namespace

TEST_F(Packs, FirstPackOfANewPlayerDrawsInContractOrder) {
    random.D(NoSheet);
    Slot(random, 0.1, 1, 0, Variant::Shiny);                  // Common, Shiny
    Slot(random, 0.69, 1, 0);                                 // Common, Normal: a new combination
    Slot(random, 0.0, 1, 0, Variant::Shiny | Variant::Foil);  // Common again: Foil is the new badge
    Slot(random, 0.7, 1, 0);                                  // Uncommon (0.7 is not below 0.7)
    Slot(random, 0.9, 1, 0);                                  // guaranteed slot: Epic
    random.I(3, 2);                                           // gift countdown: 4 + 2 = 6
    random.I(3, 0);                                           // mini-game countdown: 3 + 0 = 3

    const auto pack = Game().TryBuyAndOpenPack(player);
    ASSERT_TRUE(pack);
    // 1 sheet draw + 5 slots of 11 (rarity, card, nine variants) + 2 countdowns = 58.
    EXPECT_EQ(random.Calls(), 58);
    EXPECT_TRUE(random.Done());
    EXPECT_EQ(Ids(*pack), (std::vector<std::string>{"c", "c", "c", "u", "e"}));
    const auto& cards = pack->Cards();
    EXPECT_EQ(cards[0].Variant(), Variant::Shiny);
    EXPECT_TRUE(cards[0].IsNewCard());
    EXPECT_EQ(cards[0].NewBadges(), Variant::Shiny);
    EXPECT_FALSE(cards[1].IsNewCard());
    EXPECT_TRUE(cards[1].IsNewVariant());
    // Normal here means no new badge: the combination is new to the player but carries none.
    EXPECT_EQ(cards[1].NewBadges(), Variant::Normal);
    EXPECT_EQ(cards[2].NewBadges(), Variant::Foil);
    EXPECT_FALSE(cards[3].FromGuaranteedSlot());
    EXPECT_TRUE(cards[4].FromGuaranteedSlot());
    EXPECT_EQ(pack->BestRarity(), Rarity::Epic);
    EXPECT_FALSE(pack->PityTriggered());
    EXPECT_FALSE(pack->Sheet());
    EXPECT_FALSE(pack->MiniGame());
    EXPECT_EQ(pack->GiftedPacks(), 0);
    EXPECT_TRUE(pack->CompletedSeries().empty());

    EXPECT_EQ(player.Energy().Current(), 90);
    EXPECT_EQ(player.PacksOpened(), 1);
    EXPECT_EQ(player.SheetPacksOpened(), 0);
    EXPECT_EQ(player.PacksSinceLegendary(), 1);
    // The pack that draws a count also uses one up: the gift count goes from 6 to 5, the mini-game
    // count from 3 to 2.
    EXPECT_EQ(player.PacksUntilAdOffer(), 5);
    EXPECT_EQ(player.PacksUntilMiniGame(), 2);
    EXPECT_EQ(player.Collection().Count("c", Variant::Normal), 1);
    EXPECT_EQ(player.Collection().Badges("c"), Variant::Shiny | Variant::Foil);
}

TEST_F(Packs, DuplicateInsideOnePack) {
    // With no rewards configured there is no game to announce, so no mini-game count is drawn and
    // the script needs only the gift one.
    config.MiniGameRewards.Clear();
    random.D(NoSheet);
    for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0, Variant::Golden);
    Slot(random, 0.1, 1, 0);
    random.I(3, 0);
    const PackResult pack = Game().OpenPack(player, true);
    EXPECT_TRUE(pack.Cards()[0].IsNewVariant());
    EXPECT_EQ(pack.Cards()[0].NewBadges(), Variant::Golden);
    // Cards drawn earlier in the same pack count as owned, so the second Golden copy is already a
    // duplicate.
    EXPECT_TRUE(pack.Cards()[1].IsDuplicate());
    EXPECT_EQ(pack.Cards()[1].NewBadges(), Variant::Normal);
    EXPECT_EQ(player.Collection().Count("c", Variant::Golden), 4);
}

TEST_F(Packs, PityAtTheThresholdAndOneShort) {
    config.MiniGameRewards.Clear();
    struct Case {
        int before;
        bool pity;
        std::string lastCard;
        int after;
    };
    // With 29 packs behind it, this pack is the 30th without a Legendary and its last card becomes
    // one, which resets the counter. With 28 the last card is an ordinary guaranteed Rare and the
    // counter moves to 29.
    for (const Case& c : {Case{29, true, "l", 0}, Case{28, false, "r", 29}}) {
        player.SetPacksSinceLegendary(c.before);
        // Both cases share one player, so the countdown is set again. At 3 it neither needs a
        // fresh draw nor reaches a gift in this pack.
        player.SetPacksUntilAdOffer(3);
        random.D(NoSheet);
        for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0);
        Slot(random, c.pity ? std::nullopt : std::optional<double>(0.1), 1, 0);
        const int callsBefore = random.Calls();
        const PackResult pack = Game().OpenPack(player, true);
        // 1 sheet draw + 5 slots of 11 = 56, less the one rarity draw that pity skips.
        EXPECT_EQ(random.Calls() - callsBefore, c.pity ? 55 : 56) << c.before;
        EXPECT_TRUE(random.Done());
        EXPECT_EQ(pack.PityTriggered(), c.pity);
        EXPECT_EQ(pack.Cards().back().Card().Id(), c.lastCard);
        EXPECT_EQ(player.PacksSinceLegendary(), c.after);
    }
}

TEST_F(Packs, LegendaryInAnySlotResetsThePityCounter) {
    config.MiniGameRewards.Clear();
    player.SetPacksSinceLegendary(12);
    player.SetPacksUntilAdOffer(3);
    random.D(NoSheet);
    Slot(random, 0.999, 1, 0);  // Legendary in the first slot
    for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0);
    Game().OpenPack(player, true);
    // The reset depends on a Legendary being given, not on the pity rule: 12 goes to 0 although
    // the last card is a Rare.
    EXPECT_EQ(player.PacksSinceLegendary(), 0);
}

TEST_F(Packs, CatalogWithoutLegendaryFallsBackBelow) {
    catalog = MakeCatalog({{"c1", Rarity::Common}, {"c2", Rarity::Common}, {"e1", Rarity::Epic}});
    config.MiniGameRewards.Clear();
    player.SetPacksSinceLegendary(29);
    player.SetPacksUntilAdOffer(10);
    for (int pack = 0; pack < 2; ++pack) {
        random.D(NoSheet);
        Slot(random, 0.75, 2, 1);  // Uncommon wanted: Common is the nearest below
        Slot(random, 0.95, 2, 0);  // Rare wanted: Common below comes before Epic above
        Slot(random, 0.999, 1, 0); // Legendary wanted: Epic
        Slot(random, 0.1, 2, 0);
        Slot(random, std::nullopt, 1, 0);  // pity: Legendary wanted, Epic given
        const PackResult result = Game().OpenPack(player, true);
        EXPECT_EQ(Ids(result), (std::vector<std::string>{"c2", "c1", "e1", "c1", "e1"}));
        EXPECT_TRUE(result.PityTriggered());
    }
    // An Epic given under pity does not reset the counter, which goes 29, 30, 31. The second pack
    // therefore falls under pity as well.
    EXPECT_EQ(player.PacksSinceLegendary(), 31);
    EXPECT_TRUE(random.Done());
}

TEST_F(Packs, OnlyHigherRaritiesAvailable) {
    catalog = MakeCatalog({{"r1", Rarity::Rare}});
    config.MiniGameRewards.Clear();
    player.SetPacksUntilAdOffer(10);
    // Four slots want a Common and nothing lies at or below it in the catalog, so the search turns
    // upwards to Rare.
    PlainSlots(random);
    EXPECT_EQ(Ids(Game().OpenPack(player, true)), (std::vector<std::string>(5, "r1")));
}

TEST_F(Packs, ShortOddsTableGivesItsHighestRarity) {
    // The odds now sum to 1 - 5e-10, while the draws below are 1 - 1e-10, past the last step of
    // the walk. Such a draw takes the highest rarity of the table in use: Legendary for the first
    // four slots, Epic for the guaranteed one.
    config.SlotOdds.Set(Rarity::Legendary, 0.005 - 5e-10);
    config.GuaranteedSlotOdds = {{Rarity::Rare, 0.5}, {Rarity::Epic, 0.5 - 5e-10}};
    config.MiniGameRewards.Clear();
    player.SetPacksUntilAdOffer(10);
    random.D(NoSheet);
    for (int i = 0; i < 4; ++i) Slot(random, 0.9999999999, 1, 0);
    Slot(random, 0.9999999999, 1, 0);
    EXPECT_EQ(Ids(Game().OpenPack(player, true)), (std::vector<std::string>{"l", "l", "l", "l", "e"}));
}

TEST_F(Packs, OddsAreWalkedByAscendingRarity) {
    // Taken in the listed order, a draw of 0.4 would give Legendary. By ascending rarity, Rare
    // covers 0 to 0.5 and is the answer.
    config.GuaranteedSlotOdds = {{Rarity::Legendary, 0.5}, {Rarity::Rare, 0.5}};
    config.MiniGameRewards.Clear();
    // A single slot is also the last one, so the guaranteed odds apply to it.
    config.PackSize = 1;
    player.SetPacksUntilAdOffer(10);
    random.D(NoSheet);
    Slot(random, 0.4, 1, 0);
    EXPECT_EQ(Ids(Game().OpenPack(player, true)), (std::vector<std::string>{"r"}));
}

TEST_F(Packs, ForcedSheetSkipsTheSheetDraw) {
    config.MiniGameRewards.Clear();
    player.SetPacksUntilAdOffer(10);
    Game().ForceSheetNextPack = Variant::Golden;
    for (int i = 0; i < 5; ++i) {
        // Under a sheet finish a card draws only Shiny and Glitched after its rarity and pick. A
        // hit is combined with the finish and does not replace it.
        random.D(0.1).I(1, 0);
        random.D(i == 0 ? 0.0 : 0.9).D(i == 1 ? 0.0 : 0.9);  // Shiny, then Glitched
    }
    const PackResult pack = Game().OpenPack(player, true);
    EXPECT_TRUE(random.Done());
    EXPECT_EQ(pack.Sheet(), Variant::Golden);
    EXPECT_EQ(pack.Cards()[0].Variant(), Variant::Golden | Variant::Shiny);
    EXPECT_EQ(pack.Cards()[1].Variant(), Variant::Golden | Variant::Glitched);
    EXPECT_EQ(pack.Cards()[4].Variant(), Variant::Golden);
    EXPECT_EQ(player.SheetPacksOpened(), 1);
    // The setting serves one pack: opening it clears the value, so the next pack draws for a sheet
    // again.
    EXPECT_FALSE(Game().ForceSheetNextPack);
}

TEST_F(Packs, ForcedSheetIsUsedUnchangedByAPackOfAnyKind) {
    config.PackSize = 1;
    ASSERT_TRUE(Game().StartFrenzy(player));
    // Having a value is what makes a sheet, not its bits: Normal is counted as a sheet pack too,
    // and 512, which names no badge, passes through unchanged.
    const Variant forced[] = {Variant::Normal, Variant::Shiny, Variant::Foil | Variant::Glitched,
                              static_cast<Variant>(512)};
    int sheets = 0;
    for (Variant finish : forced) {
        Game().ForceSheetNextPack = finish;
        random.D(0.1).I(1, 0).D(NoVariant).D(NoVariant);  // Rare, then only the Shiny and Glitched draws
        const auto pack = Game().TryOpenFrenzyPack(player);
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->Sheet(), finish) << ToString(finish);
        EXPECT_EQ(pack->Cards()[0].Variant(), finish) << ToString(finish);
        EXPECT_EQ(player.SheetPacksOpened(), ++sheets);
        EXPECT_FALSE(Game().ForceSheetNextPack);
    }
    EXPECT_TRUE(random.Done());
    // Frenzy packs without a Legendary still count toward pity.
    EXPECT_EQ(player.PacksSinceLegendary(), 4);
}

TEST_F(Packs, DrawnSheetFinish) {
    config.MiniGameRewards.Clear();
    config.PackSize = 1;
    player.SetPacksUntilAdOffer(10);
    // Weights of Foil .. Glitched total 0.03; Shiny is never a sheet finish.
    const std::pair<double, Variant> cases[] = {
        {0.0, Variant::Foil}, {0.34, Variant::Holo}, {0.99999, Variant::Glitched}, {0.999999999999, Variant::Glitched}};
    for (const auto& [v, finish] : cases) {
        // 0.0019 is below the 0.002 chance, so a second draw picks the finish by weight. Foil
        // holds 0.01 of the 0.03, so 0.34, which scales to 0.0102, falls just past it into Holo.
        // 0.99999 scales to 0.0299997, within the last 0.0005, which belongs to Glitched.
        random.D(0.0019).D(v);
        random.D(0.1).I(1, 0).D(NoVariant).D(NoVariant);
        const PackResult pack = Game().OpenPack(player, true);
        EXPECT_EQ(pack.Sheet(), finish) << v;
        EXPECT_EQ(pack.Cards()[0].Variant(), finish) << v;
    }
    // At the chance itself there is no sheet.
    random.D(0.002);
    Slot(random, 0.1, 1, 0);
    EXPECT_FALSE(Game().OpenPack(player, true).Sheet());
    EXPECT_TRUE(random.Done());
}

TEST_F(Packs, SheetWithoutFinishWeightsMakesNoSecondDraw) {
    // Shiny is the sole entry and cannot be a sheet finish, so the finish weights sum to zero. The
    // sheet chance hits, but there is nothing to choose from, and the pack goes on as a plain one.
    config.VariantChances = {{Variant::Shiny, 0.5}};
    config.SheetPackChance = 1;
    config.MiniGameRewards.Clear();
    config.PackSize = 1;
    player.SetPacksUntilAdOffer(10);
    random.D(0.0);
    random.D(0.1).I(1, 0).D(0.4);  // one variant draw: Shiny only
    const PackResult pack = Game().OpenPack(player, true);
    EXPECT_FALSE(pack.Sheet());
    EXPECT_EQ(pack.Cards()[0].Variant(), Variant::Shiny);
    EXPECT_TRUE(random.Done());
}

TEST_F(Packs, ForcedVariantGoesToTheLastCardOnce) {
    config.MiniGameRewards.Clear();
    player.SetPacksUntilAdOffer(10);
    Game().ForceVariantNextPack = Variant::Glitched;
    random.D(NoSheet);
    for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0);
    // The last card still makes its nine draws. The forced badge is added on top without a draw,
    // so a drawn Shiny and the forced Glitched end up together.
    Slot(random, 0.1, 1, 0, Variant::Shiny);
    const PackResult first = Game().OpenPack(player, true);
    EXPECT_EQ(first.Cards()[3].Variant(), Variant::Normal);
    EXPECT_EQ(first.Cards()[4].Variant(), Variant::Shiny | Variant::Glitched);
    EXPECT_EQ(first.Cards()[4].NewBadges(), Variant::Shiny | Variant::Glitched);
    EXPECT_FALSE(Game().ForceVariantNextPack);
    PlainSlots(random);
    EXPECT_EQ(Game().OpenPack(player, true).Cards()[4].Variant(), Variant::Normal);
}

TEST_F(Packs, GiftCountdownComesEveryNthCountedPack) {
    config.MiniGameRewards.Clear();
    std::vector<int> gifts;
    for (int pack = 1; pack <= 5; ++pack) {
        PlainSlots(random);
        // The count is 0 at the start and again after the gift in pack 4. The next counted pack
        // draws the new one, not the pack that gave the gift.
        if (pack == 1 || pack == 5) random.I(3, 0);  // a fresh count: 4
        gifts.push_back(Game().OpenPack(player, true).GiftedPacks());
    }
    EXPECT_EQ(gifts, (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(player.BonusPacks(), 1);
    EXPECT_EQ(player.PacksUntilAdOffer(), 3);
    EXPECT_TRUE(random.Done());
}

TEST_F(Packs, MiniGameCountdownAnnouncesAGame) {
    config.MiniGameRewards = {{MiniGame::AuraBattle, {5, 10}}, {MiniGame::Flush, {1, 2}}, {MiniGame::CushionFart, {3, 4}}};
    player.SetPacksUntilAdOffer(10);
    // One pack left: the pack below takes the count to 0 and makes one more draw to choose the
    // game.
    player.SetPacksUntilMiniGame(1);
    PlainSlots(random);
    random.I(3, 1);  // keys by ascending value: CushionFart, Flush, AuraBattle
    const PackResult pack = Game().OpenPack(player, true);
    EXPECT_EQ(pack.MiniGame(), MiniGame::Flush);
    EXPECT_EQ(player.PendingMiniGame(), MiniGame::Flush);
    EXPECT_EQ(player.PacksUntilMiniGame(), 0);

    // While it is pending the countdown is frozen and draws nothing; the gift countdown runs on.
    for (int i = 0; i < 2; ++i) {
        PlainSlots(random);
        EXPECT_FALSE(Game().OpenPack(player, true).MiniGame());
    }
    EXPECT_EQ(player.PacksUntilMiniGame(), 0);
    // The three counted packs so far took the gift count from 10 to 7.
    EXPECT_EQ(player.PacksUntilAdOffer(), 7);

    // Once played or skipped, the next counted pack draws a new count.
    player.SetPendingMiniGame(std::nullopt);
    PlainSlots(random);
    random.I(3, 2);  // 3 + 2 = 5
    EXPECT_FALSE(Game().OpenPack(player, true).MiniGame());
    EXPECT_EQ(player.PacksUntilMiniGame(), 4);
    EXPECT_TRUE(random.Done());
}

TEST_F(Packs, FrenzyPacksAreFreeAndMoveNoCountdown) {
    std::vector<SeriesDefinition> series;
    series.emplace_back("s", "", std::vector<std::string>{"c"}, 2);
    catalog = OnePerRarity(std::move(series));
    // No frenzy has been started yet, so the pack is refused.
    EXPECT_FALSE(Game().TryOpenFrenzyPack(player));
    ASSERT_TRUE(Game().StartFrenzy(player));
    player.SetPacksSinceLegendary(29);
    // No countdown draws are queued, although both counts stand at 0, where a counted pack would
    // draw new ones.
    random.D(NoSheet);
    for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0);
    Slot(random, std::nullopt, 1, 0);
    const auto pack = Game().TryOpenFrenzyPack(player);
    ASSERT_TRUE(pack);
    EXPECT_TRUE(random.Done());
    EXPECT_TRUE(pack->PityTriggered());
    EXPECT_EQ(player.PacksSinceLegendary(), 0);
    // Energy and the two countdowns stay put, while the opened count, pity and series rewards move
    // as they do for other packs.
    EXPECT_EQ(player.PacksOpened(), 1);
    EXPECT_EQ(player.Energy().Current(), 100);
    EXPECT_EQ(player.PacksUntilAdOffer(), 0);
    EXPECT_EQ(player.PacksUntilMiniGame(), 0);
    ASSERT_EQ(pack->CompletedSeries().size(), 1u);  // series are claimed by frenzy packs too
    EXPECT_EQ(player.BonusPacks(), 2);
    At(Seconds(30));
    EXPECT_FALSE(Game().TryOpenFrenzyPack(player));
}

TEST_F(Packs, SeriesAreClaimedOnceInCatalogOrder) {
    std::vector<SeriesDefinition> series;
    // The pack gives c and u, which completes s-late and s-early but not s-epic. The result
    // follows the catalog order, although s-early needs just the first card and s-late needs the
    // second as well.
    series.emplace_back("s-late", "", std::vector<std::string>{"u", "c"}, 2);
    series.emplace_back("s-epic", "", std::vector<std::string>{"e"}, 1);
    series.emplace_back("s-early", "", std::vector<std::string>{"c"}, 3);
    catalog = OnePerRarity(std::move(series));
    config.MiniGameRewards.Clear();
    player.SetPacksUntilAdOffer(10);
    random.D(NoSheet);
    Slot(random, 0.1, 1, 0);
    Slot(random, 0.8, 1, 0);
    for (int i = 0; i < 3; ++i) Slot(random, 0.1, 1, 0);
    const PackResult pack = Game().OpenPack(player, true);
    ASSERT_EQ(pack.CompletedSeries().size(), 2u);
    EXPECT_EQ(pack.CompletedSeries()[0]->Id(), "s-late");
    EXPECT_EQ(pack.CompletedSeries()[1]->Id(), "s-early");
    EXPECT_EQ(player.BonusPacks(), 5);
    EXPECT_EQ(player.CompletedSeries().size(), 2u);
    // A reward is paid once, so a second claim finds nothing and the 2 + 3 bonus packs stay at 5.
    EXPECT_TRUE(Game().ClaimCompletedSeries(player).empty());
    player.Collection().Add("e", Variant::Normal, 1);  // owned outside a pack: claimed by the next claim
    const auto late = Game().ClaimCompletedSeries(player);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0]->Id(), "s-epic");
    EXPECT_EQ(player.BonusPacks(), 6);
}

TEST_F(Packs, BoughtPackNeedsTheWholeCost) {
    player.Energy().SetCurrent(9);
    EXPECT_FALSE(Game().TryBuyAndOpenPack(player));
    EXPECT_EQ(player.Energy().Current(), 9);
    EXPECT_EQ(player.PacksOpened(), 0);
    // A pack costs 10, one more than is held. The refusal leaves the energy, the counter and the
    // random source untouched.
    EXPECT_EQ(random.Calls(), 0);
}

TEST_F(Packs, FullReserveRestartsTheTimerAtPayment) {
    config.MiniGameRewards.Clear();
    At(Duration::FromHours(3));
    PlainSlots(random);
    random.I(3, 0);
    ASSERT_TRUE(Game().TryBuyAndOpenPack(player));
    EXPECT_EQ(player.Energy().Current(), 90);
    // Three hours at a full reserve must not be saved up: with the timer still at T0, the next
    // refresh would refill the 10 points at once. It restarts at payment, so the first point is
    // due 60 s later.
    EXPECT_EQ(player.Energy().LastRegenUtc(), T0 + Duration::FromHours(3));
    At(Duration::FromHours(3) + Seconds(59));
    Game().Refresh(player);
    EXPECT_EQ(player.Energy().Current(), 90);
    At(Duration::FromHours(3) + Seconds(60));
    Game().Refresh(player);
    EXPECT_EQ(player.Energy().Current(), 91);
}

TEST_F(Packs, BonusPacksAreCountedPacks) {
    config.MiniGameRewards.Clear();
    EXPECT_FALSE(Game().TryOpenBonusPack(player));
    player.SetBonusPacks(1);
    player.Energy().SetCurrent(0);
    PlainSlots(random);
    // A bonus pack moves the gift countdown just as a bought one does: 4 is drawn and 3 is left.
    random.I(3, 0);
    ASSERT_TRUE(Game().TryOpenBonusPack(player));
    EXPECT_EQ(player.BonusPacks(), 0);
    EXPECT_EQ(player.Energy().Current(), 0);
    EXPECT_EQ(player.PacksUntilAdOffer(), 3);
}

TEST_F(Packs, CountersFromASaveStopAtTheIntMaximum) {
    catalog = MakeCatalog({{"c1", Rarity::Common}});
    config.MiniGameRewards.Clear();
    // One more step would overflow these int counters, which is undefined behaviour, so they must
    // stay at INT_MAX. The pity test still has to hold at that value.
    player.SetPacksOpened(INT_MAX);
    player.SetPacksSinceLegendary(INT_MAX);
    player.SetBonusPacks(INT_MAX);
    player.SetPacksUntilAdOffer(1);
    random.D(NoSheet);
    for (int i = 0; i < 4; ++i) Slot(random, 0.1, 1, 0);
    Slot(random, std::nullopt, 1, 0);
    const PackResult pack = Game().OpenPack(player, true);
    EXPECT_TRUE(pack.PityTriggered());
    // The result reports the gift although the stored total has no room for it. The count goes
    // from 1 to 0 without a draw, as a new count is left to the next pack.
    EXPECT_EQ(pack.GiftedPacks(), 1);
    EXPECT_EQ(player.PacksOpened(), INT_MAX);
    EXPECT_EQ(player.PacksSinceLegendary(), INT_MAX);
    EXPECT_EQ(player.BonusPacks(), INT_MAX);
}
