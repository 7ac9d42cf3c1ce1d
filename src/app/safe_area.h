#pragma once
// Keeps its node inside the screen's safe area (notches, gesture bars): re-anchors it in the
// frame the safe area changes and does nothing while it stays the same.
#include "platform/gfx/geometry.h"
#include "platform/scene/component.h"

namespace ZimbryCards::App {

class SafeArea final : public Platform::Component {
public:
    // The safe-area rectangle last applied, screen pixels from the lower-left corner.
    Platform::Rect Applied() const { return _applied; }

    void OnCreate() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    Platform::Rect _applied;
};

}  // namespace ZimbryCards::App
