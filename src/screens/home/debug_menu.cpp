/*
 * Drives the game from chained popups whose choices either open the next step or change the game.
 * ShowDebug pairs the texts of Labels with its own list of actions by position, so both lists must
 * keep the same order. The next-pack chain carries the half-made choice from popup to popup in
 * lambda captures, and the game sees nothing of it until Apply. Choose wraps the actions so that
 * they are dropped once the home screen is gone, and Menu ends each popup with a choice that does
 * nothing.
 */
#include "screens/home/debug_menu.h"

#ifndef NDEBUG

#include <exception>
#include <functional>
#include <utility>

#include "ads/ads.h"
#include "app/game_session.h"
#include "audio/placeholder_audio.h"
#include "core/base/text.h"
#include "minigames/mini_game_host.h"
#include "platform/system/log.h"
#include "screens/home/home_ads.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "ui/palettes.h"
#include "ui/popup.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Variant;
using Core::Variants;

namespace {

using Action = std::function<void(HomeScreen&)>;

// One choice whose action runs on the home screen, if it still lives when the popup closes.
Popup::Choice Choose(HomeScreen& home, std::string label, Action action) {
    // WhileAlive keeps a handle to the screen's node rather than this reference, so the choice may
    // outlive home.
    return Popup::Choice(std::move(label), HomeAds::WhileAlive(home, std::move(action)));
}

// A menu on the home screen's overlay: the choices, then the one that does nothing.
void Menu(HomeScreen& home, std::string title, std::vector<Popup::Choice> choices, const char* last) {
    Platform::Node* overlay = home.Overlay();
    if (!overlay) return;
    choices.emplace_back(last, nullptr, true, true);
    Popup::Show(*overlay, std::move(title), "", nullptr, std::move(choices));
}

// Runs a step that writes to disk; a failure is logged and the game goes on in memory.
void Logged(const char* what, const std::function<void()>& step) {
    // The step's exception stops here, so the caller carries on with its next line, such as a
    // toast.
    try {
        step();
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string(what) + " : " + e.what());
    }
}

// The session is reached inside the step, so an exception from the save lands in Logged and not in
// the popup's callback.
void Commit(HomeScreen& home) {
    Logged("Sauvegarde impossible", [&home] { home.Session().Commit(); });
}

// What counts is that an override is there, not its value: a guaranteed card forced to Normal also
// shows as set.
bool NextPackForced(const Core::ZimbryGame& game) {
    return game.ForceVariantNextPack.has_value() || game.ForceSheetNextPack.has_value();
}

// The last step of the next-pack chain: the override, then its toast.
void Apply(HomeScreen& home, bool sheet, Variant variant, bool glitched) {
    // Variants combine as flags, so a Shiny chosen earlier stays when Glitched is added.
    if (glitched) variant |= Variant::Glitched;
    Core::ZimbryGame& game = home.Game();
    if (sheet) game.ForceSheetNextPack = variant;
    else game.ForceVariantNextPack = variant;
    home.Toast("Prochain paquet : " + DebugMenu::Describe(sheet, variant, glitched));
}

}  // namespace

// Needed before the first tap, since HomeScreen::ShowDebug does nothing while this hook is empty.
void DebugMenu::Connect() { HomeScreen::Connect().showDebug = ShowDebug; }

// The entry at position i names the action at position i in ShowDebug. Entries that show a state
// read it here, so a toggle shows its new text the next time the menu opens.
std::vector<std::string> DebugMenu::Labels(HomeScreen& home) {
    return {home.Session().UnlimitedEnergy() ? UnlimitedOn : UnlimitedOff,
            NextPackForced(home.Game()) ? NextPackSet : NextPackUnset,
            LaunchMiniGame,
            CompleteFamilyLabel,
            PlaceholderAudio::Muted() ? SoundsMuted : SoundsOn,
            OneHour,
            OneDay,
            ForgetWelcome,
            "Pubs " + Ads::ProviderName() + " : redemander le consentement",
            FrenzyNow,
            RestartLabel};
}

void DebugMenu::ShowDebug(HomeScreen& home) {
    const std::vector<Action> actions{
        [](HomeScreen& h) {
            // The switch is read when tapped, not when the menu opened. The refresh then shows the
            // change in the energy chip without waiting for the next timed update.
            h.Session().SetUnlimitedEnergy(!h.Session().UnlimitedEnergy());
            h.RefreshCounters();
        },
        ChooseNextPack,
        ChooseMiniGameToLaunch,
        CompleteFamily,
        [](HomeScreen&) { PlaceholderAudio::SetMuted(!PlaceholderAudio::Muted()); },
        [](HomeScreen& h) { h.Session().ShiftClock(Core::Duration::FromHours(1)); },
        [](HomeScreen& h) { h.Session().ShiftClock(Core::Duration::FromDays(1)); },
        [](HomeScreen& h) {
            Logged("Marque de bienvenue non effacée", [] { Palettes::Forget(); });
            h.Toast(WelcomeToast);
        },
        [](HomeScreen& h) {
            Logged("Consentement non effacé", [] { Ads::ForgetConsent(); });
            h.Toast(ConsentToast);
        },
        [](HomeScreen& h) {
            // The commit follows the reset so that the save already holds the cleared cooldown.
            h.Game().ResetFrenzyCooldown(h.Player());
            Commit(h);
        },
        Restart,
    };
    const std::vector<std::string> labels = Labels(home);
    std::vector<Popup::Choice> choices;
    // The loop runs over the labels and indexes the actions, so a label added without its action
    // would read past the end of the vector.
    for (size_t i = 0; i < labels.size(); ++i) choices.push_back(Choose(home, labels[i], actions[i]));
    Menu(home, Title, std::move(choices), Close);
}

// --- Next pack ---

void DebugMenu::ChooseNextPack(HomeScreen& home) {
    // Both kinds of pack go through the same steps and differ by the flag: false ends in
    // ForceVariantNextPack, true in ForceSheetNextPack.
    Menu(home, "Prochain paquet",
         {Choose(home, "Carte garantie : variante et couleur", [](HomeScreen& h) { ChooseFinish(h, false); }),
          Choose(home, "Paquet de planche (toutes pareilles)", [](HomeScreen& h) { ChooseFinish(h, true); }),
          Choose(home, "Remettre au hasard",
                 [](HomeScreen& h) {
                     // Both overrides are separate fields, so both are cleared; NextPackForced is
                     // then false and the main menu shows "Prochain paquet…" again.
                     h.Game().ForceVariantNextPack.reset();
                     h.Game().ForceSheetNextPack.reset();
                     h.Toast(RandomToast);
                 })},
         Cancel);
}

void DebugMenu::ChooseFinish(HomeScreen& home, bool sheet) {
    std::vector<Popup::Choice> choices;
    // The list leaves Shiny out, because the colour is asked in the next step and added on top of
    // the finish.
    for (Variant finish : HomeScreen::TestFinishes()) {
        // A sheet pack is all of one finish: "all Normal" is just a plain pack.
        if (sheet && finish == Variant::Normal) continue;
        // The finish is captured by value, since the loop is long over when the choice is tapped.
        choices.push_back(
            Choose(home, Ui::VariantName(finish), [sheet, finish](HomeScreen& h) { ChooseColor(h, sheet, finish); }));
    }
    Menu(home, sheet ? "Variante de la planche" : "Variante de la carte garantie", std::move(choices), Cancel);
}

// The first choice passes the finish on unchanged and the second adds the Shiny flag to it: Normal
// becomes Shiny, and another finish keeps its own flag beside it.
void DebugMenu::ChooseColor(HomeScreen& home, bool sheet, Variant finish) {
    Menu(home, "Couleur",
         {Choose(home, sheet ? "Au hasard, carte par carte" : "Normale",
                 [sheet, finish](HomeScreen& h) { ChooseGlitch(h, sheet, finish); }),
          Choose(home, sheet ? "Toutes shiny" : "Shiny",
                 [sheet, finish](HomeScreen& h) { ChooseGlitch(h, sheet, finish | Variant::Shiny); })},
         Cancel);
}

void DebugMenu::ChooseGlitch(HomeScreen& home, bool sheet, Variant variant) {
    // The flag is tested rather than the whole value, because Shiny may already be added to it.
    // Apply gets false here: the flag is already in the variant, and Describe must not take it for
    // a second choice.
    if (Variants::Has(variant, Variant::Glitched)) {
        Apply(home, sheet, variant, false);
        return;
    }
    Menu(home, "Glitch en plus ?",
         {Choose(home, sheet ? "Au hasard, carte par carte" : "Non",
                 [sheet, variant](HomeScreen& h) { Apply(h, sheet, variant, false); }),
          Choose(home, sheet ? "Toutes glitchées" : "Glitchée",
                 [sheet, variant](HomeScreen& h) { Apply(h, sheet, variant, true); })},
         Cancel);
}

// A guaranteed card is described straight from its variant, while a sheet is put together from
// finish, colour and glitch. For a sheet of Glitched and Shiny with glitched false, the finish
// left is Normal, so the text is "planche glitchée, toutes shiny".
std::string DebugMenu::Describe(bool sheet, Variant variant, bool glitched) {
    if (!sheet) return "carte garantie " + Core::ToLowerInvariant(Ui::Describe(variant));
    // Both flags that can be added to a finish are masked out, which leaves the finish alone.
    // Normal then means that the sheet's finish was Glitched itself, since ChooseFinish offers no
    // Normal sheet.
    const Variant finish = variant & ~(Variant::Shiny | Variant::Glitched);
    std::string text = "planche ";
    text += finish == Variant::Normal ? "glitchée" : Core::ToLowerInvariant(Ui::VariantName(finish));
    if (Variants::Has(variant, Variant::Shiny)) text += ", toutes shiny";
    // The test on the finish keeps a glitched sheet from being called glitched twice.
    if (glitched && finish != Variant::Normal) text += ", toutes glitchées";
    return text;
}

// --- Mini-game, family, restart ---

void DebugMenu::ChooseMiniGameToLaunch(HomeScreen& home) {
    std::vector<Popup::Choice> choices;
    for (Core::MiniGame game :
         {Core::MiniGame::CushionFart, Core::MiniGame::Flush, Core::MiniGame::FartJet, Core::MiniGame::AuraBattle}) {
        // The overlay and the running mini-game are checked at the tap, not when the menu is
        // built, because the popup may stay open for a while.
        choices.push_back(Choose(home, Ui::MiniGameName(game), [game](HomeScreen& h) {
            // A mini-game may have started behind the menu, from a pack collected meanwhile.
            if (MiniGames::MiniGameHost::IsActive()) return;
            Platform::Node* overlay = h.Overlay();
            if (!overlay) return;
            h.Game().ForcePendingMiniGame(h.Player(), game);
            MiniGames::MiniGameHost::Play(*overlay, h.Session(), game, [] {});
        }));
    }
    Menu(home, "Quel mini-jeu ?", std::move(choices), Cancel);
}

const std::string* DebugMenu::FamilyToComplete(const Core::CardCatalog& catalog, const Core::Collection& collection) {
    const std::string* best = nullptr;
    // Starting below zero lets a family without one owned card win when nothing better is left.
    // With 2, 5 and 5 cards owned in three incomplete families, the second is returned.
    int bestOwned = -1;
    for (const std::string& family : catalog.Families()) {
        if (collection.IsFamilyComplete(catalog, family)) continue;
        int owned = 0;
        for (const Core::CardDefinition* card : catalog.ByFamily(family)) owned += collection.Owns(card->Id());
        // Strictly more: among equals the first in catalog order stays.
        if (owned > bestOwned) {
            best = &family;
            bestOwned = owned;
        }
    }
    return best;
}

void DebugMenu::CompleteFamily(HomeScreen& home) {
    const Core::CardCatalog& catalog = home.Game().Catalog();
    Core::Collection& collection = home.Player().Collection();
    // Chosen before a copy is added, since the additions change which family is complete.
    const std::string* family = FamilyToComplete(catalog, collection);
    if (!family) {
        home.Toast(AllCompleteToast);
        return;
    }
    for (const Core::CardDefinition* card : catalog.ByFamily(*family))
        collection.Add(card->Id(), Variant::Normal, CompletionCopies);
    // One commit after the loop saves the whole family at once instead of once per card.
    Commit(home);
    home.Toast(*family + " complétée");
}

void DebugMenu::Restart(HomeScreen& home) {
    // The stage first: a collection pending or a reveal in flight belongs to the old game.
    if (PackArea* pack = home.Pack()) pack->ShowIdle();
    home.Session().ResetProgress();
    home.Toast(RestartToast);
}

}  // namespace ZimbryCards::App

#endif
