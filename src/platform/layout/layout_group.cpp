/*
 * Shared arithmetic for containers: which children take part, where content starts, and how a
 * child is placed along one axis, with axis 0 running from the left and axis 1 from the top.
 */
#include "platform/layout/layout_group.h"

#include "platform/layout/layout_utility.h"
#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void LayoutGroup::CollectChildren() {
    _children.clear();
    for (Node* child : GetNode().Children())
        if (!LayoutUtility::IsIgnored(*child)) _children.push_back(child);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_alignment);
    // The alignment value is read in rows of three: 5 gives 1 on x (5 % 3 = 2) and 0.5 on y (5 / 3
    // = 1).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::OwnSize(int axis) const {
    const Vec2 s = GetNode().Transform().Size();
    return axis == 0 ? s.x : s.y;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float surplus = OwnSize(axis) - required;
    // Own width 300, content 200 and padding of 10 on each side leave a surplus of 80, so centred
    // content starts at 10 + 40 = 50. Oversized content makes the surplus negative and moves a
    // centred start back.
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, float size) {
    child.Transform().SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos) {
    const Vec2 sd = child.Transform().SizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

}  // namespace ZimbryCards::Platform
