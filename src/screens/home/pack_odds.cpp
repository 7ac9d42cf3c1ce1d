/*
 * Writes the odds of a game configuration as one French text. Describe sets the order of the
 * paragraphs, List turns each odds table into named entries, and Percent formats each probability.
 * The card and pack counts go through the same French culture, so no number depends on the device.
 */
#include "screens/home/pack_odds.h"

#include "core/variant.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

namespace {

// "Name p %" for every entry above 0, joined with " · ".
template <class Keys, class Table, class NameOf>
std::string List(const Keys& keys, const Table& table, NameOf name) {
    std::string text;
    for (const auto key : keys) {
        const double* p = table.Find(key);
        // Skips a key that the table lacks as well as a zero or negative chance. Written as a
        // negated test, it also skips NaN.
        if (!p || !(*p > 0)) continue;
        if (!text.empty()) text += " · ";
        text += name(key) + " " + PackOdds::Percent(*p);
    }
    return text;
}

std::string RarityList(const Core::RarityOdds& odds) { return List(Core::AllRarities, odds, Ui::RarityName); }

}  // namespace

const Core::Culture& PackOdds::French() {
    static const Core::Culture& french = Core::Culture::French();
    return french;
}

std::string PackOdds::Percent(double probability) {
    return Core::FormatNumber(100 * probability, "0.##", French()) + " %";
}

std::string PackOdds::Describe(const Core::GameConfig& config) {
    const Core::Culture& fr = French();
    std::string text;
    text += Core::FormatIn(fr, "Chaque paquet contient {0} cartes.\n\n", config.PackSize);
    // The last card has its own odds, so a pack of 5 reads "Les 4 premières" here.
    text += Core::FormatIn(fr, "Les {0} premières :\n{1}\n\n", config.PackSize - 1, RarityList(config.SlotOdds));
    text += "La dernière, rare ou mieux :\n";
    text += RarityList(config.GuaranteedSlotOdds);
    text += "\n";
    // The text counts the packs before the sure one: a threshold of 10 reads "Après 9 paquets",
    // and the tenth holds the legendary.
    text += Core::FormatIn(fr, "Après {0} paquets sans légendaire, le suivant en contient une à coup sûr.\n\n",
                           config.PityThreshold - 1);
    text += "Variantes, pour chaque carte (elles peuvent se cumuler) :\n";
    text += List(Core::Variants::Badges, config.VariantChances, Ui::VariantName);
    text += "\n\nPaquet de planche, toutes les cartes de la même variante : ";
    text += Percent(config.SheetPackChance);
    return text;
}

}  // namespace ZimbryCards::App
