// Feeds arbitrary bytes to the JSON reader, the catalog lot reader and the save reader. The JSON
// and save readers may only return a value or raise a format error, the lot reader also an
// argument error; anything else (another exception, a crash, a sanitizer report) is a finding.
// What reads back must also write back stably, and a save loses none of its ids.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/catalog_json.h"
#include "formats/json.h"
#include "formats/save_game.h"

using namespace ZimbryCards::Core;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckJson(std::string_view text) {
    JsonValue value;
    try {
        value = Json::Parse(text);
    } catch (const FormatError&) {
        return;
    }
    std::string written;
    try {
        written = Json::Write(value);
    } catch (const InvalidArgumentError&) {
        return;  // a number that overflowed to infinity has no JSON text
    }
    Require(Json::Parse(written) == value);
    Require(Json::Write(Json::Parse(written)) == written);
}

// Distinct ids and (id, combination) pairs in the text, counted by bytes: what the player must hold.
void CheckNothingMerged(std::string_view text, const PlayerState& player) {
    JsonObject root = Json::ParseObject(text);
    std::set<std::string> series;
    if (const JsonValue* list = root.Find("seriesTerminees"); list != nullptr && list->IsArray())
        for (const JsonValue& v : *list->AsArray())
            if (const std::string* id = v.AsString()) series.insert(*id);
    Require(series.size() == player.CompletedSeries().size());

    std::set<std::pair<std::string, int>> owned;
    for (const JsonValue& v : root.GetList("collection")) {
        const JsonObject& entry = *v.AsObject();
        const std::string& id = entry.GetString("carte");
        if (entry.GetInt("exemplaires") >= 1) owned.emplace(id, ToInt(SaveGame::ParseVariants(entry, id)));
    }
    size_t entries = 0;
    for (const CollectionEntry e : player.Collection().Entries()) {
        (void)e;
        ++entries;
    }
    Require(owned.size() == entries);
}

void CheckSave(std::string_view text) {
    std::string first;
    try {
        const PlayerState player = SaveGame::Load(text);
        CheckNothingMerged(text, player);
        first = SaveGame::Save(player);
    } catch (const FormatError&) {
        return;  // the only error a save may give: the session copies the file aside for it
    }
    Require(SaveGame::Save(SaveGame::Load(first)) == first);
}

void CheckCatalog(std::string_view text) {
    // Lots are separated by the record-separator byte.
    std::vector<std::string> lots;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\x1e') {
            lots.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    try {
        const CardCatalog catalog = CatalogJson::Load(lots);
        Require(!catalog.All().empty());
    } catch (const FormatError&) {
    } catch (const InvalidArgumentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckJson(text);
    CheckSave(text);
    CheckCatalog(text);
    return 0;
}
