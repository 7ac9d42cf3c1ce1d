#pragma once
// The development menu behind the home screen's "DEV" button: a chain of popups for testing on a
// device. It switches unlimited energy, forces the next pack (a guaranteed card's variant, or a
// sheet pack's finish), launches any mini-game, completes a family, mutes the sounds, moves the
// test clock on, forgets the welcome and the ad consent, makes a frenzy available at once and
// restarts the game. It keeps no state of its own; every label is computed when its popup opens.
//
// Built in debug builds only (without NDEBUG): a release build compiles none of it and shows no
// "DEV" button.
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/variant.h"

namespace ZimbryCards::App {

class HomeScreen;

class DebugMenu {
public:
    static constexpr const char* Title = "Outils de test";
    static constexpr const char* UnlimitedOn = "Énergie illimitée : OUI";
    static constexpr const char* UnlimitedOff = "Énergie illimitée : non";
    static constexpr const char* NextPackSet = "Prochain paquet : réglé";
    static constexpr const char* NextPackUnset = "Prochain paquet…";
    static constexpr const char* LaunchMiniGame = "Lancer un mini-jeu";
    static constexpr const char* CompleteFamilyLabel = "Compléter une famille (+ doublons)";
    static constexpr const char* SoundsMuted = "Sons : coupés";
    static constexpr const char* SoundsOn = "Sons : activés";
    static constexpr const char* OneHour = "Avancer de 1 heure";
    static constexpr const char* OneDay = "Avancer de 1 jour";
    static constexpr const char* ForgetWelcome = "Revoir l'onboarding (au prochain lancement)";
    static constexpr const char* FrenzyNow = "Frénésie disponible tout de suite";
    static constexpr const char* RestartLabel = "Recommencer la partie";
    static constexpr const char* Close = "Fermer";
    static constexpr const char* Cancel = "Annuler";

    static constexpr const char* WelcomeToast = "Onboarding au prochain lancement";
    static constexpr const char* ConsentToast = "Consentement redemandé au prochain lancement";
    static constexpr const char* RandomToast = "Prochain paquet au hasard";
    static constexpr const char* AllCompleteToast = "Toutes les familles sont déjà complètes";
    static constexpr const char* RestartToast = "Nouvelle partie";
    // Copies of each card a family completion adds, owned or not.
    static constexpr int CompletionCopies = 6;

#ifndef NDEBUG
    // Puts the menu behind the home screen's "DEV" button.
    static void Connect();

    // The main menu, "Outils de test".
    static void ShowDebug(HomeScreen& home);
    // Its labels as it would open now, in order.
    static std::vector<std::string> Labels(HomeScreen& home);

    // The next-pack chain: the kind of pack, its finish, its colour, then the glitch question
    // (skipped when the finish is Glitched), which sets the override and toasts it.
    static void ChooseNextPack(HomeScreen& home);
    static void ChooseFinish(HomeScreen& home, bool sheet);
    static void ChooseColor(HomeScreen& home, bool sheet, Core::Variant finish);
    static void ChooseGlitch(HomeScreen& home, bool sheet, Core::Variant variant);

    // One choice per mini-game; a choice made while a mini-game runs does nothing.
    static void ChooseMiniGameToLaunch(HomeScreen& home);
    // Six Normal copies of every card of the incomplete family with the most cards owned, saved.
    static void CompleteFamily(HomeScreen& home);
    // A new game: the pack stage goes back to its idle pack first, so nothing of the pack on show
    // runs on afterwards, then the progress is reset.
    static void Restart(HomeScreen& home);

    // What the toast says after a next-pack choice, without "Prochain paquet : ": for a sheet
    // "planche holo, toutes shiny, toutes glitchées", for a guaranteed card "carte garantie holo
    // shiny". glitched is whether "all glitched" was chosen at the last question.
    static std::string Describe(bool sheet, Core::Variant variant, bool glitched);
    // The family a completion fills: among the incomplete ones, the one with the most cards owned,
    // the first in catalog order among equals; null when every family is complete.
    static const std::string* FamilyToComplete(const Core::CardCatalog& catalog, const Core::Collection& collection);
#endif
};

}  // namespace ZimbryCards::App
