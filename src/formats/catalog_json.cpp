#include "formats/catalog_json.h"

#include <vector>

#include "core/base/text.h"
#include "formats/json.h"

namespace ZimbryCards::Core {

CardCatalog CatalogJson::Load(std::span<const std::string> lots) {
    std::vector<CardDefinition> cards;
    std::vector<SeriesDefinition> series;
    int lotNumber = 0;
    for (const std::string& text : lots) {
        const std::string lot = "lot " + std::to_string(++lotNumber);
        JsonObject root = Json::ParseObject(text);
        root.SetContext(lot);

        for (JsonValue& value : root.GetList("cartes", {})) {
            JsonObject& card = AsObject(value, lot + ", carte");
            std::string id = card.GetString("id");
            card.SetContext(lot + ", carte " + id);
            std::string name = card.GetString("nom");
            std::string family = card.GetString("famille");
            const Rarity rarity = ParseRarity(card);
            std::string description = card.GetString("description", "");
            cards.emplace_back(std::move(id), std::move(name), std::move(family), rarity, std::move(description));
        }

        for (JsonValue& value : root.GetList("series", {})) {
            JsonObject& entry = AsObject(value, lot + ", série");
            std::string id = entry.GetString("id");
            entry.SetContext(lot + ", série " + id);
            std::vector<std::string> cardIds;
            for (const JsonValue& cardId : entry.GetList("cartes")) {
                const std::string* text = cardId.AsString();
                if (text == nullptr)
                    throw FormatError("JSON (" + entry.Context() +
                                      ") : les cartes d'une série sont des identifiants entre guillemets.");
                cardIds.push_back(*text);
            }
            std::string name = entry.GetString("nom");
            const int rewardPacks = entry.GetInt("paquetsBonus", 1);
            series.emplace_back(std::move(id), std::move(name), cardIds, rewardPacks);
        }
    }
    return CardCatalog(std::move(cards), std::move(series));
}

JsonObject& CatalogJson::AsObject(JsonValue& value, std::string_view what) {
    JsonObject* object = value.AsObject();
    if (object == nullptr) throw FormatError("JSON (" + std::string(what) + ") : un objet { … } était attendu.");
    return *object;
}

Rarity CatalogJson::ParseRarity(const JsonObject& card) {
    const std::string text = ToLowerInvariant(Trim(card.GetString("rarete")));
    const std::string plain = Unaccent(text);
    std::string expected;
    for (const auto& [rarity, name] : RarityNames) {
        if (name == text || Unaccent(name) == plain) return rarity;
        if (!expected.empty()) expected += ", ";
        expected += name;
    }
    throw FormatError("JSON (" + card.Context() + ") : rareté « " + text + " » inconnue. Attendu : " + expected + ".");
}

std::string CatalogJson::Unaccent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // é is C3 A9 and è is C3 A8 in UTF-8.
        if (text[i] == '\xC3' && i + 1 < text.size() && (text[i + 1] == '\xA9' || text[i + 1] == '\xA8')) {
            out += 'e';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace ZimbryCards::Core
