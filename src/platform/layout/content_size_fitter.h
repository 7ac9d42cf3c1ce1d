/*
 * Holds one fit mode per axis and lets the horizontal and vertical layout passes each run Fit on
 * their own axis, so the height can be measured after the width is set.
 */
#pragma once
// Sizes its own rect to its min or preferred size on each axis it fits.

#include "platform/layout/layout_element.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode HorizontalFit() const { return _fit[0]; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode m) { SetLayoutSetting(_fit[0], m); }
    void SetVerticalFit(FitMode m) { SetLayoutSetting(_fit[1], m); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    // ControlsOwnPosition keeps its default of false, since only the size is fitted.
    bool ControlsOwnRect() const override { return true; }
    ILayoutController* AsLayoutController() override { return this; }

private:
    void Fit(int axis);
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace ZimbryCards::Platform
