#pragma once
// Reads the catalog lots, JSON texts of cards and series, into one catalog. Lots are numbered
// from 1 in the order given; every error but the empty catalog's names its lot, and the card or
// series (by its id, or by its position in the lot when it has none), key or line at fault.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalog.h"
#include "formats/json_value.h"

namespace ZimbryCards::Core {

class CatalogJson {
public:
    // Rarity names of the lots, in enumeration order.
    static constexpr std::array<std::pair<Rarity, std::string_view>, 5> RarityNames{{
        {Rarity::Common, "commune"},
        {Rarity::Uncommon, "peu commune"},
        {Rarity::Rare, "rare"},
        {Rarity::Epic, "épique"},
        {Rarity::Legendary, "légendaire"},
    }};

    // The merged catalog. Raises FormatError for bad JSON or fields, InvalidArgumentError (or
    // OutOfRangeError) for definitions or a catalog that the rules refuse.
    static CardCatalog Load(std::span<const std::string> lots);
    // The value as an object, else FormatError "JSON (<what>) : un objet { … } était attendu.".
    static JsonObject& AsObject(JsonValue& value, std::string_view what);
    // The card's "rarete": trimmed, lower-cased, with e, é and è taken as the same letter.
    static Rarity ParseRarity(const JsonObject& card);
    // The text with every é and è replaced by e.
    static std::string Unaccent(std::string_view text);
};

}  // namespace ZimbryCards::Core
