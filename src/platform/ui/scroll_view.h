#pragma once
// A scroll view: drags (bubbling from any child) and the wheel move the content rect inside
// the viewport, on one axis or both. Elastic edges stretch with a rubber-band feel past the
// bounds and spring back; released content keeps moving with inertia. Content smaller than
// the viewport rests against the side of its pivot.

#include "platform/gfx/geometry.h"
#include "platform/input/pointer_handler.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollView : public Component, public IPointerHandler {
public:
    void SetContent(Node& content) { _content = NodeRef(&content); }
    void SetViewport(Node& viewport) { _viewport = NodeRef(&viewport); }
    Node* Content() const { return _content.Get(); }
    // The viewport, or the scroll view's own node when none is set.
    Node* Viewport() const;

    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }
    void SetMovementType(ScrollMovement m) { _movement = m; }
    // Seconds the elastic spring takes to bring the content back.
    void SetElasticity(float s) { _elasticity = s; }
    void SetInertia(bool on) { _inertia = on; }
    // Fraction of the velocity left after one second.
    void SetDecelerationRate(float r) { _deceleration = r; }
    // Canvas units per wheel notch.
    void SetScrollSensitivity(float s) { _sensitivity = s; }
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool Dragging() const { return _dragging; }

    uint32_t HandledEvents() const override { return InitializePotentialDrag | BeginDrag | Drag | EndDrag | Scroll; }
    void OnInitializePotentialDrag(PointerEventData&) override { _velocity = {0, 0}; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override { _dragging = false; }
    void OnScroll(PointerEventData& data) override;
    IPointerHandler* AsPointerHandler() override { return this; }
    // Springs back and glides with the frame's unscaled delta.
    void LateUpdate() override;

    // How far the content must move (in the viewport's space) to sit inside the bounds,
    // if it were moved by delta first.
    Vec2 CalculateOffset(Vec2 delta) const;

private:
    void SetContentPosition(Vec2 position);
    bool LocalCursor(const PointerEventData& data, Vec2& out) const;

    NodeRef _content;
    NodeRef _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovement _movement = ScrollMovement::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _deceleration = 0.135f;
    float _sensitivity = 1;

    bool _dragging = false;
    Vec2 _pointerStart;
    Vec2 _contentStart;
    Vec2 _velocity;
    Vec2 _previousPosition;
};

}  // namespace ZimbryCards::Platform
