#pragma once
// The min / preferred / flexible size model. Graphics (text, images), layout groups and
// layout elements report sizes per axis; controllers (groups, fitters) set rects.
// A negative value means "not set": another component or the default decides.
//
// The layout pass solves only where something changed: a component that reports sizes or
// controls rects calls SetLayoutDirty (Component) whenever a setting it reads changes. Rect
// writes, tree changes and enabling or disabling such a component mark themselves.

namespace ZimbryCards::Platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the sizes of that axis are read; the width is final when
    // the vertical pass runs, so wrapped text measures its height at its real width.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Among the elements of one node, the highest priority that sets a value wins.
    virtual int LayoutPriority() const { return 0; }
};

// Sets rects: its own (fitters) or its children's (groups), top-down, width pass first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of the node's own rect (fitters) run before those of its children.
    virtual bool ControlsOwnRect() const { return false; }
    // An own-rect controller that also sets the node's position (not only its size).
    virtual bool ControlsOwnPosition() const { return false; }
};

// A child that layout groups leave where it is.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace ZimbryCards::Platform
