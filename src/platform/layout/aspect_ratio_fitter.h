#pragma once
// Keeps its rect at a width / height ratio: one side follows the other, or the largest
// (fit in parent) or smallest (envelope parent) rect of that ratio centred in the parent.

#include "platform/layout/layout_element.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

class AspectRatioFitter : public Component, public ILayoutController {
public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode m) { SetLayoutSetting(_mode, m); }
    // Width divided by height; kept above zero.
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float r) { SetLayoutSetting(_ratio, r > 0.001f ? r : 0.001f); }

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }
    bool ControlsOwnRect() const override { return true; }
    bool ControlsOwnPosition() const override { return true; }
    ILayoutController* AsLayoutController() override { return this; }

private:
    void Apply();
    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
};

}  // namespace ZimbryCards::Platform
