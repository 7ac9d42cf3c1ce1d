/*
 * Validates cards and series as they are built, then indexes them by id, rarity and family. The
 * indexes hold pointers into the catalog's own card vector, so that vector must not grow or be
 * reordered once they are filled. Construction order matters: ids are proven unique first, the
 * other indexes follow, and series come last because their card ids are checked against the id
 * index.
 */
#include "core/catalog.h"

#include <unordered_set>

#include "core/base/errors.h"
#include "core/base/format.h"
#include "core/base/text.h"

namespace ZimbryCards::Core {

CardDefinition::CardDefinition(std::string id, std::string name, std::string family, Core::Rarity rarity,
                               std::string description)
    : _id(std::move(id)), _name(std::move(name)), _family(std::move(family)), _rarity(rarity),
      _description(std::move(description)) {
    // Tests the member, because the parameter has already been moved from. A blank name or
    // description is accepted.
    if (IsNullOrWhiteSpace(_id)) throw InvalidArgumentError("L'identifiant est obligatoire.", "id");
    if (IsNullOrWhiteSpace(_family)) throw InvalidArgumentError("La famille est obligatoire.", "family");
}

std::string CardDefinition::ToString() const {
    return FormatIn(Culture::Invariant(), "{0} {1} ({2}, {3})", _id, _name, Core::ToString(_rarity), _family);
}

SeriesDefinition::SeriesDefinition(std::string id, std::string name, const std::vector<std::string>& cardIds,
                                   int rewardPacks)
    : _id(std::move(id)), _name(std::move(name)), _rewardPacks(rewardPacks) {
    if (IsNullOrWhiteSpace(_id)) throw InvalidArgumentError("L'identifiant de série est obligatoire.", "id");
    if (rewardPacks < 0) throw OutOfRangeError("rewardPacks");
    std::unordered_set<std::string> seen;
    // The set only detects repeats while the vector keeps the order: a, b, a becomes a, b. Whether
    // the cards exist is checked later, by CardCatalog.
    for (const auto& cardId : cardIds)
        if (seen.insert(cardId).second) _cardIds.push_back(cardId);
    if (_cardIds.empty()) throw InvalidArgumentError("La série " + _id + " ne contient aucune carte.", "cardIds");
}

std::string SeriesDefinition::ToString() const {
    return FormatIn(Culture::Invariant(), "{0} {1} ({2} cartes)", _id, _name, _cardIds.size());
}

CardCatalog::CardCatalog(std::vector<CardDefinition> cards, std::vector<SeriesDefinition> series)
    : _all(std::move(cards)) {
    if (_all.empty()) throw InvalidArgumentError("Le catalogue ne peut pas être vide.", "cards");
    _byId.reserve(_all.size());
    // Iterates by reference, so &card is the address of the element inside _all and not of a copy.
    for (const auto& card : _all)
        if (!_byId.emplace(card.Id(), &card).second)
            throw InvalidArgumentError("Identifiant en double : " + card.Id(), "cards");
    for (const auto& card : _all) {
        _byRarity[card.Rarity()].push_back(&card);
        // added is true only for the first card of a family, which gives _families its order of
        // first appearance and no repeats.
        auto [it, added] = _byFamily.try_emplace(card.Family());
        if (added) _families.push_back(card.Family());
        it->second.push_back(&card);
    }
    _series = std::move(series);
    std::unordered_set<std::string> seriesIds;
    // Throwing here abandons the whole construction, so no catalog exists with a bad series.
    for (const auto& s : _series) {
        if (!seriesIds.insert(s.Id()).second)
            throw InvalidArgumentError("Identifiant de série en double : " + s.Id(), "series");
        for (const auto& cardId : s.CardIds())
            if (_byId.count(cardId) == 0)
                throw InvalidArgumentError("La série " + s.Id() + " cite une carte inconnue : " + cardId, "series");
    }
}

const CardDefinition& CardCatalog::Get(const std::string& id) const {
    // Shares the lookup with TryGet and differs only in raising for an unknown id.
    if (const CardDefinition* card = TryGet(id)) return *card;
    throw KeyNotFoundError("Carte inconnue : " + id);
}

const CardDefinition* CardCatalog::TryGet(const std::string& id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

const std::vector<const CardDefinition*>& CardCatalog::ByRarity(Rarity rarity) const {
    // One shared empty list lets the method return a reference even when nothing matches, without
    // adding an entry to the index.
    static const std::vector<const CardDefinition*> none;
    auto it = _byRarity.find(rarity);
    return it == _byRarity.end() ? none : it->second;
}

const std::vector<const CardDefinition*>& CardCatalog::ByFamily(const std::string& family) const {
    static const std::vector<const CardDefinition*> none;
    auto it = _byFamily.find(family);
    return it == _byFamily.end() ? none : it->second;
}

}  // namespace ZimbryCards::Core
