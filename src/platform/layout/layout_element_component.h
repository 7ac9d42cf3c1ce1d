/*
 * Stores the sizes, priority and ignore flag that layout code reads through the two interfaces
 * this component exposes. The getters return the stored values unchanged, and the setters all go
 * through SetLayoutSetting.
 */
#pragma once
// Explicit sizes for a node in a layout group, overriding what its graphic reports;
// negative values are unset. With ignore-layout the groups leave the node where it is.

#include "platform/layout/layout_element.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    float MinWidth() const override { return _minWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _priority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

    void SetMinWidth(float v) { SetLayoutSetting(_minWidth, v); }
    void SetMinHeight(float v) { SetLayoutSetting(_minHeight, v); }
    void SetPreferredWidth(float v) { SetLayoutSetting(_preferredWidth, v); }
    void SetPreferredHeight(float v) { SetLayoutSetting(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { SetLayoutSetting(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { SetLayoutSetting(_flexibleHeight, v); }
    void SetLayoutPriority(int p) { SetLayoutSetting(_priority, p); }
    void SetIgnoreLayout(bool on) { SetLayoutSetting(_ignoreLayout, on); }

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutIgnorer* AsLayoutIgnorer() override { return this; }

private:
    // Any negative value counts as unset, while 0 is a real size and can override other elements.
    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    // One above the interface's default of 0, so a size set here wins over elements that keep the
    // default; where it is unset, theirs still count.
    int _priority = 1;
    bool _ignoreLayout = false;
};

}  // namespace ZimbryCards::Platform
