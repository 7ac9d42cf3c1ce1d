#include "screens/screens.h"

#include <functional>
#include <utility>

#include "app/zimbry_app.h"
#include "screens/collection/collection_screen.h"
#include "screens/onboarding/onboarding.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    // Before any scene: no registry is counted open.
    CollectionScreen::ResetStatics();
    ZimbryApp::Connect().showOnboarding = [](Platform::Node& column, Platform::Node& overlay,
                                             std::function<void()> done) {
        Onboarding::Show(column, overlay, std::move(done));
    };
}

}  // namespace ZimbryCards::App
