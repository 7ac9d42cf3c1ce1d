/*
 * Joins the screens together by filling callback tables with lambdas that capture nothing and
 * forward to static functions of the screens. The static state of the collection and the showcase
 * is reset first, then the application root, the card sheet's showcase picker and the home screen
 * get their callbacks. From then on a call through a table reaches the target screen with the
 * nodes and session the caller passed.
 */
#include "screens/screens.h"

#include <functional>
#include <utility>

#include "app/zimbry_app.h"
#include "minigames/mini_game_host.h"
#include "screens/alchemy/alchemy_screen.h"
#include "screens/collection/collection_screen.h"
#include "screens/home/debug_menu.h"
#include "screens/home/home_screen.h"
#include "screens/onboarding/onboarding.h"
#include "screens/settings/settings_screen.h"
#include "screens/showcase/showcase_screen.h"

namespace ZimbryCards::App {

using Platform::Node;

void ConnectScreens() {
    // Before any scene: no registry or showcase is counted open.
    CollectionScreen::ResetStatics();
    ShowcaseScreen::ResetStatics();
    // Connect gives a reference to the root's own table, so the assignments below take effect in
    // place. Running this function again replaces the callbacks instead of adding to them.
    ZimbryApp::Connections& root = ZimbryApp::Connect();
    root.showOnboarding = [](Node& column, Node& overlay, std::function<void()> done) {
        // The callback arrives by value and is moved on, which spares a second copy of whatever it
        // captured. The other lambdas that take a callback do the same.
        Onboarding::Show(column, overlay, std::move(done));
    };
    root.createHome = [](Node& column, Node& overlay, GameSession& session) {
        HomeScreen::Create(column, overlay, session);
    };
    // The card sheet's pin button asks the showcase where to put the look.
    CollectionScreen::ShowcasePicker() = [](Node& overlay, GameSession& session, const Core::CardLook& look,
                                            std::function<void()> picked) {
        ShowcaseScreen::OpenPicker(overlay, session, look, std::move(picked));
    };

    HomeScreen::Connections& home = HomeScreen::Connect();
    home.openCollection = [](Node& column, Node& overlay, GameSession& session) {
        CollectionScreen::Open(column, overlay, session);
    };
    home.openCard = [](Node& column, Node& overlay, GameSession& session, const std::string& cardId,
                       Core::Variant variant, std::function<void()> onClosed) {
        CollectionScreen::OpenCard(column, overlay, session, cardId, variant, std::move(onClosed));
    };
    home.openAlchemy = [](Node& column, Node& overlay, GameSession& session) {
        AlchemyScreen::Open(column, overlay, session);
    };
    home.openShowcase = [](Node& column, Node& overlay, GameSession& session) {
        ShowcaseScreen::Open(column, overlay, session);
    };
    home.openSettings = [](Node& overlay) { SettingsScreen::Open(overlay); };
    // The four open checks and miniGameActive ask the screen at each call. Storing the result here
    // instead would freeze the answer at connection time.
    home.collectionOpen = [] { return CollectionScreen::IsOpen(); };
    home.showcaseOpen = [] { return ShowcaseScreen::IsOpen(); };
    home.alchemyOpen = [] { return AlchemyScreen::IsOpen(); };
    home.settingsOpen = [] { return SettingsScreen::IsOpen(); };
    home.playMiniGame = [](Node& overlay, GameSession& session, Core::MiniGame game, std::function<void()> onDone) {
        MiniGames::MiniGameHost::Play(overlay, session, game, std::move(onDone));
    };
    home.miniGameActive = [] { return MiniGames::MiniGameHost::IsActive(); };
#ifndef NDEBUG
    // Builds that define NDEBUG leave this call out, so the debug menu is not connected there.
    DebugMenu::Connect();
#endif
}

}  // namespace ZimbryCards::App
