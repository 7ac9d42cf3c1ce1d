#include "screens/screens.h"

#include <functional>
#include <utility>

#include "app/zimbry_app.h"
#include "screens/onboarding/onboarding.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    ZimbryApp::Connect().showOnboarding = [](Platform::Node& column, Platform::Node& overlay,
                                             std::function<void()> done) {
        Onboarding::Show(column, overlay, std::move(done));
    };
}

}  // namespace ZimbryCards::App
