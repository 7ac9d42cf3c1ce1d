#include "ads/fake_ad_provider.h"

#include "ads/ads.h"
#include "app/zimbry_app.h"
#include "core/base/format.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::Node;
using Platform::NodeRef;

void FakeAdProvider::ShowRewarded(const std::string& placement, Done done) {
    // Not guarded by its node on the application: a canvas rebuild takes the countdown away, but
    // the ad still ends. Without an application only the overlay's scene can run it.
    Node* overlay = Ads::Overlay();
    const NodeRef guard = ZimbryApp::Instance() || !overlay ? NodeRef{} : overlay->Ref();
    ZimbryApp::Run(Countdown(placement, std::move(done)), guard);
}

Platform::Routine FakeAdProvider::Countdown(std::string placement, Done done) {
    Node* overlay = Ads::Overlay();
    if (!overlay) {
        done(true);
        co_return;
    }
    Node& screen = Ui::Stretch(Ui::Node("Publicité simulée", *overlay));
    Ui::Img(screen, nullptr, {0, 0, 0, 0.95f}, true);
    // White, as on the loading cover: the palette's ink is dark in the light palette and would
    // not show on the black screen.
    Platform::Text& label = Ui::Label(screen, "", 48, Platform::Color::White(), Platform::TextAnchor::MiddleCenter,
                                      Platform::FontStyle::Normal);
    const NodeRef screenRef = screen.Ref();
    const NodeRef labelRef = label.GetNode().Ref();
    for (int s = Seconds; s > 0; --s) {
        if (Node* node = labelRef.Get())
            node->Get<Platform::Text>()->SetText(Core::Format("Publicité (simulée)\n« {0} »\n\n{1}", placement, s));
        co_await Platform::WaitRealtime(1);
    }
    if (Node* node = screenRef.Get()) node->Destroy();
    done(true);
}

}  // namespace ZimbryCards::App
