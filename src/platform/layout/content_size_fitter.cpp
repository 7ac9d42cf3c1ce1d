/*
 * Measures the node through LayoutUtility and writes the result as its size on one axis, leaving
 * an unconstrained axis untouched.
 */
#include "platform/layout/content_size_fitter.h"

#include "platform/layout/layout_utility.h"
#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = _fit[axis];
    if (mode == FitMode::Unconstrained) return;
    const Node& node = GetNode();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(node, axis)
                                                : LayoutUtility::GetPreferredSize(node, axis);
    GetNode().Transform().SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace ZimbryCards::Platform
