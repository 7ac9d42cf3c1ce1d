/*
 * Connects the producers to the subscriber lists: each raise function hands its arguments to the
 * event of the same name, whose own raise is private and open to this hub by friendship. Handlers
 * run synchronously on the caller's thread, so a raise returns only after the last subscriber has,
 * and an exception thrown by one reaches the producer and leaves the later subscribers uncalled.
 */
#include "events/game_events.h"

namespace ZimbryCards::App {

void GameEvents::RaiseButtonTapped() { ButtonTapped.Raise(); }
void GameEvents::RaisePackOpened(const Core::PackResult& pack) { PackOpened.Raise(pack); }
void GameEvents::RaiseCardRevealed(const Core::PulledCard& pull) { CardRevealed.Raise(pull); }
void GameEvents::RaisePackFinished(const Core::PackResult& pack) { PackFinished.Raise(pack); }
void GameEvents::RaiseCardsCollected(const Core::PackResult& pack) { CardsCollected.Raise(pack); }
void GameEvents::RaiseSheetPackOpened(Core::Variant sheet) { SheetPackOpened.Raise(sheet); }
void GameEvents::RaiseGlitchRevealed(const Core::CardDefinition& card, Core::Variant variant) {
    GlitchRevealed.Raise(card, variant);
}
void GameEvents::RaiseCardCrafted(const Core::CardDefinition& card) { CardCrafted.Raise(card); }
void GameEvents::RaiseSeriesCompleted(const Core::SeriesDefinition& series) { SeriesCompleted.Raise(series); }
void GameEvents::RaiseMiniGameSound(const std::string& name) { MiniGameSound.Raise(name); }
void GameEvents::RaiseMiniGameOffered(Core::MiniGame game) { MiniGameOffered.Raise(game); }
void GameEvents::RaiseEnergyGained(int amount) { EnergyGained.Raise(amount); }
void GameEvents::RaisePopupOpened() { PopupOpened.Raise(); }

// Every event needs its own line here, or its subscribers would survive into the next test.
// Clearing does not restart the token numbers, so an old token cannot remove a newer subscription.
void GameEvents::ResetForTests() {
    ButtonTapped.Clear();
    PackOpened.Clear();
    CardRevealed.Clear();
    PackFinished.Clear();
    CardsCollected.Clear();
    SheetPackOpened.Clear();
    GlitchRevealed.Clear();
    CardCrafted.Clear();
    SeriesCompleted.Clear();
    MiniGameSound.Clear();
    MiniGameOffered.Clear();
    EnergyGained.Clear();
    PopupOpened.Clear();
}

}  // namespace ZimbryCards::App
