#pragma once
// The save file: a PlayerState as JSON text and back. Writes format version 2; reads it and
// the older layout, refuses newer versions. No file access here.
#include <string>
#include <string_view>
#include <vector>

#include "core/player_state.h"
#include "formats/json_value.h"

namespace ZimbryCards::Core {

class SaveGame {
public:
    static constexpr int CurrentVersion = 2;

    // The document; the same player always gives the same text.
    static std::string Save(const PlayerState& player);
    // A new player read from the text; any defect raises FormatError and no player is made.
    static PlayerState Load(std::string_view text);
    // The names of the base variants of the value, in Variants::Badges order.
    static std::vector<std::string> VariantNames(Variant variant);
    // The entry's "variantes" list as one combination (absent or null: Normal).
    static Variant ParseVariants(const JsonObject& entry, const std::string& cardId);
};

}  // namespace ZimbryCards::Core
