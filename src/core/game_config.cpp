/*
 * Checks the tuning values and rejects a configuration the rules could not run on. Validate goes
 * through its checks in a fixed order and stops at the first failure, because Fail throws. It
 * hands the two rarity tables to CheckOdds and the two pack intervals to BadRange, and compares
 * other values directly. No value is corrected or changed.
 */
#include "core/game_config.h"

#include <cmath>

#include "core/base/errors.h"
#include "core/base/format.h"

namespace ZimbryCards::Core {

namespace {
[[noreturn]] void Fail(const std::string& message) { throw InvalidOperationError(message); }
// Equal ends are accepted and give a fixed interval: {4, 4} passes, while {0, 3} and {5, 3} are
// bad. A Min of at least 1 matters because the pack countdowns treat 0 as "draw a new interval".
bool BadRange(IntRange r) { return r.Min <= 0 || r.Max < r.Min; }
}  // namespace

void GameConfig::CheckOdds(const RarityOdds& odds, const std::string& name) {
    double sum = 0;
    for (const auto& [rarity, p] : odds) {
        if (p < 0) Fail(name + " contient une probabilité négative.");
        sum += p;
    }
    // Fifteen significant digits keep the message readable ("0.999", not "0.9990000000000001").
    if (std::abs(sum - 1) > 1e-9) Fail(Format("{0} doit totaliser 1 (actuellement {1:G15}).", name, sum));
}

void GameConfig::Validate() const {
    if (PackSize <= 0) Fail("Un paquet doit contenir au moins une carte.");
    CheckOdds(SlotOdds, "SlotOdds");
    CheckOdds(GuaranteedSlotOdds, "GuaranteedSlotOdds");
    if (PityThreshold <= 0) Fail("Le seuil de pitié doit être positif.");
    if (SheetPackChance < 0 || SheetPackChance > 1) Fail("La chance de paquet de planche doit être entre 0 et 1.");
    // Each variant is rolled on its own draw, so the chances are bounded one by one and need not
    // total 1.
    for (const auto& [variant, chance] : VariantChances) {
        if (!Variants::IsBase(variant)) Fail(Format("VariantChances : {0} n'est pas une variante de base.", variant));
        if (chance < 0 || chance > 1) Fail(Format("La chance de la variante {0} doit être entre 0 et 1.", variant));
    }
    if (PackCost <= 0 || EnergyMax < PackCost) Fail("La réserve d'énergie doit pouvoir payer au moins un paquet.");
    if (StartingEnergy < 0) Fail("L'énergie de départ ne peut pas être négative.");
    // EnergyWallet::Refresh divides by this interval.
    if (EnergyRegenInterval <= Duration::Zero()) Fail("Le temps de recharge doit être positif.");
    if (BadRange(AdOfferEveryPacks))
        Fail("L'intervalle des propositions de pub doit aller d'au moins 1 paquet à un maximum supérieur.");
    if (AdOfferRewardPacks < 0) Fail("La récompense d'une proposition de pub ne peut pas être négative.");
    if (ShowcaseSlots < 0) Fail("Le nombre d'emplacements de vitrine ne peut pas être négatif.");
    if (DailyCycleLength <= Duration::Zero()) Fail("La durée du cycle quotidien doit être positive.");
    if (MiniGameEnergyPerAction < 0 || MiniGameActionEnergyMax < 0)
        Fail("Le bonus d'énergie des mini-jeux ne peut pas être négatif.");
    if (BadRange(MiniGameEveryPacks))
        Fail("L'intervalle des mini-jeux doit aller d'au moins 1 paquet à un maximum supérieur.");
    // Unlike the pack intervals, a reward may start at 0. An empty table passes too, and then no
    // mini-game is ever announced.
    for (const auto& [game, reward] : MiniGameRewards)
        if (reward.Min < 0 || reward.Max < reward.Min)
            Fail(Format("Gains du mini-jeu {0} incohérents ({1} à {2}).", game, reward.Min, reward.Max));
    if (QuickRevealDuration <= Duration::Zero()) Fail("La durée de la révélation rapide doit être positive.");
    // The cooldown counts from the start of the frenzy, so equal durations are the limit case: the
    // next may start just as the first ends.
    if (FrenzyDuration <= Duration::Zero() || FrenzyCooldown < FrenzyDuration)
        Fail("La frénésie doit durer, et ne pas pouvoir être relancée avant sa fin.");
    if (ReserveBoostDuration <= Duration::Zero() || RegenBoostDuration <= Duration::Zero())
        Fail("Les boosts d'énergie doivent avoir une durée positive.");
}

}  // namespace ZimbryCards::Core
