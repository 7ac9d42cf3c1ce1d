#pragma once
// Base of the containers that place their children: padding, child alignment, the list of
// children taking part (active, not ignoring layout, in sibling order), and the sizes the
// group itself reports to its own parent.

#include <vector>

#include "platform/layout/layout_element.h"
#include "platform/scene/component.h"
#include "platform/text/text_layout.h"

namespace ZimbryCards::Platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    friend bool operator==(const Padding&, const Padding&) = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding p) { SetLayoutSetting(_padding, p); }
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor a) { SetLayoutSetting(_alignment, a); }

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutController* AsLayoutController() override { return this; }

protected:
    // Refreshes the children taking part; every horizontal input pass starts with it.
    void CollectChildren();
    const std::vector<Node*>& RectChildren() const { return _children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return _totalMin[axis]; }
    float TotalPreferred(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexible(int axis) const { return _totalFlexible[axis]; }
    // 0, 0.5 or 1 along the axis (1 on the y axis means the bottom).
    float AlignmentOnAxis(int axis) const;
    // Where content of that size starts from the leading edge (left or top), padding included.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child from the leading edge; without a size its own size delta is kept.
    static void SetChildAlongAxis(Node& child, int axis, float pos, float size);
    static void SetChildAlongAxis(Node& child, int axis, float pos);
    float OwnSize(int axis) const;

private:
    Padding _padding;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    std::vector<Node*> _children;
    float _totalMin[2] = {0, 0};
    float _totalPreferred[2] = {0, 0};
    float _totalFlexible[2] = {0, 0};
};

}  // namespace ZimbryCards::Platform
