#pragma once
// Horizontal and vertical layout groups: children side by side (or stacked from the top)
// with spacing; optionally the group sets their sizes from their min / preferred / flexible
// sizes, and force-expand gives every child a flexible share of the surplus.

#include "platform/layout/layout_group.h"

namespace ZimbryCards::Platform {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { SetLayoutSetting(_spacing, s); }
    void SetChildControlSize(bool width, bool height) {
        SetLayoutSetting(_controlWidth, width);
        SetLayoutSetting(_controlHeight, height);
    }
    void SetChildForceExpand(bool width, bool height) {
        SetLayoutSetting(_expandWidth, width);
        SetLayoutSetting(_expandHeight, height);
    }
    bool ChildControlWidth() const { return _controlWidth; }
    bool ChildControlHeight() const { return _controlHeight; }
    bool ChildForceExpandWidth() const { return _expandWidth; }
    bool ChildForceExpandHeight() const { return _expandHeight; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void ChildSizes(const Node& child, int axis, float& min, float& preferred, float& flexible) const;

    bool _vertical;
    float _spacing = 0;
    bool _controlWidth = true, _controlHeight = true;
    bool _expandWidth = true, _expandHeight = true;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace ZimbryCards::Platform
