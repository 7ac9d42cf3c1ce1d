/*
 * Builds the settings dialog as a dimmed full-screen node with a panel on it, and applies each
 * choice as soon as it is pressed. Open creates the node and its component, then Build places the
 * controls at fixed offsets from the panel's top. The sound and ad toggles only rewrite their own
 * label, while a theme change rebuilds the canvas and goes through Open again. The open count is
 * shared by all dialogs and follows their creation and destruction; a series of taps belongs to
 * one dialog.
 */
#include "screens/settings/settings_screen.h"

#include <memory>
#include <utility>

#include "ads/ads.h"
#include "app/zimbry_app.h"
#include "audio/placeholder_audio.h"
#include "platform/input/button.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/system/app_info.h"
#include "platform/system/url_opener.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/palettes.h"
#include "ui/popup.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::NodeRef;
using Platform::TextAnchor;

namespace {

// The version line's series of taps, one per dialog.
struct TapSeries {
    // With both fields at zero the first tap counts as 1 whichever way the gap test goes.
    int count = 0;
    double last = 0;  // unscaled seconds of the series' last tap
};

Platform::Text& BandLabel(Platform::Node& panel, const char* name, std::string text, int size, Platform::Color colour,
                          bool top, float offset, float height, float margin) {
    Platform::Text& label = Ui::Label(panel, std::move(text), size, colour, TextAnchor::MiddleCenter, FontStyle::Normal);
    label.GetNode().SetName(name);
    Ui::Band(label.GetNode(), top, offset, height, margin);
    return label;
}

Platform::Button& PanelButton(Platform::Node& panel, const std::string& label, float offset, Ui::Action onClick) {
    Platform::Button& button = Ui::TextButton(panel, label, Ui::PanelLight(), std::move(onClick), 38);
    Ui::Band(button.GetNode(), true, offset, 100, 60);
    return button;
}

}  // namespace

void SettingsScreen::Open(Node& overlay) {
    Node& root = Ui::Stretch(Ui::Node(NodeName, overlay));
    Ui::Img(root, nullptr, {0, 0, 0, 0.75f}, true);
    // The dialog and its tap handler sit on the same node, so the reference captured below points
    // to a component of the handler's own node.
    SettingsScreen& screen = root.Add<SettingsScreen>();
    // Only a press on the dimmed area itself closes: the panel above it takes its own presses.
    root.Add<Popup::BackgroundTap>().Tapped = [&screen] { screen.Close(); };
    screen.Build();
}

// The open count is not touched here: OnDestroy lowers it, and doing both would count one closing
// twice.
void SettingsScreen::Close() { GetNode().Destroy(); }

void SettingsScreen::ResetStatics() {
    // To be called while no dialog exists, since a live one would still lower the count when
    // destroyed and take it to -1.
    _openCount = 0;
    _privacyUrl = DefaultPrivacyUrl;
}

Platform::Text& SettingsScreen::Heading(Node& panel, const std::string& text, float offset) {
    Platform::Text& label = Ui::Label(panel, text, 44, Ui::Accent(), TextAnchor::MiddleLeft, FontStyle::Bold);
    label.GetNode().SetName(text);
    Ui::Band(label.GetNode(), true, offset, 64, 60);
    return label;
}

Platform::Button& SettingsScreen::Toggle(Node& panel, float offset, std::function<std::string()> label,
                                         std::function<void()> toggle) {
    // The click handler is needed to create the button, but the text node exists only afterwards.
    // This shared holder lets the handler find the node that is filled in below.
    auto text = std::make_shared<NodeRef>();
    Platform::Button& button = PanelButton(panel, label(), offset, [text, label, toggle] {
        // The toggle runs first so that label() reads the new state. The node is looked up after
        // it, and nothing is written if the node is gone. An empty toggle is allowed, an empty
        // label is not.
        if (toggle) toggle();
        if (Node* node = text->Get()) node->Get<Platform::Text>()->SetText(label());
    });
    *text = button.GetNode().Find("Texte")->Ref();
    return button;
}

void SettingsScreen::Build() {
    Node& root = GetNode();
    Node& panel = ScreenParts::DialogPanel(root, 32, 80);
    Ui::CloseCross(panel, [this] { Close(); }, 84, 24);

    Platform::Text& title = Ui::Label(panel, "Réglages", 64, Ui::Accent(), TextAnchor::MiddleCenter, FontStyle::Bold);
    title.GetNode().SetName("Titre");
    Ui::Band(title.GetNode(), true, 30, 100, 120);

    Heading(panel, "Thème", 170);
    Node& row = Ui::Band(Ui::Node("Palettes", panel), true, 240, 520, 100);
    ScreenParts::PaletteRow(row, &SettingsScreen::Pick);
    // The label is chosen once and never refreshed, because a click replaces the whole dialog and
    // Build then reads the new setting.
    PanelButton(panel, Palettes::FollowSystem() ? "Suivre le mode du téléphone : oui" : "Suivre le mode du téléphone : non",
                790, [] {
                    Palettes::SetFollowSystem(!Palettes::FollowSystem());
                    RebuildAndReopen();
                });

    Heading(panel, "Sons", 940);
    Toggle(
        panel, 1010, [] { return std::string(PlaceholderAudio::Muted() ? "Sons coupés" : "Sons activés"); },
        [] { PlaceholderAudio::SetMuted(!PlaceholderAudio::Muted()); });

    // Offsets are set by hand, so moving one control means checking the next: the toggle at 1220
    // is 100 high and ends at 1320, just above the note at 1330.
    Heading(panel, "Publicités", 1150);
    Toggle(
        panel, 1220,
        [] { return std::string(Ads::Consent() ? "Pubs personnalisées : oui" : "Pubs personnalisées : non"); },
        [] { Ads::SetConsent(!Ads::Consent()); });
    BandLabel(panel, "Indication", "Le nombre de pubs ne change pas : seulement leur ciblage.", 28, Ui::InkDim(), true,
              1330, 50, 60);
    // The address is read at the click, so a SetPrivacyUrl call made while the dialog is open
    // still counts.
    PanelButton(panel, "Politique de confidentialité", 1420, [] { Platform::UrlOpener::Open(_privacyUrl); });

    Platform::Text& version = BandLabel(panel, "Version", VersionLine(), 28, Ui::InkDim(), false, 30, 70, 40);
    // The hidden gesture reads raw presses: no tap cooldown, no tap sound.
    version.SetRaycastTarget(true);
    // Shared so that the count outlives Build and stays with the handler that captures it.
    auto series = std::make_shared<TapSeries>();
    Platform::Scene* scene = &root.GetScene();
    const NodeRef label = version.GetNode().Ref();
    version.GetNode().Add<Popup::BackgroundTap>().Tapped = [series, scene, label] {
        const double now = scene->Clock().time;
        // The gap is measured from the previous tap, not from the first. Taps at 10.0, 10.4 and
        // 10.8 count 1, 2, 3; one at 11.4 comes 0.6 later and starts again at 1.
        series->count = now - series->last <= TestSuiteGap ? series->count + 1 : 1;
        series->last = now;
        if (series->count < TestSuiteTaps) return;
        // Back to zero, so asking again takes another full series.
        series->count = 0;
        Ads::RequestTestSuite();
        if (Node* node = label.Get()) node->Get<Platform::Text>()->SetText(TestSuiteLabel);
    };
}

// Picking the palette on screen while the phone's mode is followed still counts as a change and
// goes on to Select.
void SettingsScreen::Pick(const Palette& palette) {
    // The palette on screen, already frozen: nothing to change.
    if (&palette == &Palettes::Current() && !Palettes::FollowSystem()) return;
    Palettes::Select(palette);
    RebuildAndReopen();
}

void SettingsScreen::RebuildAndReopen() {
    // The new dialog must open on the overlay handed to the callback, as the old one goes with the
    // old canvas. The lambda captures nothing, so it keeps no link to the replaced dialog.
    ZimbryApp::Rebuild([](Node&, Node& overlay, GameSession&) { Open(overlay); });
}

std::string SettingsScreen::VersionLine() {
    return "Zimbry Cards · version " + Platform::AppVersion() + " · pubs " + Ads::ProviderName();
}

}  // namespace ZimbryCards::App
