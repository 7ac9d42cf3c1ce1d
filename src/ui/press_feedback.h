#pragma once
// The pressed look of every toolkit control: the node shrinks to 0.95 and its drop shadow hides
// while a finger is down on it, and both come back on release, when the finger slides off, or
// when the component is disabled.
#include "platform/input/pointer_handler.h"
#include "platform/scene/component.h"

namespace ZimbryCards::App {

class PressFeedback final : public Platform::Component, public Platform::IPointerHandler {
public:
    static constexpr float PressedScale = 0.95f;

    // Shows the pressed (down) or resting look.
    void Press(bool down);

    uint32_t HandledEvents() const override {
        return Platform::PointerDown | Platform::PointerUp | Platform::PointerExit;
    }
    void OnPointerDown(Platform::PointerEventData&) override { Press(true); }
    void OnPointerUp(Platform::PointerEventData&) override { Press(false); }
    void OnPointerExit(Platform::PointerEventData&) override { Press(false); }
    void OnDisable() override { Press(false); }
    IPointerHandler* AsPointerHandler() override { return this; }
};

}  // namespace ZimbryCards::App
