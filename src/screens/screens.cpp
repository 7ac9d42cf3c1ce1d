#include "screens/screens.h"

#include <functional>
#include <utility>

#include "app/zimbry_app.h"
#include "screens/collection/collection_screen.h"
#include "screens/onboarding/onboarding.h"
#include "screens/showcase/showcase_screen.h"

namespace ZimbryCards::App {

void ConnectScreens() {
    // Before any scene: no registry or showcase is counted open.
    CollectionScreen::ResetStatics();
    ShowcaseScreen::ResetStatics();
    ZimbryApp::Connect().showOnboarding = [](Platform::Node& column, Platform::Node& overlay,
                                             std::function<void()> done) {
        Onboarding::Show(column, overlay, std::move(done));
    };
    // The card sheet's pin button asks the showcase where to put the look.
    CollectionScreen::ShowcasePicker() = [](Platform::Node& overlay, GameSession& session, const Core::CardLook& look,
                                            std::function<void()> picked) {
        ShowcaseScreen::OpenPicker(overlay, session, look, std::move(picked));
    };
}

}  // namespace ZimbryCards::App
