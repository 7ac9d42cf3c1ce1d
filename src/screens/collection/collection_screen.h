#pragma once
// The registry "Collection": a full screen over the home screen that lists every card of the
// catalog (progress header, four filters, the showcase places, the series and one grid per
// family), and the card sheet "Fiche" of one card with every look it can have, from which a
// look is pinned to the showcase or taken off it. The sheet opens over the list when a tile is
// tapped, or alone (card-only mode) over a dark veil through OpenCard.
//
// The registry itself changes nothing in the player's state; only the sheet's pin button does,
// through the showcase picker (pinning) or at once (taking off), and then commits.
//
//   CollectionScreen::Open(column, overlay, session);                 // the home screen's button
//   CollectionScreen::OpenCard(column, overlay, session, pulled.CardId, pulled.Variant,
//                              [stage] { if (auto* s = stage.Get()) ... ResumeAutoCollect(); });
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/card_look.h"
#include "core/variant.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"
#include "screens/collection/registry_filters.h"
#include "screens/collection/registry_menus.h"

namespace ZimbryCards::Platform {
class Image;
class Node;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class GameSession;
struct RegistryRow;

class CollectionScreen final : public Platform::Component {
public:
    using Node = Platform::Node;
    using Vec2 = Platform::Vec2;
    using Callback = std::function<void()>;
    // Opens the showcase picker for a look: it pins the look where the player says, commits,
    // closes and then calls picked. The showcase screen plugs itself in here.
    using PickerOpener =
        std::function<void(Node& overlay, GameSession& session, const Core::CardLook& look, Callback picked)>;

    static constexpr const char* NodeName = "Collection";
    static constexpr const char* SheetName = "Fiche";
    static constexpr int Columns = 4;
    static constexpr Vec2 TileSize{220, 308};
    static constexpr Vec2 ShowcaseTileSize{140, 196};
    static constexpr Vec2 LookSize{210, 294};
    static constexpr Vec2 BigCardSize{640, 896};
    // Timings, in unscaled seconds.
    static constexpr float SlideInDuration = 0.22f;
    static constexpr float SlideOutDuration = 0.18f;
    static constexpr float ZoomInDuration = 0.2f;
    static constexpr float ZoomOutDuration = 0.15f;
    static constexpr float SlideDistance = 1100;

    // The registry in list mode over the column; it slides in from the left.
    static CollectionScreen& Open(Node& column, Node& overlay, GameSession& session);
    // The screen's node "Collection" over the column with its component; in list mode the list
    // is built and slides in, in card-only mode the caller opens the sheet.
    static CollectionScreen& Create(Node& column, Node& overlay, GameSession& session, bool cardOnly);
    // One card's sheet alone, zooming in over a dark veil, on the given look; closing it destroys
    // the screen and then runs onClosed. A card the catalog does not know opens nothing: the
    // warning is logged, onClosed runs at once and the result is null.
    static CollectionScreen* OpenCard(Node& column, Node& overlay, GameSession& session, const std::string& cardId,
                                      Core::Variant variant, Callback onClosed);
    // Some screen is alive, in either mode (until its node is destroyed).
    static bool IsOpen();
    static int OpenCount() { return _openCount; }
    // Run by the application host before any scene: no screen counted.
    static void ResetStatics();
    // The showcase picker's connection point; empty until the showcase screen is connected.
    static PickerOpener& ShowcasePicker();

    CollectionScreen(GameSession& session, Node& overlay, bool cardOnly);

    // The back button: closes the open sheet, else slides the registry out.
    void Close();
    // Labels of the filter bar, then the list again.
    void ApplyFilters();
    // Rebuilds the scroll list for the current filters.
    void FillList();

    // Opens the sheet of a card on a look of it (the first look of that side without one).
    void OpenDetail(const std::string& cardId, std::optional<Core::Variant> variant);
    // Closes the sheet: at once over the list (which is rebuilt), with the zoom-out alone.
    void CloseDetail();
    // Draws the sheet again for its card, side and selected look.
    void RefreshDetail();
    // Shows the normal or the shiny side, on its first found look.
    void SwitchColor(bool shiny);
    void SelectLook(int index);
    // Pins the selected look through the picker, or takes it off the showcase and commits.
    void OnPinPressed();
    // Opens the popup of one filter.
    void ChooseFilter(RegistryFilterKind kind);

    // Read back by the home screen, tools and tests.
    bool CardOnly() const { return _cardOnly; }
    bool IsClosing() const { return _closing; }
    const RegistryFilters& Filters() const { return _filters; }
    Node* List() const { return _list.Get(); }
    Node* Detail() const { return _detail.Get(); }
    bool IsDetailOpen() const { return static_cast<bool>(_detail); }
    const std::string& DetailCard() const { return _detailCard; }
    int LookIndex() const { return _lookIndex; }
    bool ShinyTab() const { return _shinyTab; }
    // The selected look of the open sheet's side.
    std::optional<Core::CardLook> SelectedLook() const;
    Node* LookStrip() const { return _lookStrip.Get(); }
    Node* BigCard() const { return _detailBig.Get(); }
    std::string DetailInfo() const;
    std::string DetailStatus() const;
    std::string PinLabel() const;
    std::string Header() const;
    std::string FilterButtonLabel(RegistryFilterKind kind) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Tabs {
        Platform::NodeRef normalFill, shinyFill, normalText, shinyText;
    };

    void Build();
    void BuildFilters();
    void RefreshFilterLabels();
    void RefreshColorTabs(int normalFound, int shinyFound);
    void AddRow(Node& list, RegistryRow& row);
    void BuildShowcase(Node& list);
    void BuildGrid(Node& list, RegistryRow& row);
    Node& BuildTile(Node& grid, const Core::CardDefinition& card, const RegistryFilters& filters);
    void ColorTab(Node& panel, const std::string& label, float minX, float maxX, bool shiny);
    std::vector<Core::CardLook> SideLooks(bool shiny) const;
    // Takes the screen off the open counter once.
    void Uncount();
    // Destroys the screen's node and then runs the close callback.
    void Finish();
    Platform::Routine SlideOut();
    Platform::Routine ZoomOut();

    static inline int _openCount = 0;

    GameSession& _session;
    Platform::NodeRef _overlay;
    Platform::NodeRef _root;
    Platform::NodeRef _list;
    Platform::NodeRef _header;
    RegistryFilters _filters;
    Platform::NodeRef _filterButtons[4];
    bool _cardOnly;
    Callback _onClosed;
    bool _counted = false;
    bool _closing = false;
    // The slide-in or zoom-in, stopped by a close that comes before its end.
    Platform::RoutineHandle _entrance;

    // The sheet.
    Platform::NodeRef _detail;
    Platform::NodeRef _sheet;
    std::string _detailCard;
    int _lookIndex = 0;
    bool _shinyTab = false;
    Tabs _tabs;
    Platform::NodeRef _detailBig;
    Platform::NodeRef _lookStrip;
    Platform::NodeRef _detailInfo;
    Platform::NodeRef _detailStatus;
    Platform::NodeRef _pinLabel;
};

}  // namespace ZimbryCards::App
