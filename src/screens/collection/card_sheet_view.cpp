/*
 * Turns a card's looks, its copy counts and the showcase into the indexes and French strings that
 * the card sheet displays. The functions are static and keep nothing between calls, so the caller
 * holds the selected index and asks again after a change. The two index searches answer 0 both for
 * a match in first place and for no match, so a caller that must know the difference has to look
 * at the look itself.
 */
#include "screens/collection/card_sheet_view.h"

#include <algorithm>
#include <cstdint>

#include "core/base/format.h"
#include "core/base/text.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::CardLook;
using Core::Format;

int CardSheetView::PreselectedIndex(const std::vector<CardLook>& looks, std::optional<Core::Variant> variant) {
    if (!variant) return 0;
    const auto it = std::find_if(looks.begin(), looks.end(), [&](const CardLook& l) { return l.Variant() == *variant; });
    return it == looks.end() ? 0 : static_cast<int>(it - looks.begin());
}

int CardSheetView::FirstFoundIndex(const std::vector<CardLook>& looks) {
    const auto it = std::find_if(looks.begin(), looks.end(), [](const CardLook& l) { return l.Unlocked(); });
    return it == looks.end() ? 0 : static_cast<int>(it - looks.begin());
}

int CardSheetView::FoundCount(const std::vector<CardLook>& looks) {
    return static_cast<int>(std::count_if(looks.begin(), looks.end(), [](const CardLook& l) { return l.Unlocked(); }));
}

int CardSheetView::TotalCopies(const Core::Collection& collection, const std::string& cardId) {
    // Summed in 64 bits so that adding int counts can't overflow, then capped at INT32_MAX on
    // return. A negative count adds nothing: 3, -1 and 2 give 5.
    int64_t total = 0;
    for (Core::Variant combination : collection.Combinations(cardId))
        total += std::max(0, collection.Count(cardId, combination));
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

std::string CardSheetView::Info(const Core::CardDefinition& card, int totalCopies, const CardLook& look) {
    std::string text = "<b>";
    text.append(card.Name()).append("</b>\n").append(Ui::RarityName(card.Rarity())).append(" · ").append(card.Family());
    if (!card.Description().empty()) text.append("\n<i>").append(card.Description()).append("</i>");
    text += '\n';
    // French keeps the singular for 0 and 1, so the "s" appears from 2 copies on.
    text += Format("{0} exemplaire{1} en tout · apparence {2} : ×{3}", totalCopies, totalCopies >= 2 ? "s" : "",
                          Core::ToLowerInvariant(Ui::Describe(look.Variant())), look.Copies());
    return text;
}

std::string CardSheetView::TabLabel(bool shiny, int found) {
    return Format(shiny ? "Shiny · {0}" : "Couleurs normales · {0}", found);
}

std::string CardSheetView::NotFoundSubtitle(Core::Variant variant) {
    return Ui::Describe(variant) + "\npas encore trouvée";
}

std::optional<int> CardSheetView::PinnedSlot(const std::map<int, CardLook>& showcase, const CardLook& look) {
    // The map runs in ascending key order, so the lowest slot wins if a look is pinned twice.
    for (const auto& [slot, pinned] : showcase)
        if (pinned == look) return slot;
    return std::nullopt;
}

std::string CardSheetView::PinLabel(const CardLook& look, std::optional<int> slot) {
    if (!look.Unlocked()) return "Pas encore trouvée";
    return slot ? "Retirer de la vitrine" : "Mettre en vitrine";
}

std::string CardSheetView::Status(std::optional<int> slot) {
    // Slots count from 0 and the text from 1: slot 0 reads "n°1".
    return slot ? Format("En vitrine, n°{0} de l'étagère", *slot + 1) : "";
}

}  // namespace ZimbryCards::App
