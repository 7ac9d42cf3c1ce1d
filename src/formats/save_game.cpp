/*
 * Turns a player's state into a JSON document and rebuilds it, with both directions sharing the
 * same French keys. Save copies the state into a tree of objects and lists, then writes it out in
 * one go. Load parses the text, checks the version, creates the player from its energy and fills
 * in the rest, with the collection restored before the showcase that depends on it. Variants and
 * mini-games are stored by name, so renaming one makes existing saves lose or reject that value.
 */
#include "formats/save_game.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "core/base/format.h"
#include "core/base/text.h"
#include "formats/json.h"

namespace ZimbryCards::Core {

namespace {

// Load recognises only the mini-games listed here; a saved name outside this list is read as no
// pending game.
constexpr std::array<MiniGame, 4> MiniGames{MiniGame::CushionFart, MiniGame::Flush, MiniGame::FartJet,
                                            MiniGame::AuraBattle};

// The base variants in Badges order with their names, built once: large saves look them up
// for every entry.
const std::array<std::pair<Variant, std::string>, Variants::Badges.size()>& BaseVariantNames() {
    // Filled on the first call; C++ runs a local static's initialiser once, even with several
    // threads.
    static const auto names = [] {
        std::array<std::pair<Variant, std::string>, Variants::Badges.size()> table;
        for (size_t i = 0; i < table.size(); ++i) table[i] = {Variants::Badges[i], ToString(Variants::Badges[i])};
        return table;
    }();
    return names;
}

// Splits a combination into the base names it contains. ParseVariants joins them again, and an
// empty list comes back as Normal.
JsonArray VariantList(Variant variant) {
    JsonArray list;
    for (const auto& [v, name] : BaseVariantNames())
        if (Variants::Has(variant, v)) list.emplace_back(name);
    return list;
}

// Exact, case-sensitive comparison; no match returns nullopt and leaves the caller to decide
// whether that is an error.
std::optional<Variant> BaseVariantNamed(std::string_view name) {
    for (const auto& [v, text] : BaseVariantNames())
        if (text == name) return v;
    return std::nullopt;
}

std::optional<MiniGame> MiniGameNamed(std::string_view name) {
    for (MiniGame g : MiniGames)
        if (ToString(g) == name) return g;
    return std::nullopt;
}

// How a non-string element shows in the unknown-variant message.
std::string ElementText(const JsonValue& v) {
    if (const std::string* s = v.AsString()) return *s;
    if (const bool* b = v.AsBool()) return *b ? "True" : "False";
    if (v.IsNumber()) return FormatDouble(v.NumberValue(), Culture::Invariant());
    if (v.IsArray()) return "tableau";
    if (v.IsObject()) return "objet";
    // A JSON null ends up here and shows as empty quotes in the message.
    return "";
}

JsonValue Date(UtcTime t) { return JsonObject::FormatDate(t); }

// The reader takes whole numbers down to -2147483647 only: the one int below it would make the
// whole save unreadable (a new game on the next launch), so it is written one higher.
JsonValue Int(int32_t v) { return v == std::numeric_limits<int32_t>::min() ? v + 1 : v; }

struct OwnedEntry {
    Variant variant = Variant::Normal;
    int copies = 0;
};

// Reads without changing the entry or the player, which lets Load call it a second time after a
// failure. Variants come first, so when both fields are bad the error is about the variant.
OwnedEntry ReadOwnedEntry(const JsonObject& entry, const std::string& cardId) {
    OwnedEntry owned;
    owned.variant = SaveGame::ParseVariants(entry, cardId);
    owned.copies = entry.GetInt("exemplaires");
    return owned;
}

}  // namespace

std::vector<std::string> SaveGame::VariantNames(Variant variant) {
    std::vector<std::string> names;
    for (const auto& [v, name] : BaseVariantNames())
        if (Variants::Has(variant, v)) names.push_back(name);
    return names;
}

Variant SaveGame::ParseVariants(const JsonObject& entry, const std::string& cardId) {
    if (!entry.Has("variantes")) return Variant::Normal;
    Variant result = Variant::Normal;
    for (const JsonValue& element : entry.GetList("variantes")) {
        // A non-string element gives a null pointer here and then fails like an unknown name.
        const std::string* name = element.AsString();
        const std::optional<Variant> base = name ? BaseVariantNamed(*name) : std::nullopt;
        if (!base)
            throw FormatError("Sauvegarde, carte " + cardId + " : variante « " + ElementText(element) + " » inconnue.");
        // Names accumulate in one value, so their order in the list does not matter.
        result |= *base;
    }
    return result;
}

std::string SaveGame::Save(const PlayerState& player) {
    JsonObject root;
    root.Set("version", CurrentVersion);

    JsonObject energy;
    energy.Set("actuelle", Int(player.Energy().Current()));
    energy.Set("derniereRecharge", Date(player.Energy().LastRegenUtc()));
    root.Set("energie", std::move(energy));

    root.Set("premierLancement", Date(player.FirstLaunchUtc()));
    root.Set("derniereHeureVue", Date(player.LastSeenUtc()));

    JsonObject day;
    day.Set("cycle", Int(player.Daily().Cycle()));
    day.Set("pubs", Int(player.Daily().RewardedAdsWatched()));
    day.Set("energieMiniJeux", Int(player.Daily().MiniGameEnergy()));
    day.Set("energieRecyclage", Int(player.Daily().RecycleEnergy()));
    root.Set("jour", std::move(day));

    root.Set("paquetsOuverts", Int(player.PacksOpened()));
    root.Set("paquetsDePlanche", Int(player.SheetPacksOpened()));
    root.Set("paquetsSansLegendaire", Int(player.PacksSinceLegendary()));
    root.Set("paquetsBonus", Int(player.BonusPacks()));
    root.Set("revelationRapideJusqua", Date(player.QuickRevealUntilUtc()));
    const std::optional<MiniGame> pending = player.PendingMiniGame();
    // The key is written even with no game waiting, as null, which Load treats as absent.
    root.Set("miniJeuEnAttente", pending ? JsonValue(ToString(*pending)) : JsonValue(nullptr));
    root.Set("reserveDoubleeJusqua", Date(player.ReserveBoostUntilUtc()));
    root.Set("rechargeRapideJusqua", Date(player.RegenBoostUntilUtc()));
    root.Set("frenesieJusqua", Date(player.FrenzyUntilUtc()));
    root.Set("frenesiePossibleA", Date(player.FrenzyReadyUtc()));
    root.Set("paquetsAvantPropositionPub", Int(player.PacksUntilAdOffer()));
    root.Set("paquetsAvantMiniJeu", Int(player.PacksUntilMiniGame()));

    JsonArray showcase;
    for (const auto& [slot, look] : player.Showcase()) {  // the map is ordered by slot
        JsonObject entry;
        entry.Set("emplacement", Int(slot));
        entry.Set("carte", look.CardId());
        entry.Set("variantes", VariantList(look.Variant()));
        showcase.emplace_back(std::move(entry));
    }
    root.Set("vitrine", std::move(showcase));

    JsonArray completed;
    for (const std::string& id : player.CompletedSeries()) completed.emplace_back(id);  // ordinal order
    root.Set("seriesTerminees", std::move(completed));

    struct Owned {
        const std::string* cardId;
        Variant variant;
        int count;
    };
    std::vector<Owned> owned;
    for (const CollectionEntry e : player.Collection().Entries()) owned.push_back({&e.CardId, e.Variant, e.Count});
    // Sorted by card id, then by the variant's number, so the text does not depend on the
    // collection's own order. An id "009" comes before "010", and two variants of "010" follow
    // their numbers.
    std::sort(owned.begin(), owned.end(), [](const Owned& a, const Owned& b) {
        const int byId = OrdinalCompare(*a.cardId, *b.cardId);
        return byId != 0 ? byId < 0 : ToInt(a.variant) < ToInt(b.variant);
    });
    JsonArray collection;
    collection.reserve(owned.size());
    for (const Owned& o : owned) {
        JsonObject entry;
        entry.Set("carte", *o.cardId);
        entry.Set("variantes", VariantList(o.variant));
        entry.Set("exemplaires", o.count);
        collection.emplace_back(std::move(entry));
    }
    root.Set("collection", std::move(collection));

    return Json::Write(root);
}

PlayerState SaveGame::Load(std::string_view text) {
    JsonObject root = Json::ParseObject(text);
    root.SetContext("sauvegarde");

    const int version = root.GetInt("version");
    // Refused before any other field is read, so a newer layout is not mistaken for this one.
    // Lower numbers pass and take the older path below.
    if (version > CurrentVersion)
        throw FormatError("Sauvegarde en version " + std::to_string(version) + ", plus récente que le jeu (version " +
                          std::to_string(CurrentVersion) + ").");

    JsonObject& energy = root.GetObject("energie");
    const int current = energy.GetInt("actuelle");
    const UtcTime lastRegen = energy.GetDate("derniereRecharge");
    // The constructor needs both energy values, so they are read before anything else about the
    // player.
    PlayerState player(current, lastRegen);

    JsonObject& day = root.GetObject("jour");
    int cycle = 0;
    // Newer versions were refused above, so this means exactly version 2. In the older layout no
    // cycle is read and it stays 0.
    if (version >= CurrentVersion) {
        player.SetFirstLaunchUtc(root.GetDate("premierLancement"));
        player.SetLastSeenUtc(root.GetDate("derniereHeureVue"));
        cycle = day.GetInt("cycle");
    } else {
        const UtcTime firstLaunch = day.GetDate("date");
        player.SetFirstLaunchUtc(firstLaunch);
        // No last-seen time is read from the older layout, so the later of two known moments
        // stands in: a day starting at 00:00 and a recharge at 14:00 give 14:00.
        player.SetLastSeenUtc(Max(lastRegen, firstLaunch));
    }
    const int ads = day.GetInt("pubs");
    const int miniGameEnergy = day.GetInt("energieMiniJeux");
    const int recycleEnergy = day.GetInt("energieRecyclage");
    player.Daily().Restore(cycle, ads, miniGameEnergy, recycleEnergy);

    player.SetPacksOpened(root.GetInt("paquetsOuverts"));
    // The 0 is used when a save lacks the key; the counters read without a fallback have to be
    // present.
    player.SetSheetPacksOpened(root.GetInt("paquetsDePlanche", 0));
    player.SetPacksSinceLegendary(root.GetInt("paquetsSansLegendaire"));
    player.SetBonusPacks(root.GetInt("paquetsBonus", 0));

    auto optionalDate = [&root](std::string_view key) {
        // A missing date becomes Never rather than an error, so a save without these timers still
        // loads.
        return root.Has(key) ? root.GetDate(key) : UtcTime::Never();
    };
    player.SetQuickRevealUntilUtc(optionalDate("revelationRapideJusqua"));
    player.SetReserveBoostUntilUtc(optionalDate("reserveDoubleeJusqua"));
    player.SetRegenBoostUntilUtc(optionalDate("rechargeRapideJusqua"));
    player.SetFrenzyUntilUtc(optionalDate("frenesieJusqua"));
    player.SetFrenzyReadyUtc(optionalDate("frenesiePossibleA"));

    player.SetPacksUntilAdOffer(root.GetInt("paquetsAvantPropositionPub", 0));
    player.SetPacksUntilMiniGame(root.GetInt("paquetsAvantMiniJeu", 0));

    if (root.Has("miniJeuEnAttente")) player.SetPendingMiniGame(MiniGameNamed(root.GetString("miniJeuEnAttente")));

    // Elements that are not strings are skipped, whereas a malformed collection entry below stops
    // the load.
    for (const JsonValue& id : root.GetList("seriesTerminees", {}))
        if (const std::string* s = id.AsString()) player.CompletedSeries().insert(*s);

    // Taken by non-const reference because a failing entry is given a context before its second
    // read.
    for (JsonValue& element : root.GetList("collection")) {
        JsonObject* entry = element.AsObject();
        if (entry == nullptr) throw FormatError("Sauvegarde : entrée de collection invalide.");
        const std::string& cardId = entry->GetString("carte");
        // Naming the entry ("sauvegarde, carte <id>") only matters for the error message and
        // costs allocations on every entry of a large save, so the entry is read unnamed and,
        // when that fails, named and read again to raise the named error.
        OwnedEntry owned;
        try {
            owned = ReadOwnedEntry(*entry, cardId);
        } catch (const FormatError&) {
            entry->SetContext("sauvegarde, carte " + cardId);
            owned = ReadOwnedEntry(*entry, cardId);
        }
        // Entries with 0 or fewer copies are dropped, so they cannot back a showcase slot.
        if (owned.copies >= 1) player.Collection().Add(cardId, owned.variant, owned.copies);
    }

    for (const JsonValue& element : root.GetList("vitrine", {})) {
        const JsonObject* entry = element.AsObject();
        if (entry == nullptr) continue;
        const std::string& cardId = entry->GetString("carte");
        const Variant variant = ParseVariants(*entry, cardId);
        // A slot is kept only when the player owns that card in that exact variant, which is why
        // the collection has to be loaded first.
        if (player.Collection().Count(cardId, variant) == 0) continue;
        const int slot = entry->GetInt("emplacement");
        // When two entries name the same slot, the later one wins.
        player.Showcase().insert_or_assign(slot, CardLook(cardId, variant, 0));
    }

    return player;
}

}  // namespace ZimbryCards::Core
