#pragma once
// The one modal dialog of the game: a dimmed full-screen layer "Fenêtre" with a panel holding a
// title, an optional body and a column of buttons. One popup is on screen at a time; a request
// made while one is open waits in a first-in first-out queue until it has closed.
#include <functional>
#include <string>
#include <vector>

#include "platform/input/pointer_handler.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

class Popup {
public:
    using Callback = std::function<void()>;

    // One button of a popup.
    struct Choice {
        Choice(std::string label, Callback action = nullptr, bool primary = false, bool cancel = false)
            : Label(std::move(label)), Action(std::move(action)), Primary(primary), Cancel(cancel) {}
        std::string Label;
        Callback Action;  // run when the button closes the popup
        bool Primary;     // accent look
        bool Cancel;      // also run by a tap on the dim background and by the close cross
    };

    // Runs Tapped when a press lands on its own node and not on a child.
    class BackgroundTap final : public Platform::Component, public Platform::IPointerHandler {
    public:
        Callback Tapped;

        uint32_t HandledEvents() const override { return Platform::PointerClick; }
        void OnPointerClick(Platform::PointerEventData& data) override;
        IPointerHandler* AsPointerHandler() override { return this; }
    };

    // Shows the popup on overlayParent now, or queues the request while another is open; drops it
    // when overlayParent is already destroyed.
    static void Show(Platform::Node& overlayParent, std::string title, std::string body, Callback onClosed,
                     std::vector<Choice> choices);
    // A popup is on screen (one whose layer another screen destroyed no longer counts).
    static bool IsOpen();
    // Empties the queue and clears the open flag (the canvas rebuild destroys the popup itself).
    static void Reset();
    // Requests waiting behind the open popup.
    static size_t QueuedCount();

private:
    static Platform::Routine Appear(Platform::NodeRef panel, Platform::NodeRef overlay);
};

}  // namespace ZimbryCards::App
