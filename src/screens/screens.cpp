#include "screens/screens.h"

#include <functional>
#include <utility>

#include "app/zimbry_app.h"
#include "minigames/mini_game_host.h"
#include "screens/alchemy/alchemy_screen.h"
#include "screens/home/home_screen.h"
#include "screens/onboarding/onboarding.h"
#include "screens/settings/settings_screen.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    ZimbryApp::Connections& root = ZimbryApp::Connect();
    root.showOnboarding = [](Platform::Node& column, Platform::Node& overlay, std::function<void()> done) {
        Onboarding::Show(column, overlay, std::move(done));
    };
    root.createHome = [](Platform::Node& column, Platform::Node& overlay, GameSession& session) {
        HomeScreen::Create(column, overlay, session);
    };

    HomeScreen::Connections& home = HomeScreen::Connect();
    home.openAlchemy = [](Platform::Node& column, Platform::Node& overlay, GameSession& session) {
        AlchemyScreen::Open(column, overlay, session);
    };
    home.alchemyOpen = [] { return AlchemyScreen::IsOpen(); };
    home.openSettings = [](Platform::Node& overlay) { SettingsScreen::Open(overlay); };
    home.settingsOpen = [] { return SettingsScreen::IsOpen(); };
    home.playMiniGame = [](Platform::Node& overlay, GameSession& session, Core::MiniGame game,
                           std::function<void()> onDone) {
        MiniGames::MiniGameHost::Play(overlay, session, game, std::move(onDone));
    };
    home.miniGameActive = [] { return MiniGames::MiniGameHost::IsActive(); };
}

}  // namespace ZimbryCards::App
