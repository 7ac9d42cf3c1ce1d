#include "screens/screens.h"

#include "app/zimbry_app.h"
#include "minigames/mini_game_host.h"
#include "screens/home/debug_menu.h"
#include "screens/home/home_screen.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    ZimbryApp::Connect().createHome = [](Platform::Node& column, Platform::Node& overlay, GameSession& session) {
        HomeScreen::Create(column, overlay, session);
    };
    HomeScreen::Connections& home = HomeScreen::Connect();
    home.playMiniGame = [](Platform::Node& overlay, GameSession& session, Core::MiniGame game,
                           std::function<void()> onDone) {
        MiniGames::MiniGameHost::Play(overlay, session, game, std::move(onDone));
    };
    home.miniGameActive = [] { return MiniGames::MiniGameHost::IsActive(); };
#ifndef NDEBUG
    DebugMenu::Connect();
#endif
}

}  // namespace ZimbryCards::App
