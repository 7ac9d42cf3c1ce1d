/*
 * Converts the safe area from screen pixels to anchor fractions, keeping the last applied
 * rectangle to skip unchanged frames.
 */
#include "app/safe_area.h"

#include "platform/scene/scene.h"

namespace ZimbryCards::App {

void SafeArea::Refresh() {
    const Platform::ScreenInfo& screen = GetScene().Screen();
    const Platform::Rect area = screen.safeArea;
    if (area == _applied) return;
    // Not stored, so the next frame tries again.
    if (screen.width == 0 || screen.height == 0) return;
    _applied = area;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    Platform::RectTransform& r = GetNode().Transform();
    // On a 1000 by 2000 screen, y 100 and height 1800 give vertical anchors 0.05 and 0.95.
    r.SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
    r.SetOffsetMin({0, 0});
    r.SetOffsetMax({0, 0});
}

}  // namespace ZimbryCards::App
