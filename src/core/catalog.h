#pragma once
// The immutable card catalog: cards, series and their indexes.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/variant.h"

namespace ZimbryCards::Core {

class CardDefinition {
public:
    // A blank id or family raises InvalidArgumentError (parameter "id" or "family").
    CardDefinition(std::string id, std::string name, std::string family, Core::Rarity rarity,
                   std::string description);

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Family() const { return _family; }
    Core::Rarity Rarity() const { return _rarity; }
    const std::string& Description() const { return _description; }
    // "id name (Rarity, family)".
    std::string ToString() const;

private:
    std::string _id;
    std::string _name;
    std::string _family;
    Core::Rarity _rarity;
    std::string _description;
};

class SeriesDefinition {
public:
    // Card ids are made distinct keeping the first occurrence. A blank id, negative reward packs
    // (OutOfRangeError) or no card id raise.
    SeriesDefinition(std::string id, std::string name, const std::vector<std::string>& cardIds, int rewardPacks);

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::vector<std::string>& CardIds() const { return _cardIds; }
    int RewardPacks() const { return _rewardPacks; }
    // "id name (n cartes)".
    std::string ToString() const;

private:
    std::string _id;
    std::string _name;
    std::vector<std::string> _cardIds;
    int _rewardPacks;
};

// Cards and series in the order given. The definitions keep their addresses for the catalog's
// whole life (also when the catalog is moved), so results may point at them.
class CardCatalog {
public:
    // An empty card list, a repeated card or series id, or a series citing an unknown card
    // raises InvalidArgumentError.
    explicit CardCatalog(std::vector<CardDefinition> cards, std::vector<SeriesDefinition> series = {});
    CardCatalog(const CardCatalog&) = delete;
    CardCatalog& operator=(const CardCatalog&) = delete;
    CardCatalog(CardCatalog&&) = default;
    CardCatalog& operator=(CardCatalog&&) = default;

    const std::vector<CardDefinition>& All() const { return _all; }
    const std::vector<SeriesDefinition>& Series() const { return _series; }
    // Family names in order of first appearance.
    const std::vector<std::string>& Families() const { return _families; }
    // An unknown id raises KeyNotFoundError "Carte inconnue : <id>".
    const CardDefinition& Get(const std::string& id) const;
    // The card, or nullptr for an unknown id.
    const CardDefinition* TryGet(const std::string& id) const;
    // Cards of the rarity in catalog order (empty when none).
    const std::vector<const CardDefinition*>& ByRarity(Rarity rarity) const;
    // Cards of the family in catalog order (empty for an unknown family).
    const std::vector<const CardDefinition*>& ByFamily(const std::string& family) const;
    bool HasRarity(Rarity rarity) const { return _byRarity.count(rarity) != 0; }

private:
    std::vector<CardDefinition> _all;
    std::unordered_map<std::string, const CardDefinition*> _byId;
    std::map<Rarity, std::vector<const CardDefinition*>> _byRarity;
    std::unordered_map<std::string, std::vector<const CardDefinition*>> _byFamily;
    std::vector<std::string> _families;
    std::vector<SeriesDefinition> _series;
};

}  // namespace ZimbryCards::Core
