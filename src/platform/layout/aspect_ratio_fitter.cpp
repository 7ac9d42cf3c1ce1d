/*
 * Resizes the node's rect to the ratio according to the mode; both layout passes run the same
 * Apply, which works from current sizes.
 */
#include "platform/layout/aspect_ratio_fitter.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void AspectRatioFitter::Apply() {
    RectTransform& t = GetNode().Transform();
    switch (_mode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            t.SetSizeWithCurrentAnchors(1, t.Size().x / _ratio);
            return;
        case AspectMode::HeightControlsWidth:
            t.SetSizeWithCurrentAnchors(0, t.Size().y * _ratio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vec2 parent;
            if (const Node* p = GetNode().Parent()) parent = p->Transform().Size();
            t.SetAnchors({0, 0}, {1, 1});
            t.SetAnchoredPosition({0, 0});
            Vec2 delta{0, 0};
            // With a parent of 200 x 100 and a ratio of 1 the parent is wider: fitting takes 100
            // off the width for 100 x 100, enveloping adds 100 to the height for 200 x 200.
            const bool parentWider = parent.y * _ratio < parent.x;
            if (parentWider ^ (_mode == AspectMode::FitInParent))
                delta.y = parent.x / _ratio - parent.y;
            else
                delta.x = parent.y * _ratio - parent.x;
            t.SetSizeDelta(delta);
            return;
        }
    }
}

}  // namespace ZimbryCards::Platform
