// The prototype's actions: each calls the rules engine and replaces the message line.
#include <algorithm>
#include <limits>

#include "core/base/errors.h"
#include "core/base/format.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_store.h"
#include "platform/system/log.h"
#include "prototype/zimbry_prototype.h"

namespace ZimbryCards::Prototype {

using namespace Core;
using Platform::Log;

void ZimbryPrototype::OpenPack() {
    if (_unlimitedEnergy) {
        // Topped up to exactly the cost, in int-sized steps, so that even a negative energy read
        // from a save reaches it.
        int64_t shortfall = int64_t{_config.PackCost} - _player->Energy().Current();
        while (shortfall > 0) {
            const int step = static_cast<int>(std::min<int64_t>(shortfall, std::numeric_limits<int>::max()));
            _player->Energy().AddBonus(step);
            shortfall -= step;
        }
    }
    // Energy only: frenzy and bonus packs have buttons of their own.
    if (std::optional<PackResult> pack = _game->TryBuyAndOpenPack(*_player)) {
        ShowPack(std::move(*pack), "Paquet ouvert");
        return;
    }
    _message = "Pas assez d'énergie : regarde une pub, joue à un mini-jeu ou attends la recharge.";
}

void ZimbryPrototype::OpenBonusPack() {
    if (std::optional<PackResult> pack = _game->TryOpenBonusPack(*_player)) ShowPack(std::move(*pack), "Paquet bonus ouvert");
}

void ZimbryPrototype::ShowPack(PackResult pack, std::string_view title) {
    const auto fresh = std::count_if(pack.Cards().begin(), pack.Cards().end(), [](const PulledCard& c) { return c.IsNewCard(); });
    std::string message = Format("{0} : {1} nouvelle(s) carte(s), meilleure rareté {2}.", title, fresh, RarityNames(pack.BestRarity()));
    if (pack.PityTriggered()) message += " (Garantie de pitié déclenchée !)";
    message += SeriesMessage(pack.CompletedSeries());
    // Gifted packs show in the bonus button's count.
    if (pack.MiniGame()) message += " Un mini-jeu surgit : " + MiniGameNames(*pack.MiniGame()) + " !";
    _revealed.assign(pack.Cards().size(), false);
    _lastPack = std::move(pack);
    _view = View::Pack;
    _message = std::move(message);
}

std::string ZimbryPrototype::SeriesMessage(const std::vector<const SeriesDefinition*>& series) {
    std::string text;
    for (const SeriesDefinition* s : series)
        text += Format(" Série terminée : « {0} », +{1} paquet(s) bonus !", s->Name(), s->RewardPacks());
    return text;
}

void ZimbryPrototype::WatchAd() {
    // The prototype's rewarded ad is simulated: granted at once.
    _message = _game->ClaimRewardedAd(*_player) ? Format("Pub regardée : +{0} énergie.", _config.RewardedAdEnergy)
                                                : std::string("Plus de pubs récompensées aujourd'hui.");
}

void ZimbryPrototype::WatchQuickRevealAd() {
    _message = _game->ClaimQuickRevealAd(*_player)
                   ? Format("Pub regardée : glisse pour révéler tes paquets pendant {0:0} min.",
                            _config.QuickRevealDuration.TotalMinutes())
                   : std::string("La révélation rapide est déjà active.");
}

void ZimbryPrototype::PlayMiniGame() {
    const std::optional<MiniGame> game = _player->PendingMiniGame();
    if (!game) return;
    const double score = _miniGameRandom.NextDouble();
    const int energy = _game->CompleteMiniGame(*_player, score, 0);
    _message = Format("{0} terminé (score {1:P0}) : +{2} énergie.", MiniGameNames(*game), score, energy);
}

void ZimbryPrototype::SkipMiniGame() {
    _game->SkipMiniGame(*_player);
    _message = "Mini-jeu passé.";
}

void ZimbryPrototype::RecycleAll() {
    const auto [cards, energy] = _game->RecycleAll(*_player);
    _message = cards <= 0 ? std::string("Aucun doublon à recycler.")
                          : Format("{0} doublon(s) recyclé(s) : +{1} énergie.", cards, energy);
}

void ZimbryPrototype::Alchemy() {
    // The first card, in catalog order, of the highest rarity among those not owned that the
    // duplicates can pay for.
    const CardDefinition* target = nullptr;
    std::optional<Recipe> recipe;
    for (const CardDefinition& card : _catalog->All()) {
        if (_player->Collection().Owns(card.Id()) || (target && card.Rarity() <= target->Rarity())) continue;
        if (std::optional<Recipe> cheapest = _game->CheapestRecipe(*_player, card.Id())) {
            target = &card;
            recipe = std::move(cheapest);
        }
    }
    std::vector<const SeriesDefinition*> completed;
    if (!target || !_game->Craft(*_player, target->Id(), *recipe, completed)) {
        _message = "Alchimie impossible : pas assez de doublons.";
        return;
    }
    _message = "Alchimie réussie : " + target->Name() + " (" + RarityNames(target->Rarity()) + ", " + target->Family() +
               ") rejoint le registre." + SeriesMessage(completed);
}

void ZimbryPrototype::ShiftClock(Duration by) {
    // Saturating, so that no sequence of shifts overflows the tick count.
    int64_t ticks = 0;
    if (__builtin_add_overflow(_clock.Offset.ticks, by.ticks, &ticks))
        ticks = by.ticks > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    _clock.Offset = Duration::FromTicks(ticks);
    Platform::IPreferenceStore& store = Platform::Preferences::Store();
    store.SetString(std::string(ClockOffsetKey), std::to_string(ticks));
    try {
        store.Flush();
    } catch (const IoError& e) {
        // The clock holds for this run; the next flush of the store tries again.
        Log::Error(std::string("Décalage de l'horloge de test non enregistré : ") + e.what());
    }
}

void ZimbryPrototype::ResetGame() {
    _clock.Offset = Duration::Zero();
    Platform::Preferences::Store().DeleteKey(std::string(ClockOffsetKey));
    try {
        const std::string path = SavePath();
        if (Platform::Files::Exists(path)) Platform::Files::Delete(path);
        // The unreadable save kept in place is gone with it: saving is allowed again.
        _keepUnreadable = false;
    } catch (const IoError& e) {
        // The next save writes the new player over it.
        Log::Error(std::string("Sauvegarde non supprimée : ") + e.what());
    }
    // Written by the next action's save, at the next pause or at quit.
    _player = std::make_unique<PlayerState>(_game->NewPlayer());
    _lastPack.reset();
    _revealed.clear();
    _message = "Nouvelle partie (sauvegarde effacée). Appuie sur « Ouvrir un paquet ».";
}

}  // namespace ZimbryCards::Prototype
