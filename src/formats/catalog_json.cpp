/*
 * Builds one catalog from the lot texts in two passes. The first parses each lot and constructs
 * its cards, then its series, while gathering the ids; the second checks the cards cited by each
 * series against the ids of all lots. Rules on single values are left to the definitions'
 * constructors, whose errors are raised again with the place in front. The first error ends the
 * load, so no partial catalog is ever returned.
 */
#include "formats/catalog_json.h"

#include <cctype>
#include <unordered_set>
#include <vector>

#include "core/base/text.h"
#include "formats/json.h"

namespace ZimbryCards::Core {

namespace {

// "lot 2, carte 3" as the head of a sentence.
std::string Sentence(std::string place) {
    // Every place passed in starts with the ASCII word "lot", so changing one byte is enough. The
    // cast matters because toupper is undefined for a negative char.
    place[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(place[0])));
    return place;
}

// The lot's root object; a syntax error or another root names the lot.
JsonObject ParseLot(const std::string& text, const std::string& lot) {
    JsonValue value;
    try {
        value = Json::Parse(text);
    } catch (const FormatError& e) {
        throw FormatError(Sentence(lot) + " : " + e.what());
    }
    JsonObject* root = value.AsObject();
    if (root == nullptr) throw FormatError("JSON (" + lot + ") : un objet { … } était attendu à la racine.");
    // The parsed value is local to this function, so its object is moved out instead of being
    // returned by reference.
    return std::move(*root);
}

// Runs `build`; the argument errors of a definition are raised again naming the place, with
// their kind and parameter kept.
template <class Build>
void At(const std::string& place, Build build) {
    try {
        build();
    } catch (const OutOfRangeError& e) {
        // The two error types take their arguments in opposite orders: parameter first here,
        // message first below.
        throw OutOfRangeError(e.param, Sentence(place) + " : " + e.what());
    } catch (const InvalidArgumentError& e) {
        throw InvalidArgumentError(Sentence(place) + " : " + e.what(), e.param);
    }
}

// A blank id names nothing: the element is named by its position in the lot instead.
std::string PlaceOf(const std::string& lot, const char* what, const std::string& id, int position) {
    // For "lot 2" and position 3, the id "x7" gives "lot 2, carte x7" and a blank id gives "lot 2,
    // carte 3".
    return lot + ", " + what + " " + (IsNullOrWhiteSpace(id) ? std::to_string(position) : id);
}

}  // namespace

CardCatalog CatalogJson::Load(std::span<const std::string> lots) {
    std::vector<CardDefinition> cards;
    std::vector<SeriesDefinition> series;
    // The catalog checks ids across lots too; checked here first, its errors name the lot.
    std::unordered_set<std::string> cardIds, seriesIds;
    // Runs parallel to the series list: entry i is the lot that series i came from, which the
    // final check needs for its message.
    std::vector<std::string> seriesLots;
    int lotNumber = 0;
    for (const std::string& text : lots) {
        const std::string lot = "lot " + std::to_string(++lotNumber);
        JsonObject root = ParseLot(text, lot);
        root.SetContext(lot);

        int position = 0;
        for (JsonValue& value : root.GetList("cartes", {})) {
            const std::string numbered = lot + ", carte " + std::to_string(++position);
            JsonObject& card = AsObject(value, numbered);
            card.SetContext(numbered);
            std::string id = card.GetString("id");
            // The position was the only name available while the id was being read; from here on,
            // errors that quote the context, such as ParseRarity's, give the id.
            card.SetContext(lot + ", carte " + id);
            std::string name = card.GetString("nom");
            std::string family = card.GetString("famille");
            const Rarity rarity = ParseRarity(card);
            std::string description = card.GetString("description", "");
            // The id is passed as a copy because the duplicate check below still needs it; the
            // other strings are moved.
            At(PlaceOf(lot, "carte", id, position), [&] {
                cards.emplace_back(id, std::move(name), std::move(family), rarity, std::move(description));
            });
            // The set spans all lots, so a repeat is blamed on the lot where the id appears the
            // second time.
            if (!cardIds.insert(id).second)
                throw InvalidArgumentError(Sentence(lot) + " : Identifiant en double : " + id, "cards");
        }

        // Series are counted from 1 again, separately from the cards of the same lot.
        position = 0;
        for (JsonValue& value : root.GetList("series", {})) {
            const std::string numbered = lot + ", série " + std::to_string(++position);
            JsonObject& entry = AsObject(value, numbered);
            entry.SetContext(numbered);
            std::string id = entry.GetString("id");
            entry.SetContext(lot + ", série " + id);
            std::vector<std::string> members;
            for (const JsonValue& cardId : entry.GetList("cartes")) {
                const std::string* text = cardId.AsString();
                if (text == nullptr)
                    throw FormatError("JSON (" + entry.Context() +
                                      ") : les cartes d'une série sont des identifiants entre guillemets.");
                members.push_back(*text);
            }
            std::string name = entry.GetString("nom");
            // A series that does not give this key rewards one pack.
            const int rewardPacks = entry.GetInt("paquetsBonus", 1);
            At(PlaceOf(lot, "série", id, position),
               [&] { series.emplace_back(id, std::move(name), members, rewardPacks); });
            if (!seriesIds.insert(id).second)
                throw InvalidArgumentError(Sentence(lot) + " : Identifiant de série en double : " + id, "series");
            // Must be reached once for each series added, or the lots would no longer line up with
            // the series.
            seriesLots.push_back(lot);
        }
    }
    // A series may cite the cards of any lot, so its cards are checked once every lot is read.
    for (size_t i = 0; i < series.size(); ++i)
        for (const std::string& cardId : series[i].CardIds())
            if (!cardIds.contains(cardId))
                throw InvalidArgumentError(
                    Sentence(seriesLots[i]) + " : La série " + series[i].Id() + " cite une carte inconnue : " + cardId,
                    "series");
    // The constructor is not wrapped in a place, which is why the checks that can name a lot come
    // before it.
    return CardCatalog(std::move(cards), std::move(series));
}

// Hands back a reference rather than a copy, so the context that Load sets stays on the object it
// goes on reading.
JsonObject& CatalogJson::AsObject(JsonValue& value, std::string_view what) {
    JsonObject* object = value.AsObject();
    if (object == nullptr) throw FormatError("JSON (" + std::string(what) + ") : un objet { … } était attendu.");
    return *object;
}

Rarity CatalogJson::ParseRarity(const JsonObject& card) {
    const std::string text = ToLowerInvariant(Trim(card.GetString("rarete")));
    // Both sides lose their accents before comparing: "Legendaire" becomes "legendaire", which
    // equals the unaccented "légendaire". Inner spaces are kept, so "peu commune" needs exactly
    // one.
    const std::string plain = Unaccent(text);
    std::string expected;
    for (const auto& [rarity, name] : RarityNames) {
        if (name == text || Unaccent(name) == plain) return rarity;
        // The list grows as names fail to match, so it is complete whenever the error below is
        // reached.
        if (!expected.empty()) expected += ", ";
        expected += name;
    }
    throw FormatError("JSON (" + card.Context() + ") : rareté « " + text + " » inconnue. Attendu : " + expected + ".");
}

// Works on bytes: other accented letters pass through unchanged, so ê (C3 AA) does not become e,
// and a lone C3 at the end of the text is copied as it is.
std::string CatalogJson::Unaccent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // é is C3 A9 and è is C3 A8 in UTF-8.
        if (text[i] == '\xC3' && i + 1 < text.size() && (text[i + 1] == '\xA9' || text[i + 1] == '\xA8')) {
            out += 'e';
            // Skips the second byte of the pair, which would otherwise be copied after the e.
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace ZimbryCards::Core
