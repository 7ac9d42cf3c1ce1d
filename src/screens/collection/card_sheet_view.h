#pragma once
// What the card sheet shows, as plain data: which look is selected, the information lines, the
// side tabs, the pin button and the showcase status. The sheet asks the rules for the looks of
// one side (most common first, the base look first) at every refresh.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/card_look.h"
#include "core/catalog.h"
#include "core/collection.h"
#include "core/variant.h"

namespace ZimbryCards::App {

class CardSheetView {
public:
    // The first look whose variant equals the given one exactly; 0 without a variant or a match.
    static int PreselectedIndex(const std::vector<Core::CardLook>& looks, std::optional<Core::Variant> variant);
    // The first found look; 0 when none is found.
    static int FirstFoundIndex(const std::vector<Core::CardLook>& looks);
    static int FoundCount(const std::vector<Core::CardLook>& looks);
    // Copies of the card in every combination.
    static int TotalCopies(const Core::Collection& collection, const std::string& cardId);

    // Name in bold, rarity and family, the description in italics when there is one, and the
    // copies: rich text, one line each.
    static std::string Info(const Core::CardDefinition& card, int totalCopies, const Core::CardLook& look);
    // "Couleurs normales · 3" or "Shiny · 0".
    static std::string TabLabel(bool shiny, int found);
    // The subtitle of a look not found yet on the large card.
    static std::string NotFoundSubtitle(Core::Variant variant);

    // The first showcase place holding a look equal to this one (card id and variant).
    static std::optional<int> PinnedSlot(const std::map<int, Core::CardLook>& showcase, const Core::CardLook& look);
    static std::string PinLabel(const Core::CardLook& look, std::optional<int> slot);
    static std::string Status(std::optional<int> slot);
};

}  // namespace ZimbryCards::App
