#pragma once
// The alchemy screen, opened by the home screen over itself in the portrait column. One scroll
// list with two sections: "Recyclage" turns every Normal duplicate into energy after a
// confirmation; "Alchimie" shows every card of the catalog, family by family, with its crafting
// cost, and a tap opens the workshop dialog where the player picks the duplicates to sacrifice,
// rarity by rarity, and starts the craft. The craft itself (the cauldron) is a routine of this
// screen. Every rule belongs to the rules engine; the screen shows its figures and calls it, and
// commits each change at once.
//
//   AlchemyScreen::Open(column, overlay, session);   // slides in from the right
//   if (AlchemyScreen::IsOpen()) ...                   // true until the exit slide has ended
#include <map>
#include <string>

#include "core/catalog.h"
#include "core/variant.h"
#include "core/zimbry_game.h"
#include "platform/gfx/geometry.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"
#include "ui/anim.h"
#include "ui/ui.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

class GameSession;

class AlchemyScreen final : public Platform::Component {
public:
    using Node = Platform::Node;

    // Columns of every crafting grid, and the size of a card tile in them.
    static constexpr int Columns = 4;
    static constexpr Platform::Vec2 TileSize{220, 308};
    // Seconds a message stays on the message line.
    static constexpr double ToastSeconds = 2.5;
    // At most this many ingredients fall into the cauldron, whatever the recipe.
    static constexpr int MaxFallingIngredients = 15;

    static constexpr const char* NodeName = "Alchimie";
    static constexpr const char* WorkshopName = "Atelier";
    static constexpr const char* CauldronViewName = "Chaudron";

    // Creates the screen under the column (stretched over it) and slides it in. The overlay hosts
    // the popups and the craft's full-screen view; the session must outlive the screen.
    static AlchemyScreen& Open(Node& column, Node& overlay, GameSession& session);
    // A screen is alive (from Open to the end of its exit slide). The home screen refuses its own
    // open action meanwhile.
    static bool IsOpen() { return _openCount > 0; }
    // Forgets every screen (load-time and test hook).
    static void ResetStatics() { _openCount = 0; }

    void OnCreate() override;
    void OnDestroy() override;

    // The back action: slides out to the right, then destroys the screen.
    void Close();

private:
    Core::ZimbryGame& Game() const;
    Core::PlayerState& Player() const;

    void Build();
    Platform::Routine Slide(float from, float to, Anim::Ease ease, bool destroyAfter);

    // The list, rebuilt whole after every recycling and every craft.
    void Fill();
    void FillRecycling(Node& list);
    void RecycleRow(Node& list, Core::Rarity rarity, int count, int value);
    void WideButton(Node& list, const std::string& label, Ui::Color fill, Ui::Color ink, Ui::Action onClick);
    void FillCrafting(Node& list);
    void AskRecycle(int count, int energy);
    void RecycleAll();
    // Saves, then tells the subscribers; a failed save is logged and the game goes on.
    void Commit(const char* what);

    // The workshop dialog.
    void OpenWorkshop(const Core::CardDefinition& card);
    void IngredientRow(Node& panel, Core::Rarity rarity, float y);
    void RefreshWorkshop();
    void CloseWorkshop();
    void CheapestRecipe();
    void EmptyRecipe();
    void TryCraft();

    // The message line: shown for ToastSeconds of real time, above everything else of the screen.
    void Toast(const std::string& text);
    Platform::Routine ToastRoutine();

    // The craft and its staging over the overlay.
    Platform::Routine CraftSequence(const Core::CardDefinition* card, Core::Recipe recipe);
    Platform::Routine Drop(Platform::NodeRef parent, Platform::Vec2 from, Platform::Vec2 to);

    // An action that runs f on this screen while it lives, and does nothing after.
    template <class F>
    Ui::Action Guarded(F f) const;

    static inline int _openCount = 0;

    GameSession* _session = nullptr;
    Platform::NodeRef _overlay;
    Platform::NodeRef _list;
    Platform::NodeRef _toast;
    Platform::RoutineHandle _toastRoutine;

    Platform::NodeRef _workshop;
    Platform::NodeRef _panel;
    const Core::CardDefinition* _target = nullptr;  // in the session's catalog
    Core::Recipe _recipe;
    std::map<Core::Rarity, Platform::NodeRef> _rowCounts;
    Platform::NodeRef _pointsLabel;
    Platform::NodeRef _chancesLabel;
    Platform::NodeRef _craftFill;
};

template <class F>
Ui::Action AlchemyScreen::Guarded(F f) const {
    return [screen = NodeHandle(), f = std::move(f)] {
        if (Platform::Node* node = screen.Get())
            if (AlchemyScreen* self = node->Get<AlchemyScreen>()) f(*self);
    };
}

}  // namespace ZimbryCards::App
