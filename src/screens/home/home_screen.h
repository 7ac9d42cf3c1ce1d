#pragma once
// The game's main screen and the owner of the core loop. Top to bottom: the energy and registry
// chips, the showcase row, the pack stage with the toast line over its top, the clock status
// line, the open button with its bonus-pack badge, the ad row and the navigation bar (and "DEV"
// in debug builds). The counters refresh every 0.25 s of unscaled time and after every commit.
//
// The open flow: a tap on the open button or on the closed pack opens the next pack (frenzy,
// bonus, then paid), commits it and plays it on the stage; once the stage has collected the
// cards, the after-pack chain shows a popup per completed series, plays the pending mini-game and
// opens the next pack by itself 0.5 s later (0.15 s in a frenzy), until no pack can be opened.
//
// Screens and services built later plug in through Connect(); an empty hook leaves its button
// or step doing nothing (a pending mini-game is skipped and stays pending).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/time.h"
#include "core/pack_result.h"
#include "core/player_state.h"
#include "core/variant.h"
#include "core/zimbry_game.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

class GameSession;
class PackArea;

class HomeScreen final : public Platform::Component {
public:
    using Node = Platform::Node;
    using Continuation = std::function<void()>;
    // One step of the after-pack chain: it hands on by calling its continuation, or ends the chain.
    using Step = std::function<void(Continuation next)>;

    static constexpr int ShowcaseCount = 6;
    static constexpr std::array<float, ShowcaseCount> ShowcaseWidths{160, 146, 146, 128, 128, 128};
    // Seconds of real time before the chain opens the next pack, and the same in a frenzy.
    static constexpr float AutoOpenPause = 0.5f;
    static constexpr float FrenzyOpenPause = 0.15f;
    static constexpr double RefreshInterval = 0.25;
    static constexpr double ToastHold = 2.5;
    static constexpr float ToastFade = 0.4f;

    static constexpr const char* NodeName = "Accueil";
    static constexpr const char* NoEnergyToast = "Plus d'énergie pour l'instant";
    static constexpr const char* SwipeHintToast = "Glisse sur les cartes pour tout révéler";
    static constexpr const char* RevealFirstToast = "Retourne d'abord tes cartes";

    // Where later screens and services connect. Full screens are built under the node the home
    // screen was created under (the column), dialogs on the overlay.
    struct Connections {
        using ScreenOpener = std::function<void(Node& column, Node& overlay, GameSession& session)>;
        ScreenOpener openCollection;  // the registry list
        ScreenOpener openAlchemy;
        ScreenOpener openShowcase;
        std::function<void(Node& overlay)> openSettings;
        // One card's sheet alone; onClosed runs after it closes. Without it a tap on a revealed
        // card does nothing and the stage collects as usual.
        std::function<void(Node& column, Node& overlay, GameSession& session, const std::string& cardId,
                           Core::Variant variant, std::function<void()> onClosed)>
            openCard;
        // Whether the collection (list or card sheet), showcase, alchemy or settings screen is open.
        std::function<bool()> collectionOpen, showcaseOpen, alchemyOpen, settingsOpen;
        // The mini-game host: plays the game on the overlay, settles its reward, then onDone.
        std::function<void(Node& overlay, GameSession& session, Core::MiniGame game, std::function<void()> onDone)>
            playMiniGame;
        std::function<bool()> miniGameActive;
        // The ad row and the rewarded ads: the "Boosts", "Express" and "Frénésie" buttons, and
        // the energy ad offered when no pack can be opened.
        std::function<void(HomeScreen&)> showBoosts, onQuickReveal, onFrenzy, onRewardedAd;
        // The development menu behind "DEV".
        std::function<void(HomeScreen&)> showDebug;
    };
    static Connections& Connect();

    // Builds "Accueil" stretched over safeArea, refreshes it and subscribes it to the session's
    // Changed; the session's start-up message shows as a toast.
    static HomeScreen& Create(Node& safeArea, Node& overlay, GameSession& session);

    // Read anew at each call: a progress reset replaces the player.
    GameSession& Session() const { return *_session; }
    Core::ZimbryGame& Game() const;
    Core::PlayerState& Player() const;
    // The pack stage (null only while the screen is being destroyed).
    PackArea* Pack() const;
    Node* Overlay() const { return _overlay.Get(); }

    // The showcase, then the counters: the handler of the session's Changed.
    void RefreshAll();
    void RefreshCounters();
    void RefreshShowcase();

    // "1:05:03" from one hour on, else "04:07".
    static std::string Countdown(Core::Duration span);
    // Shows the message on the toast line for 2.5 s, then fades it; a new one replaces it at once.
    void Toast(const std::string& message);
    // The toast line's text and alpha.
    std::string ToastText() const;
    float ToastAlpha() const;

    // Navigation; each is ignored while a popup is open or a mini-game runs.
    void ShowCollectionInfo();
    void ShowAlchemy();
    void ShowShowcase();
    void ShowSettings();
    // The development menu (the "DEV" button exists in debug builds only).
    void ShowDebug();
    // The ad row and the energy ad.
    void ShowBoosts();
    void OnQuickReveal();
    void OnFrenzy();
    void OnRewardedAd();

    // The open action: the first matching case wins (ignored while something covers the screen;
    // the pending mini-game; a hint while cards are face down; collecting the cards on show; the
    // next pack; the "Plus d'énergie" popup).
    void OnOpen();
    // Builds and runs the after-pack chain of a collected pack.
    void AfterPack(const Core::PackResult& pack);
    // Runs the step at index with a continuation that runs the next one.
    static void RunSteps(std::shared_ptr<const std::vector<Step>> steps, size_t index);
    // The next pack after a pause while one can be opened, else the toast "Plus d'énergie pour l'instant".
    void ContinueOpening();
    // Packs opened by the open action during the current frenzy.
    int FrenzyPacks() const { return _frenzyPacks; }
    // The finishes the development menu offers: Normal, then every badge but Shiny.
    static const std::vector<Core::Variant>& TestFinishes();

    // The "Collection" button, where collected cards fly.
    Node* CollectionButton() const { return _collectionButton.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void Build(Node& root);
    void BuildChips(Node& root);
    void BuildShowcase(Node& root);
    void BuildStage(Node& root);
    void BuildOpenButton(Node& root);
    void BuildAdRow(Node& root);
    void BuildNavigation(Node& root);
    // Nothing covers the home screen: no popup, mini-game or full screen.
    bool IsCovered() const;
    bool CanNavigate() const;
    // A full screen over the home screen, unless a popup or a mini-game covers it.
    void OpenScreen(const Connections::ScreenOpener& open);
    // Commits, logging a failed save: the game goes on with the player in memory.
    void CommitLogged();
    void ShowNoEnergyPopup();
    Platform::Routine ToastRoutine();
    Platform::Routine OpenAfterPause();
    // The home screen on that node while it lives, else null.
    static HomeScreen* Alive(const Platform::NodeRef& node);
    // A callback that runs one of this screen's methods while the screen lives.
    Continuation Calls(void (HomeScreen::*method)()) const;

    GameSession* _session = nullptr;
    Platform::NodeRef _column;  // the node the screen was created under
    Platform::NodeRef _overlay;
    Platform::NodeRef _pack;    // the stage's node
    std::array<Platform::NodeRef, ShowcaseCount> _showcase{};
    Platform::NodeRef _progress;
    Platform::NodeRef _energyValue;
    Platform::NodeRef _energyTimer;
    Platform::NodeRef _openLabel;
    Platform::NodeRef _openCost;
    Platform::NodeRef _status;
    Platform::NodeRef _quickLabel;
    Platform::NodeRef _frenzyLabel;
    Platform::NodeRef _bonusLabel;
    Platform::NodeRef _toast;  // the toast line's node, with its alpha group
    Platform::NodeRef _showcaseCount;
    Platform::NodeRef _openFill;
    Platform::NodeRef _openIcon;
    Platform::NodeRef _bonusBadge;
    bool _wasFrenzy = false;
    int _frenzyPacks = 0;
    Platform::RoutineHandle _toastRoutine;
    double _nextRefresh = 0;
    Platform::NodeRef _collectionButton;
    uint64_t _changedSubscription = 0;
};

}  // namespace ZimbryCards::App
