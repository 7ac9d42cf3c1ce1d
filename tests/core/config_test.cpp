/*
 * Pins the default game settings and the checks Validate runs on them. ValidationMessage applies
 * one change to a fresh default record and returns the text of the failing check, so each table
 * row is a small edit with its expected message. That text depends on the current culture, which
 * is shared state: the fixture sets the invariant culture before a test and puts the old one back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/base/errors.h"
#include "core/base/format.h"
#include "core/game_config.h"

using namespace ZimbryCards::Core;

namespace {

// The message of the first failing check, or "" when the record passes.
std::string ValidationMessage(const std::function<void(GameConfig&)>& change) {
    // A new record on each call, so one row's change cannot reach the next.
    GameConfig config;
    change(config);
    try {
        config.Validate();
        return "";
    } catch (const InvalidOperationError& e) {
        return e.what();
    }
}

// Tests that compare validation messages need this fixture, because the totals inside them are
// written with the current culture's decimal separator.
class GameConfigValidation : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the next line overwrites it.
        saved_ = Culture::Current();
        Culture::SetCurrent(Culture::Invariant());
    }
    // Runs even after a failed assertion, so the culture one test picks, French for instance, does
    // not leak into later tests.
    void TearDown() override { Culture::SetCurrent(saved_); }

private:
    Culture saved_;
};

}  // namespace

TEST(GameConfig, Defaults) {
    const GameConfig c;
    EXPECT_EQ(c.PackSize, 5);
    EXPECT_EQ(c.SlotOdds.Count(), 5u);
    // The table iterates in the order its entries were added, which makes the first entry
    // meaningful.
    EXPECT_EQ(c.SlotOdds.begin()->first, Rarity::Common);
    EXPECT_DOUBLE_EQ(c.SlotOdds.At(Rarity::Legendary), 0.005);
    // The guaranteed slot has no entry for Common at all, rather than one with zero odds.
    EXPECT_FALSE(c.GuaranteedSlotOdds.Contains(Rarity::Common));
    EXPECT_DOUBLE_EQ(c.GuaranteedSlotOdds.At(Rarity::Epic), 0.16);
    std::vector<Variant> order;
    for (const auto& e : c.VariantChances) order.push_back(e.first);
    // The variant table must hold the base variants in badge order, with none missing or extra.
    // The four-iterator form of equal also compares the lengths.
    EXPECT_TRUE(std::equal(order.begin(), order.end(), Variants::Badges.begin(), Variants::Badges.end()));
    // A tick is 100 nanoseconds, ten million to the second: 600,000,000 ticks make one minute, and
    // the cycle below makes 24 hours.
    EXPECT_EQ(c.EnergyRegenInterval.ticks, 600'000'000);
    EXPECT_EQ(c.DailyCycleLength.ticks, 864'000'000'000);
    // These come to 30 seconds, 30 minutes and 2 hours.
    EXPECT_EQ(c.FrenzyDuration.ticks, 300'000'000);
    EXPECT_EQ(c.QuickRevealDuration.ticks, 18'000'000'000);
    EXPECT_EQ(c.ReserveBoostDuration.ticks, 72'000'000'000);
    // Fails as soon as one of the three daily limits is set by default.
    EXPECT_FALSE(c.RewardedAdsPerDay || c.MiniGameEnergyPerDay || c.RecycleEnergyPerDay);
    EXPECT_EQ(c.AdOfferEveryPacks, (IntRange{4, 6}));
    EXPECT_EQ(c.MiniGameEveryPacks, (IntRange{3, 5}));
    EXPECT_EQ(c.MiniGameRewards.At(MiniGame::AuraBattle), (IntRange{5, 10}));
    EXPECT_EQ(c.AlchemyCost.At(Rarity::Legendary), 80);
    EXPECT_DOUBLE_EQ(c.AlchemyBoostPerCard.At(Rarity::Legendary), 1.8);
    EXPECT_EQ(c.RecycleEnergy.At(Rarity::Epic), 4);
}

TEST(GameConfig, RecordsShareNoTable) {
    GameConfig a;
    // Built before the change to a, so a table shared between records would show 0.5 here.
    const GameConfig b;
    a.SlotOdds.Set(Rarity::Common, 0.5);
    EXPECT_DOUBLE_EQ(b.SlotOdds.At(Rarity::Common), 0.7);
}

TEST_F(GameConfigValidation, EveryCheckWithItsMessage) {
    struct Case {
        const char* what;
        std::function<void(GameConfig&)> change;
        const char* message;
    };
    // A row can break several rules to fix which one is reported. The negative Rare odds also
    // spoil the total, yet the sign is checked first. Setting Common to 0.699 lowers the total by
    // 0.001, to 0.999, and removing Epic's 0.16 leaves 0.84. In the walk order row, Glitched keeps
    // its place in the table while Normal is added at the end, so the bad chance is met before the
    // bad key: entries are checked one by one, not all keys first. A cooldown of 29 seconds falls
    // just short of the 30-second frenzy.
    const Case cases[] = {
        {"defaults", [](GameConfig&) {}, ""},
        {"pack size", [](GameConfig& c) { c.PackSize = 0; }, "Un paquet doit contenir au moins une carte."},
        {"slot odds negative", [](GameConfig& c) { c.SlotOdds.Set(Rarity::Rare, -0.07); c.SlotOdds.Set(Rarity::Epic, 0.5); },
         "SlotOdds contient une probabilité négative."},
        {"slot odds sum", [](GameConfig& c) { c.SlotOdds.Set(Rarity::Common, 0.699); },
         "SlotOdds doit totaliser 1 (actuellement 0.999)."},
        {"slot odds empty", [](GameConfig& c) { c.SlotOdds.Clear(); }, "SlotOdds doit totaliser 1 (actuellement 0)."},
        {"guaranteed odds", [](GameConfig& c) { c.GuaranteedSlotOdds.Set(Rarity::Common, -0.1); },
         "GuaranteedSlotOdds contient une probabilité négative."},
        {"guaranteed sum", [](GameConfig& c) { c.GuaranteedSlotOdds.Erase(Rarity::Epic); },
         "GuaranteedSlotOdds doit totaliser 1 (actuellement 0.84)."},
        {"pity", [](GameConfig& c) { c.PityThreshold = 0; }, "Le seuil de pitié doit être positif."},
        {"sheet low", [](GameConfig& c) { c.SheetPackChance = -0.01; }, "La chance de paquet de planche doit être entre 0 et 1."},
        {"sheet high", [](GameConfig& c) { c.SheetPackChance = 1.01; }, "La chance de paquet de planche doit être entre 0 et 1."},
        {"variant key Normal", [](GameConfig& c) { c.VariantChances.Set(Variant::Normal, 0.1); },
         "VariantChances : Normal n'est pas une variante de base."},
        {"variant key combination", [](GameConfig& c) { c.VariantChances.Set(Variant::Shiny | Variant::Foil, 0.1); },
         "VariantChances : Shiny, Foil n'est pas une variante de base."},
        {"variant chance", [](GameConfig& c) { c.VariantChances.Set(Variant::Holo, 1.5); },
         "La chance de la variante Holo doit être entre 0 et 1."},
        {"variant walk order", [](GameConfig& c) { c.VariantChances.Set(Variant::Glitched, -1); c.VariantChances.Set(Variant::Normal, 0); },
         "La chance de la variante Glitched doit être entre 0 et 1."},
        {"pack cost zero", [](GameConfig& c) { c.PackCost = 0; }, "La réserve d'énergie doit pouvoir payer au moins un paquet."},
        {"pack cost above reserve", [](GameConfig& c) { c.PackCost = 51; },
         "La réserve d'énergie doit pouvoir payer au moins un paquet."},
        {"starting energy", [](GameConfig& c) { c.StartingEnergy = -1; }, "L'énergie de départ ne peut pas être négative."},
        {"regen interval", [](GameConfig& c) { c.EnergyRegenInterval = Duration::Zero(); }, "Le temps de recharge doit être positif."},
        {"ad offer min", [](GameConfig& c) { c.AdOfferEveryPacks = {0, 3}; },
         "L'intervalle des propositions de pub doit aller d'au moins 1 paquet à un maximum supérieur."},
        {"ad offer max", [](GameConfig& c) { c.AdOfferEveryPacks = {5, 4}; },
         "L'intervalle des propositions de pub doit aller d'au moins 1 paquet à un maximum supérieur."},
        {"ad offer reward", [](GameConfig& c) { c.AdOfferRewardPacks = -1; },
         "La récompense d'une proposition de pub ne peut pas être négative."},
        {"showcase", [](GameConfig& c) { c.ShowcaseSlots = -1; }, "Le nombre d'emplacements de vitrine ne peut pas être négatif."},
        {"daily cycle", [](GameConfig& c) { c.DailyCycleLength = Duration::FromTicks(-1); },
         "La durée du cycle quotidien doit être positive."},
        {"action energy", [](GameConfig& c) { c.MiniGameEnergyPerAction = -1; },
         "Le bonus d'énergie des mini-jeux ne peut pas être négatif."},
        {"action energy max", [](GameConfig& c) { c.MiniGameActionEnergyMax = -1; },
         "Le bonus d'énergie des mini-jeux ne peut pas être négatif."},
        {"mini-game interval", [](GameConfig& c) { c.MiniGameEveryPacks = {0, 5}; },
         "L'intervalle des mini-jeux doit aller d'au moins 1 paquet à un maximum supérieur."},
        {"mini-game reward min", [](GameConfig& c) { c.MiniGameRewards.Set(MiniGame::Flush, {-1, 3}); },
         "Gains du mini-jeu Flush incohérents (-1 à 3)."},
        {"mini-game reward max", [](GameConfig& c) { c.MiniGameRewards.Set(MiniGame::CushionFart, {6, 5}); },
         "Gains du mini-jeu CushionFart incohérents (6 à 5)."},
        {"quick reveal", [](GameConfig& c) { c.QuickRevealDuration = Duration::Zero(); },
         "La durée de la révélation rapide doit être positive."},
        {"frenzy duration", [](GameConfig& c) { c.FrenzyDuration = Duration::Zero(); },
         "La frénésie doit durer, et ne pas pouvoir être relancée avant sa fin."},
        {"frenzy cooldown", [](GameConfig& c) { c.FrenzyCooldown = Duration::FromSeconds(29); },
         "La frénésie doit durer, et ne pas pouvoir être relancée avant sa fin."},
        {"reserve boost", [](GameConfig& c) { c.ReserveBoostDuration = Duration::Zero(); },
         "Les boosts d'énergie doivent avoir une durée positive."},
        {"regen boost", [](GameConfig& c) { c.RegenBoostDuration = Duration::FromTicks(-5); },
         "Les boosts d'énergie doivent avoir une durée positive."},
        // The first failing check wins.
        {"first check first", [](GameConfig& c) { c.PackSize = 0; c.PityThreshold = 0; c.RegenBoostDuration = {}; },
         "Un paquet doit contenir au moins une carte."},
    };
    // The row label is printed on failure, since several rows expect the same message.
    for (const auto& c : cases) EXPECT_EQ(ValidationMessage(c.change), c.message) << c.what;
}

TEST_F(GameConfigValidation, BoundaryValuesPass) {
    // Accepted edges of the rules above. An excess of 5e-10 stays within the tolerance of 1e-9,
    // which leaves room for rounding when the odds are added up. A pack may cost the whole
    // reserve, an interval or reward range may have equal ends, and the cooldown may equal the
    // frenzy's duration. The variant table may lack a base variant, and the mini-game table may be
    // empty. The last row shows values Validate lets through, including a starting energy of 1000,
    // far above the reserve.
    const std::pair<const char*, std::function<void(GameConfig&)>> cases[] = {
        {"guaranteed odds without Common", [](GameConfig& c) { c.GuaranteedSlotOdds = {{Rarity::Legendary, 1.0}}; }},
        {"sum within 1e-9", [](GameConfig& c) { c.SlotOdds.Set(Rarity::Common, 0.7 + 5e-10); }},
        {"pack cost equals reserve", [](GameConfig& c) { c.PackCost = c.EnergyMax; }},
        {"gift after every pack", [](GameConfig& c) { c.AdOfferEveryPacks = {1, 1}; }},
        {"cooldown equals duration", [](GameConfig& c) { c.FrenzyCooldown = c.FrenzyDuration; }},
        {"no mini-game", [](GameConfig& c) { c.MiniGameRewards.Clear(); }},
        {"fixed reward", [](GameConfig& c) { c.MiniGameRewards.Set(MiniGame::Flush, {5, 5}); }},
        {"missing base variant", [](GameConfig& c) { c.VariantChances.Erase(Variant::Glitched); }},
        {"sheet chance 0", [](GameConfig& c) { c.SheetPackChance = 0; }},
        {"sheet chance 1", [](GameConfig& c) { c.SheetPackChance = 1; }},
        {"unchecked tables", [](GameConfig& c) { c.RecycleEnergy.Clear(); c.RewardedAdEnergy = -5; c.StartingEnergy = 1000; }},
    };
    for (const auto& [what, change] : cases) EXPECT_EQ(ValidationMessage(change), "") << what;
}

TEST_F(GameConfigValidation, SumIsWrittenInTheDeviceCulture) {
    // Overrides the invariant culture chosen by SetUp; TearDown still restores the one saved
    // before it.
    Culture::SetCurrent(Culture::French());
    // The same 0.999 total as in the invariant table, now written with a comma. The fixed text
    // around the number does not change with the culture.
    EXPECT_EQ(ValidationMessage([](GameConfig& c) { c.SlotOdds.Set(Rarity::Common, 0.699); }),
              "SlotOdds doit totaliser 1 (actuellement 0,999).");
}
