#include "screens/screens.h"

#include "app/zimbry_app.h"
#include "screens/home/home_screen.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    ZimbryApp::Connect().createHome = [](Platform::Node& column, Platform::Node& overlay, GameSession& session) {
        HomeScreen::Create(column, overlay, session);
    };
}

}  // namespace ZimbryCards::App
