#pragma once
// The events the immediate-mode GUI runs its frame function for.
#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

enum class GuiEventType { Layout, Repaint, PointerDown, PointerUp, PointerDrag, Scroll, Used };

// Pointer input in output pixels, origin at the top-left, y down.
struct GuiInput {
    GuiEventType type = GuiEventType::PointerDown;
    Vec2 position;
    Vec2 delta;  // PointerDrag: movement since the last event; Scroll: wheel notches (y down)
};

}  // namespace ZimbryCards::Platform
