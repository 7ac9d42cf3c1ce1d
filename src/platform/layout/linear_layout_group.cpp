/*
 * Measures a row or column of children and then places them, with the same code for both
 * directions: along the line sizes add up, across it the largest child counts. The calculate calls
 * hand over min, preferred and flexible totals per axis, and the set calls read them back to share
 * out the group's actual size. The horizontal calculation must come first, since it gathers the
 * child list that the vertical one goes through as well.
 */
#include "platform/layout/linear_layout_group.h"

#include <algorithm>

#include "platform/layout/layout_utility.h"
#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

void LinearLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    CalcAlongAxis(0);
}

void LinearLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void LinearLayoutGroup::ChildSizes(const Node& child, int axis, float& min, float& preferred, float& flexible) const {
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    // A child the group doesn't control reports its own size as both min and preferred, so its
    // slot never shrinks below it.
    if (!control) {
        const Vec2 sd = child.Transform().SizeDelta();
        min = axis == 0 ? sd.x : sd.y;
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This holds for uncontrolled children too: the slot takes a share of the surplus while the
    // child keeps its size.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void LinearLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();
    // True when children are not lined up on this axis: the width of a vertical group, the height
    // of a horizontal one.
    const bool across = _vertical ^ (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (Node* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !RectChildren().empty()) {
        // The loop adds a spacing after each child, one too many: three children of 10 with
        // spacing 5 and padding 4 make 49, then 44.
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = OwnSize(axis);
    const bool control = axis == 0 ? _controlWidth : _controlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = _vertical ^ (axis == 1);
    const float padding = axis == 0 ? GetPadding().Horizontal() : GetPadding().Vertical();

    if (across) {
        const float inner = size - padding;
        for (Node* child : RectChildren()) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With size 100 and padding 20, a child of min 10 and preferred 50 gets 50, or 80 if
            // flexible; a min of 90 gets 90 and overflows. The inner max keeps the upper bound
            // from falling below min, which std::clamp requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const Vec2 sd = child->Transform().SizeDelta();
                const float offset = (required - (axis == 0 ? sd.x : sd.y)) * alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }

    float pos = axis == 0 ? GetPadding().left : GetPadding().top;
    float flexMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    // Space beyond the preferred total either moves the whole block by the alignment, when no
    // child is flexible, or is split by flexible weight: 60 over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - padding);
        else if (TotalFlexible(axis) > 0)
            flexMultiplier = surplus / TotalFlexible(axis);
    }
    float lerp = 0;
    // Between the totals each child shrinks by the same fraction: totals 100 and 200 at size 150
    // give 0.5, so a child of 20 to 60 gets 40. Equal totals would divide by zero. Below the min
    // total the fraction stays 0 and children overflow.
    if (TotalMin(axis) != TotalPreferred(axis))
        lerp = std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);

    for (Node* child : RectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * lerp;
        childSize += flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const Vec2 sd = child->Transform().SizeDelta();
            const float offset = (childSize - (axis == 0 ? sd.x : sd.y)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset);
        }
        // Advances by the slot, not by the child's own size, which may differ when uncontrolled.
        pos += childSize + _spacing;
    }
}

}  // namespace ZimbryCards::Platform
