#pragma once
// What one pack or craft produced.
#include <optional>
#include <vector>

#include "core/catalog.h"
#include "core/variant.h"

namespace ZimbryCards::Core {

class PulledCard {
public:
    PulledCard(const CardDefinition& card, Core::Variant variant, bool isNewCard, bool isNewVariant,
               Core::Variant newBadges, bool fromGuaranteedSlot)
        : _card(&card), _variant(variant), _isNewCard(isNewCard), _isNewVariant(isNewVariant),
          _newBadges(newBadges), _fromGuaranteedSlot(fromGuaranteedSlot) {}

    const CardDefinition& Card() const { return *_card; }
    Core::Variant Variant() const { return _variant; }
    // The player owned no copy of this card before.
    bool IsNewCard() const { return _isNewCard; }
    // The player had no copy of this exact combination before.
    bool IsNewVariant() const { return _isNewVariant; }
    // Base variants of Variant that were not yet among the card's badges.
    Core::Variant NewBadges() const { return _newBadges; }
    // Drawn in the last slot of a pack (false for a crafted card).
    bool FromGuaranteedSlot() const { return _fromGuaranteedSlot; }
    bool IsDuplicate() const { return !_isNewVariant; }

private:
    const CardDefinition* _card;
    Core::Variant _variant;
    bool _isNewCard;
    bool _isNewVariant;
    Core::Variant _newBadges;
    bool _fromGuaranteedSlot;
};

class PackResult {
public:
    PackResult(std::vector<PulledCard> cards, bool pityTriggered, std::vector<const SeriesDefinition*> completedSeries,
               std::optional<Core::MiniGame> miniGame, std::optional<Variant> sheet, int giftedPacks)
        : _giftedPacks(giftedPacks), _sheet(sheet), _miniGame(miniGame), _cards(std::move(cards)),
          _pityTriggered(pityTriggered), _completedSeries(std::move(completedSeries)) {}

    // Bonus packs gifted by the gift countdown on this pack.
    int GiftedPacks() const { return _giftedPacks; }
    // The finish shared by every card of a sheet pack.
    std::optional<Variant> Sheet() const { return _sheet; }
    // The mini-game announced by this pack.
    std::optional<Core::MiniGame> MiniGame() const { return _miniGame; }
    // The cards in slot order; the last one is the guaranteed slot.
    const std::vector<PulledCard>& Cards() const { return _cards; }
    // The pity rule gave the last slot its Legendary.
    bool PityTriggered() const { return _pityTriggered; }
    // Series completed and rewarded by this pack, in catalog order.
    const std::vector<const SeriesDefinition*>& CompletedSeries() const { return _completedSeries; }
    // The highest rarity among the cards.
    Rarity BestRarity() const;

private:
    int _giftedPacks;
    std::optional<Variant> _sheet;
    std::optional<Core::MiniGame> _miniGame;
    std::vector<PulledCard> _cards;
    bool _pityTriggered;
    std::vector<const SeriesDefinition*> _completedSeries;
};

inline Rarity PackResult::BestRarity() const {
    Rarity best = Rarity::Common;
    for (const auto& c : _cards)
        if (c.Card().Rarity() > best) best = c.Card().Rarity();
    return best;
}

}  // namespace ZimbryCards::Core
