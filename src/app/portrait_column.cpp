/*
 * Derives the column's width from its parent's current width on each refresh and rewrites the
 * layout only when one of its five values differs.
 */
#include "app/portrait_column.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace ZimbryCards::App {

void PortraitColumn::Refresh() {
    Platform::Node& node = GetNode();
    const Platform::Node* parent = node.Parent();
    const float parentWidth = parent ? parent->Transform().Size().x : 0;
    // Both anchors sit at x 0.5, so the size delta is the width itself: a parent 1600 wide gives
    // 1080, one 800 wide gives 800.
    const Platform::Vec2 size{std::min(parentWidth, MaxWidth), 0};
    Platform::RectTransform& r = node.Transform();
    // Written only when something differs, so a still screen invalidates no cached rect.
    if (r.AnchorMin() == Platform::Vec2{0.5f, 0} && r.AnchorMax() == Platform::Vec2{0.5f, 1} &&
        r.Pivot() == Platform::Vec2{0.5f, 0.5f} && r.AnchoredPosition() == Platform::Vec2{0, 0} && r.SizeDelta() == size)
        return;
    r.SetAnchors({0.5f, 0}, {0.5f, 1});
    r.SetPivot({0.5f, 0.5f});
    r.SetAnchoredPosition({0, 0});
    r.SetSizeDelta(size);
}

}  // namespace ZimbryCards::App
