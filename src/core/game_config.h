#pragma once
// Every tuning value of the game rules, with its default. Validated when the engine is built.
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/ordered_map.h"
#include "core/base/time.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

// An inclusive range of two ints.
struct IntRange {
    int32_t Min = 0;
    int32_t Max = 0;
    bool operator==(const IntRange&) const = default;
};

struct EnumHash {
    template <class E>
    size_t operator()(E e) const noexcept {
        return std::hash<int64_t>()(static_cast<int64_t>(e));
    }
};

using RarityOdds = OrderedMap<Rarity, double, EnumHash>;
template <class V>
using RarityTable = OrderedMap<Rarity, V, EnumHash>;

struct GameConfig {
    // Cards per pack; the last one is the guaranteed slot.
    int PackSize = 5;
    // Rarity probabilities of every slot but the last.
    RarityOdds SlotOdds{{Rarity::Common, 0.7}, {Rarity::Uncommon, 0.2}, {Rarity::Rare, 0.07},
                        {Rarity::Epic, 0.025}, {Rarity::Legendary, 0.005}};
    // Rarity probabilities of the last slot.
    RarityOdds GuaranteedSlotOdds{{Rarity::Rare, 0.8}, {Rarity::Epic, 0.16}, {Rarity::Legendary, 0.04}};
    // A pack whose count of packs without a Legendary, itself included, reaches this gets one.
    int PityThreshold = 30;
    // Per-card chance of each base variant, in the order of Variants::Badges.
    OrderedMap<Variant, double, EnumHash> VariantChances{
        {Variant::Shiny, 0.02},     {Variant::Foil, 0.01},       {Variant::Holo, 0.007},
        {Variant::Iridescent, 0.005}, {Variant::Golden, 0.003},  {Variant::GoldFoil, 0.002},
        {Variant::HoloGold, 0.0015}, {Variant::IridescentGold, 0.001}, {Variant::Glitched, 0.0005}};
    double SheetPackChance = 0.002;
    int PackCost = 10;
    // Configured reserve; the ceiling is twice this, four times during the reserve boost.
    int EnergyMax = 50;
    int StartingEnergy = 100;
    Duration EnergyRegenInterval = Duration::FromMinutes(1);
    Duration DailyCycleLength = Duration::FromHours(24);
    int RewardedAdEnergy = 10;
    std::optional<int> RewardedAdsPerDay;
    // Counted packs from one gift of bonus packs to the next, drawn anew each time.
    IntRange AdOfferEveryPacks{4, 6};
    int AdOfferRewardPacks = 1;
    Duration QuickRevealDuration = Duration::FromMinutes(30);
    Duration FrenzyDuration = Duration::FromSeconds(30);
    // From the start of a frenzy until another may start.
    Duration FrenzyCooldown = Duration::FromHours(1);
    Duration ReserveBoostDuration = Duration::FromHours(2);
    Duration RegenBoostDuration = Duration::FromHours(1);
    int ShowcaseSlots = 6;
    IntRange MiniGameEveryPacks{3, 5};
    // Energy for a score of 0 (Min) and of 1 (Max); the keys are the games that can be announced.
    OrderedMap<MiniGame, IntRange, EnumHash> MiniGameRewards{{MiniGame::CushionFart, {5, 10}},
                                                              {MiniGame::Flush, {5, 10}},
                                                              {MiniGame::FartJet, {5, 10}},
                                                              {MiniGame::AuraBattle, {5, 10}}};
    std::optional<int> MiniGameEnergyPerDay;
    int MiniGameEnergyPerAction = 1;
    int MiniGameActionEnergyMax = 5;
    RarityTable<int> RecycleEnergy{{Rarity::Common, 1}, {Rarity::Uncommon, 1}, {Rarity::Rare, 2},
                                   {Rarity::Epic, 4},   {Rarity::Legendary, 8}};
    std::optional<int> RecycleEnergyPerDay;
    RarityTable<int> AlchemyPoints{{Rarity::Common, 1}, {Rarity::Uncommon, 2}, {Rarity::Rare, 4},
                                   {Rarity::Epic, 8},   {Rarity::Legendary, 16}};
    RarityTable<int> AlchemyCost{{Rarity::Common, 5}, {Rarity::Uncommon, 10}, {Rarity::Rare, 20},
                                 {Rarity::Epic, 40},  {Rarity::Legendary, 80}};
    RarityTable<double> AlchemyBoostPerCard{{Rarity::Common, 0.05}, {Rarity::Uncommon, 0.1}, {Rarity::Rare, 0.25},
                                            {Rarity::Epic, 0.6},    {Rarity::Legendary, 1.8}};
    double AlchemyMaxBoost = 10;
    double AlchemyMaxVariantChance = 0.5;

    // Raises InvalidOperationError with the French message of the first failing check.
    void Validate() const;
    // A negative probability, or a sum off 1 by more than 1e-9, raises InvalidOperationError.
    static void CheckOdds(const RarityOdds& odds, const std::string& name);
};

}  // namespace ZimbryCards::Core
