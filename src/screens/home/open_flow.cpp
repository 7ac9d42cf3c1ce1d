// The home screen's open action and what follows each collected pack.
#include <optional>

#include "events/game_events.h"
#include "app/game_session.h"
#include "core/base/format.h"
#include "platform/scene/node.h"
#include "screens/home/home_screen.h"
#include "screens/home/pack_area.h"
#include "ui/popup.h"

namespace ZimbryCards::App {

namespace {

// An unconnected hook is an empty std::function, and calling one throws; here it counts as "not
// open".
bool Holds(const std::function<bool()>& query) { return query && query(); }

}  // namespace

bool HomeScreen::IsCovered() const {
    const Connections& c = Connect();
    return Holds(c.miniGameActive) || Popup::IsOpen() || Holds(c.collectionOpen) || Holds(c.showcaseOpen) ||
           Holds(c.alchemyOpen) || Holds(c.settingsOpen);
}

// A tap and the automatic opening in OpenAfterPause both come through here, so both pass the same
// checks.
void HomeScreen::OnOpen() {
    if (IsCovered()) return;
    Core::PlayerState& player = Player();
    Node* overlay = Overlay();
    // A pack that announced a mini-game made it pending at once, so it comes before the stage's
    // state. Until the mini-game host exists the game stays pending and the flow goes on.
    if (player.PendingMiniGame() && Connect().playMiniGame) {
        // Without an overlay nothing plays, but the return still keeps a new pack from opening
        // ahead of the pending game.
        if (overlay)
            Connect().playMiniGame(*overlay, Session(), *player.PendingMiniGame(),
                                   Calls(&HomeScreen::ContinueOpening));
        return;
    }
    PackArea* pack = Pack();
    if (!pack || pack->IsCollecting() || pack->IsOpening()) return;
    if (pack->IsRevealing()) {
        Toast(Game().IsQuickRevealActive(player) ? SwipeHintToast : RevealFirstToast);
        return;
    }
    if (pack->IsShowingCards()) {
        pack->CollectNow();
        return;
    }

    // Read before OpenNextPack, so the pack counts by the state it was opened in, whatever opening
    // or committing changes.
    const bool frenzy = Game().IsFrenzyActive(player);
    std::optional<Core::PackResult> next = Session().OpenNextPack();
    if (!next) {
        ShowNoEnergyPopup();
        return;
    }
    if (frenzy) ++_frenzyPacks;
    // On disk before its first card shows.
    CommitLogged();
    pack->Play(*next);
}

void HomeScreen::ShowNoEnergyPopup() {
    Node* overlay = Overlay();
    if (!overlay) return;
    // The 10 is part of the text, whatever the tuning gives.
    Popup::Show(*overlay, "Plus d'énergie", "Regarde une pub pour gagner 10 énergie, ou reviens un peu plus tard.",
                nullptr,
                {Popup::Choice("Regarder une pub (+10)", Calls(&HomeScreen::OnRewardedAd), true),
                 Popup::Choice("Autres boosts", Calls(&HomeScreen::ShowBoosts)),
                 Popup::Choice("Plus tard", nullptr, false, true)});
}

// The steps can run after this method has returned, when a popup or game calls its continuation,
// so they capture node references instead of this. Two completed series give four steps: two
// popups, the mini-game, the next pack.
void HomeScreen::AfterPack(const Core::PackResult& pack) {
    auto steps = std::make_shared<std::vector<Step>>();
    const Platform::NodeRef overlay = _overlay;
    for (const Core::SeriesDefinition* series : pack.CompletedSeries()) {
        // Series live in the catalog, which lives for the whole run.
        steps->push_back([series, overlay](Continuation next) {
            // Raised when the step runs, so a second series is announced only after the first
            // popup hands on.
            GameEvents::RaiseSeriesCompleted(*series);
            Node* layer = overlay.Get();
            // Returning without next ends the chain: no later popup, game or pack.
            if (!layer) return;
            const int packs = series->RewardPacks();
            Popup::Show(*layer, "Série terminée !",
                        Core::Format("« {0} »\n+{1} paquet{2} bonus", series->Name(), packs, packs >= 2 ? "s" : ""),
                        std::move(next), {Popup::Choice("Trop bien", nullptr, true)});
        });
    }
    steps->push_back([self = NodeHandle()](Continuation next) {
        HomeScreen* home = Alive(self);
        if (!home) return;
        const std::optional<Core::MiniGame> game = home->Player().PendingMiniGame();
        Node* layer = home->Overlay();
        if (game && Connect().playMiniGame && layer) {
            Connect().playMiniGame(*layer, home->Session(), *game, std::move(next));
            return;
        }
        next();
    });
    steps->push_back([self = NodeHandle()](Continuation next) {
        if (HomeScreen* home = Alive(self)) home->ContinueOpening();
        next();
    });
    RunSteps(std::move(steps), 0);
}

// Each continuation holds the shared list, which keeps it alive while a popup waits. With three
// steps, indexes 0 to 2 run and index 3 returns. Calling a continuation twice would run the later
// steps twice.
void HomeScreen::RunSteps(std::shared_ptr<const std::vector<Step>> steps, size_t index) {
    if (!steps || index >= steps->size()) return;
    const Step& step = (*steps)[index];
    step([steps, index] { RunSteps(steps, index + 1); });
}

void HomeScreen::ContinueOpening() {
    if (Session().CanOpenPack()) StartRoutine(OpenAfterPause());
    else Toast(NoEnergyToast);
}

Platform::Routine HomeScreen::OpenAfterPause() {
    const bool frenzy = Game().IsFrenzyActive(Player());
    co_await Platform::WaitRealtime(frenzy ? FrenzyOpenPause : AutoOpenPause);
    const PackArea* pack = Pack();
    // The player may have tapped during the pause. Without this check OnOpen would collect the
    // cards on show or toast a hint that no tap asked for.
    if (!pack || pack->IsRevealing() || pack->IsShowingCards() || pack->IsCollecting()) co_return;
    OnOpen();
}

}  // namespace ZimbryCards::App
