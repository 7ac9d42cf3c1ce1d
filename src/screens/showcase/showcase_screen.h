#pragma once
// The showcase "Ma vitrine": a wooden shelf of six places on which the player displays chosen
// card looks, with the badge board below it in the same scroll list. By taps the player selects
// a card, swaps two places (or moves a card to an empty one), takes a card off, opens its sheet,
// or taps an empty place to go to the registry and find a card to pin. The title and top
// buttons can be hidden; the first tap anywhere brings them back.
//
// Opened by a card's sheet as a picker, the same screen asks where to put one look: a tap on a
// place pins it there (replacing what was there), commits, closes and calls back.
//
// While it lives the screen redraws on the session's Changed, so a change committed elsewhere
// (the card sheet opened on top of it) shows at once.
//
//   ShowcaseScreen::Open(column, overlay, session);                              // the home screen
//   ShowcaseScreen::OpenPicker(overlay, session, CardLook(id, variant, 0), refresh); // the card sheet
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/card_look.h"
#include "platform/gfx/geometry.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {
class Button;
class CanvasGroup;
class Node;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class ShowcaseScreen final : public Platform::Component {
public:
    using Node = Platform::Node;
    using Vec2 = Platform::Vec2;
    using Callback = std::function<void()>;

    static constexpr const char* NodeName = "Vitrine";
    static constexpr const char* ChromeName = "Interface";
    static constexpr const char* WakeName = "Réveil";
    static constexpr const char* ActionsName = "Carte sélectionnée";
    static constexpr const char* ShelfName = "Étagère";
    // Timings, in unscaled seconds.
    static constexpr float FadeInDuration = 0.25f;
    static constexpr float ChromeFadeDuration = 0.25f;
    static constexpr float CloseDuration = 0.18f;
    // The cards' bobbing: amplitude in units, angular speed, phase step from place to place.
    static constexpr float BobHeight = 6;
    static constexpr float BobSpeed = 1.3f;
    static constexpr float BobPhase = 1.1f;

    // The shelf over the column.
    static ShowcaseScreen& Open(Node& column, Node& overlay, GameSession& session);
    // The picker on the overlay layer for one look; picked runs after the look is pinned (not
    // when the player cancels).
    static ShowcaseScreen& OpenPicker(Node& overlay, GameSession& session, const Core::CardLook& look,
                                      Callback picked);
    // Node "Vitrine" under parent with its pattern and component, built, listening to Changed,
    // fading in. The registry and sheets opened from here are created on column.
    static ShowcaseScreen& Create(Node& parent, Node& column, Node& overlay, GameSession& session,
                                  std::optional<Core::CardLook> picking, Callback picked);
    // Some showcase is alive, the picker included.
    static bool IsOpen() { return _openCount > 0; }
    static int OpenCount() { return _openCount; }
    // Run by the application host before any scene: no screen counted.
    static void ResetStatics() { _openCount = 0; }

    ShowcaseScreen(GameSession& session, Node& column, Node& overlay, std::optional<Core::CardLook> picking,
                   Callback picked);

    // Fades the screen out and destroys it.
    void Close();
    // Rebuilds the scroll list: the shelf, the hint and (not in picker mode) the badge board.
    void Fill();
    // Selects a place (its frame and the selected-card panel), or nothing.
    void Select(std::optional<int> place);
    // What a tap on a place does: pin (picker), deselect, swap or move, open the registry, select.
    void OnSlotTapped(int place);
    // "Voir la fiche": the selected card's sheet over the showcase.
    void OpenSelectedCard();
    // "Retirer": takes the selected card off the shelf and commits.
    void RemoveSelected();
    // Fades the title and top buttons in or out; while they are hidden every tap wakes them.
    void SetChromeVisible(bool visible);
    // The card's name, with its finishes in lower case when it is not Normal.
    std::string LookName(const Core::CardLook& look) const;

    // Read back by the home screen, tools and tests.
    bool Picking() const { return _picking.has_value(); }
    std::optional<int> Selected() const { return _selected; }
    bool IsClosing() const { return _closing; }
    bool ChromeVisible() const { return _chromeVisible; }
    Node* List() const { return _list.Get(); }
    std::string ActionsHint() const;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct PlacedCard {
        Platform::NodeRef view;
        int place;
    };

    void Build();
    void BuildActions(Node& root);
    void BuildShelf(Node& list);
    void BuildSlot(Node& shelf, int place, Vec2 centre, Vec2 size);
    static Platform::Button& Button(Node& parent, const std::string& label, Vec2 anchor, Vec2 position, float width,
                                    std::function<void()> action);
    // The look pinned at a place, when the catalog knows its card; others are drawn as empty.
    std::optional<Core::CardLook> PinnedLook(int place) const;
    // Commits; a save that fails is logged and the shelf is redrawn from the player in memory,
    // since the session raises no Changed then.
    void CommitOrRedraw();
    void Unsubscribe();
    // Takes the screen off the open counter once.
    void Uncount();
    Platform::CanvasGroup* Group() const;
    Platform::CanvasGroup* Chrome() const;
    Platform::Routine CloseRoutine();

    static inline int _openCount = 0;

    GameSession& _session;
    Platform::NodeRef _column;
    Platform::NodeRef _overlay;
    Platform::NodeRef _root;
    Platform::NodeRef _list;
    Platform::NodeRef _chrome;
    Platform::NodeRef _wakeCatcher;
    Platform::NodeRef _actions;
    Platform::NodeRef _actionsHint;
    std::vector<PlacedCard> _cards;
    std::map<int, Platform::NodeRef> _highlights;
    std::optional<int> _selected;
    float _time = 0;
    std::optional<Core::CardLook> _picking;
    Callback _picked;

    std::optional<GameSession::Subscription> _subscription;
    // The player's showcase as last drawn: a change that raised no Changed (a save that failed
    // elsewhere) is caught by comparing.
    std::map<int, Core::CardLook> _drawn;
    Platform::RoutineHandle _fadeIn;
    Platform::RoutineHandle _chromeFade;
    bool _chromeVisible = true;
    bool _counted = false;
    bool _closing = false;
};

}  // namespace ZimbryCards::App
