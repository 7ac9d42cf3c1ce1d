#pragma once
// The static hub of the game's events. Screens, buttons, popups, the glitch spotlight and the
// mini-games announce what happens; the procedural audio listens. A producer never knows whether
// anybody listens, and the game behaves the same with no listener at all.
#include <string>

#include "core/catalog.h"
#include "core/pack_result.h"
#include "core/variant.h"
#include "events/game_event.h"

namespace ZimbryCards::App {

class GameEvents {
public:
    // A tap on a toolkit button was accepted, just before the button's action runs.
    static inline GameEvent<> ButtonTapped;
    // The pack stage starts the opening sequence of a pack.
    static inline GameEvent<Core::PackResult> PackOpened;
    // A card turns face up (a pack's card at the middle of its flip, or a crafted card).
    static inline GameEvent<Core::PulledCard> CardRevealed;
    // Every card of the pack is face up.
    static inline GameEvent<Core::PackResult> PackFinished;
    // The revealed cards have been flown to the collection.
    static inline GameEvent<Core::PackResult> CardsCollected;
    // A sheet pack's introduction starts; the payload is the sheet's finish.
    static inline GameEvent<Core::Variant> SheetPackOpened;
    // The glitched-card spotlight is shown for that card in that variant set.
    static inline GameEvent<Core::CardDefinition, Core::Variant> GlitchRevealed;
    // The alchemy workshop crafted that card.
    static inline GameEvent<Core::CardDefinition> CardCrafted;
    // A series became complete (one event per series).
    static inline GameEvent<Core::SeriesDefinition> SeriesCompleted;
    // A mini-game asks for a named sound cue.
    static inline GameEvent<std::string> MiniGameSound;
    // The mini-game host announces a mini-game.
    static inline GameEvent<Core::MiniGame> MiniGameOffered;
    // The player gained energy (possibly 0, from a mini-game that paid nothing).
    static inline GameEvent<int> EnergyGained;
    // A popup appeared on screen.
    static inline GameEvent<> PopupOpened;

    static void RaiseButtonTapped();
    static void RaisePackOpened(const Core::PackResult& pack);
    static void RaiseCardRevealed(const Core::PulledCard& pull);
    static void RaisePackFinished(const Core::PackResult& pack);
    static void RaiseCardsCollected(const Core::PackResult& pack);
    static void RaiseSheetPackOpened(Core::Variant sheet);
    static void RaiseGlitchRevealed(const Core::CardDefinition& card, Core::Variant variant);
    static void RaiseCardCrafted(const Core::CardDefinition& card);
    static void RaiseSeriesCompleted(const Core::SeriesDefinition& series);
    static void RaiseMiniGameSound(const std::string& name);
    static void RaiseMiniGameOffered(Core::MiniGame game);
    static void RaiseEnergyGained(int amount);
    static void RaisePopupOpened();

    // Drops every subscriber of every event. The game never does; tests start from empty lists.
    static void ResetForTests();
};

}  // namespace ZimbryCards::App
