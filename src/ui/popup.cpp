#include "ui/popup.h"

#include <deque>
#include <memory>

#include "events/game_events.h"
#include "platform/input/button.h"
#include "platform/layout/content_size_fitter.h"
#include "platform/layout/layout_element_component.h"
#include "platform/layout/linear_layout_group.h"
#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/anim.h"
#include "ui/routine_host.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Platform::FontStyle;
using Platform::NodeRef;
using Platform::TextAnchor;

namespace {

struct Request {
    NodeRef parent;
    std::string title, body;
    Popup::Callback onClosed;
    std::vector<Popup::Choice> choices;
};

// What the closures of one shown popup share.
struct Shown {
    NodeRef overlay;
    Popup::Callback onClosed;
    bool closed = false;
};

struct State {
    std::deque<Request> waiting;
    bool open = false;
    std::shared_ptr<Shown> current;  // the popup on screen while open
};

State& TheState() {
    static State state;
    return state;
}

// The popup on screen lost its layer without closing (a screen destroyed the node it was shown
// on): it can never be closed, so the service must not stay open for ever.
bool OpenPopupVanished() {
    const State& s = TheState();
    return s.open && s.current && !s.current->overlay;
}

void ShowNextWaiting() {
    State& s = TheState();
    while (!s.open && !s.waiting.empty()) {
        Request r = std::move(s.waiting.front());
        s.waiting.pop_front();
        // A request whose layer went away with the canvas is dropped; the next one gets its turn.
        if (Platform::Node* parent = r.parent.Get())
            Popup::Show(*parent, std::move(r.title), std::move(r.body), std::move(r.onClosed), std::move(r.choices));
    }
}

void Close(const std::shared_ptr<Shown>& shown, const Popup::Callback& then) {
    if (shown->closed) return;
    shown->closed = true;
    State& s = TheState();
    // A popup left over from before a reset no longer owns the open flag.
    if (s.current == shown) {
        s.open = false;
        s.current.reset();
    }
    if (Platform::Node* overlay = shown->overlay.Get()) overlay->Destroy();
    // Copies: a callback may reset the popups or rebuild the canvas.
    const Popup::Callback next = then;
    const Popup::Callback onClosed = shown->onClosed;
    if (next) next();
    if (onClosed) onClosed();
    ShowNextWaiting();
}

Platform::Text& AddText(Platform::Node& panel, std::string text, int size, Platform::Color colour, FontStyle style) {
    Platform::Text& label = Ui::Label(panel, std::move(text), size, colour, TextAnchor::MiddleCenter, style);
    label.SetLineSpacing(1.1f);
    return label;
}

}  // namespace

void Popup::BackgroundTap::OnPointerClick(Platform::PointerEventData& data) {
    if (data.pressHit == NodeHandle() && Tapped) Tapped();
}

bool Popup::IsOpen() { return TheState().open && !OpenPopupVanished(); }

size_t Popup::QueuedCount() { return TheState().waiting.size(); }

void Popup::Reset() {
    TheState().waiting.clear();
    TheState().open = false;
    TheState().current.reset();
}

void Popup::Show(Platform::Node& overlayParent, std::string title, std::string body, Callback onClosed,
                 std::vector<Choice> choices) {
    State& s = TheState();
    if (overlayParent.IsDestroyed()) {
        // Built there, the popup would be a stray root that nobody sees nor closes.
        Platform::Log::Warning("Fenêtre « " + title + " » abandonnée : son calque n'existe plus");
        return;
    }
    if (OpenPopupVanished()) {
        s.open = false;
        s.current.reset();
        // Requests already waiting keep their turn.
        if (!s.waiting.empty()) {
            s.waiting.push_back({overlayParent.Ref(), std::move(title), std::move(body), std::move(onClosed),
                                 std::move(choices)});
            ShowNextWaiting();
            return;
        }
    }
    if (s.open) {
        s.waiting.push_back({overlayParent.Ref(), std::move(title), std::move(body), std::move(onClosed),
                             std::move(choices)});
        return;
    }
    s.open = true;

    Platform::Node& overlay = Ui::Stretch(Ui::Node("Fenêtre", overlayParent));
    Ui::Img(overlay, nullptr, {0, 0, 0, 0.7f}, true);
    auto& group = overlay.Add<Platform::CanvasGroup>();

    auto shown = std::make_shared<Shown>();
    shown->overlay = overlay.Ref();
    shown->onClosed = std::move(onClosed);
    s.current = shown;

    Platform::Node& panel = Ui::At(Ui::Box(overlay, "Panneau", Ui::Panel(), std::nullopt, true), {0.5f, 0.5f}, {0, 0},
                                   {900, 0});
    // The fill keeps covering the whole panel behind the stacked content.
    panel.Child(0)->Add<Platform::LayoutElement>().SetIgnoreLayout(true);
    auto& column = panel.Add<Platform::VerticalLayoutGroup>();
    column.SetPadding({56, 56, 56, 56});
    column.SetSpacing(28);
    column.SetChildControlSize(true, true);
    column.SetChildForceExpand(true, false);
    panel.Add<Platform::ContentSizeFitter>().SetVerticalFit(Platform::FitMode::PreferredSize);

    AddText(panel, std::move(title), 56, Ui::Accent(), FontStyle::Bold);
    if (!body.empty()) AddText(panel, std::move(body), 40, Ui::Ink(), FontStyle::Normal);

    for (const Choice& choice : choices) {
        Callback action = choice.Action;
        Platform::Button& button =
            Ui::TextButton(panel, choice.Label, choice.Primary ? Ui::Accent() : Ui::PanelLight(),
                           [shown, action] { Close(shown, action); }, 44, choice.Primary ? Ui::Outline() : Ui::Ink());
        button.GetNode().Add<Platform::LayoutElement>().SetPreferredHeight(130);
    }

    // The last choice marked Cancel wins; without one the background only closes.
    bool hasCancel = false;
    Callback cancel;
    for (const Choice& choice : choices) {
        if (!choice.Cancel) continue;
        hasCancel = true;
        cancel = choice.Action ? choice.Action : Callback([] {});
    }
    overlay.Add<BackgroundTap>().Tapped = [shown, cancel] { Close(shown, cancel); };
    if (hasCancel) Ui::CloseCross(panel, [shown, cancel] { Close(shown, cancel); }, 72, 16);

    GameEvents::RaisePopupOpened();
    group.SetAlpha(0);
    RunLasting(overlay, Appear(panel.Ref(), overlay.Ref()), overlay.Ref());
}

Platform::Routine Popup::Appear(NodeRef panel, NodeRef overlay) {
    Platform::Node* panelNode = panel.Get();
    Platform::Node* overlayNode = overlay.Get();
    if (!panelNode || !overlayNode) co_return;
    if (auto* group = overlayNode->Get<Platform::CanvasGroup>()) {
        group->SetAlpha(0);
        RunLasting(*overlayNode, Anim::Fade(*group, 0, 1, 0.15f), overlay);
    }
    co_await Anim::Scale(*panelNode, {0.85f, 0.85f, 0.85f}, {1, 1, 1}, 0.25f, Anim::EaseOutBack);
}

}  // namespace ZimbryCards::App
