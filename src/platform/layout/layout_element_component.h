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

    void SetMinWidth(float v) { Set(_minWidth, v); }
    void SetMinHeight(float v) { Set(_minHeight, v); }
    void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
    void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
    void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
    void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
    void SetLayoutPriority(int p) { Set(_priority, p); }
    void SetIgnoreLayout(bool on) { Set(_ignoreLayout, on); }

    ILayoutElement* AsLayoutElement() override { return this; }
    ILayoutIgnorer* AsLayoutIgnorer() override { return this; }

private:
    template <class T> void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

    float _minWidth = -1, _minHeight = -1;
    float _preferredWidth = -1, _preferredHeight = -1;
    float _flexibleWidth = -1, _flexibleHeight = -1;
    int _priority = 1;
    bool _ignoreLayout = false;
};

}  // namespace ZimbryCards::Platform
