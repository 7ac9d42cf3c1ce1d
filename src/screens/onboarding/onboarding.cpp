#include "screens/onboarding/onboarding.h"

#include <string>
#include <utility>

#include "app/zimbry_app.h"
#include "platform/input/button.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "ui/palettes.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::TextAnchor;

namespace {

// A label in a top band of the screen, its node named for what it says.
void BandLabel(Platform::Node& parent, const char* name, std::string text, int size, Platform::Color colour,
               bool title, float offset, float height, float margin) {
    Platform::Text& label = Ui::Label(parent, std::move(text), size, colour, TextAnchor::MiddleCenter,
                                      title ? FontStyle::Bold : FontStyle::Normal);
    label.GetNode().SetName(name);
    Ui::Band(label.GetNode(), true, offset, height, margin);
}

}  // namespace

void Onboarding::Show(Node& column, Node& /*overlay*/, std::function<void()> done) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, column));
    Onboarding& screen = root.Add<Onboarding>();
    screen._done = std::move(done);
    screen.Build();
}

void Onboarding::Build() {
    Node& root = GetNode();
    BandLabel(root, "Titre", "Zimbry Cards", 110, Ui::Accent(), true, 160, 160, 40);
    BandLabel(root, "Accroche",
              "Ouvre des paquets, collectionne les cartes des zimbry,\ntrouve les variantes les plus rares.", 38,
              Ui::Ink(), false, 330, 120, 60);
    BandLabel(root, "Question", "Clair ou sombre ?", 52, Ui::Accent(), true, 560, 80, 40);
    BandLabel(root, "Indication", Palettes::FollowSystem() ? HintFollowing : HintChosen, 30, Ui::InkDim(), false, 640,
              90, 40);

    Node& row = Ui::Band(Ui::Node("Palettes", root), true, 760, 700, 80);
    ScreenParts::PaletteRow(row, &Onboarding::Pick);

    Platform::Button& start = Ui::TextButton(root, "C'est parti", Ui::Accent(), [this] { Start(); }, 56,
                                             Palettes::Current().AccentInk);
    Ui::At(start.GetNode(), {0.5f, 0}, {0, 260}, {720, 150});
}

void Onboarding::Pick(const Palette& palette) {
    Palettes::Select(palette);
    ZimbryApp::RebuildOnboarding();
}

void Onboarding::Start() {
    // Stored before handing back, so a rebuild or a crash past this point never shows it again.
    Palettes::MarkWelcomed();
    // A copy: the caller rebuilds the canvas, this screen with it.
    const std::function<void()> done = _done;
    if (done) done();
}

}  // namespace ZimbryCards::App
