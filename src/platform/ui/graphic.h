#pragma once
// Base of the components that draw (image, raw image, text): a colour that tints the quads, a
// raycast-target flag for hit testing, and the mesh the draw walk emits. A node carries at most one.
// Graphics also report their intrinsic sizes to layout.

#include "platform/gfx/color.h"
#include "platform/layout/layout_element.h"
#include "platform/scene/component.h"
#include "platform/ui/mesh.h"

namespace ZimbryCards::Platform {

class Graphic : public Component, public ILayoutElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // Whether hit testing stops at this graphic (transparent ones included).
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }

    // Fills the mesh in local units for the node's rect. pixelsPerUnit is the on-screen scale
    // (text rasterises at it). Mesh effects on the node are applied afterwards by the draw walk.
    virtual void PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;
    // The area PopulateMesh covers for that rect, or more (the rect itself unless it draws outside
    // it); the draw walk skips what lies outside the clip by it. A graphic whose area changes
    // otherwise than with its rect calls SetDrawBoundsDirty.
    virtual Rect DrawBounds(const Rect& rect) { return rect; }

    Graphic* AsGraphic() override { return this; }
    ILayoutElement* AsLayoutElement() override { return this; }
    // Every graphic can shrink to nothing; each reports its own preferred size.
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

protected:
    // Screen pixels per canvas unit of the canvas this node is on (1 off-canvas).
    float CanvasScale() const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
};

}  // namespace ZimbryCards::Platform
