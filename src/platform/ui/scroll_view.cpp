/*
 * Moves a content node within a viewport in answer to drags, the wheel and a per-frame LateUpdate.
 * These work out a wanted anchored position, use CalculateOffset to learn how far it leaves the
 * view uncovered, and pass the outcome to SetContentPosition, which ignores axes that do not
 * scroll. During a drag with inertia, LateUpdate samples a velocity from the content's movement;
 * when no drag is running, it spends that velocity or springs the content back to the edge.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance past the edge: the further out, the less the content follows.
float RubberDelta(float over, float viewSize) {
    // An overshoot of 100 in a view of 1000 yields about 52, and the result stays below the view
    // size however far the pull goes. An empty view would divide by zero.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target, reaching it in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the target from either side, or landed on it from above.
    if ((target - current > 0) == (out > target)) {  // overshoot: stop on the target
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

struct Bounds {
    Vec2 min, max;
};

}  // namespace

Node* ScrollView::Viewport() const {
    if (Node* v = _viewport.Get()) return v;
    return &GetNode();
}

// Returns false and leaves out untouched when the viewport's transform cannot be inverted.
bool ScrollView::LocalCursor(const PointerEventData& data, Vec2& out) const {
    const auto p = Viewport()->Transform().ScreenPointToLocalPoint(data.position);
    if (!p) return false;
    out = *p;
    return true;
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    Node* content = Content();
    // From the press point, so the content stays under the finger past the drag threshold.
    PointerEventData from = data;
    from.position = data.pressPosition;
    if (!content || !LocalCursor(from, _pointerStart)) return;
    _contentStart = content->Transform().AnchoredPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
    Node* content = Content();
    Vec2 cursor;
    if (!_dragging || !content || !LocalCursor(data, cursor)) return;
    // Measured from the start of the drag, so resistance applies to the whole pull and does not
    // compound from event to event.
    Vec2 position = _contentStart + (cursor - _pointerStart);
    const Vec2 offset = CalculateOffset(position - content->Transform().AnchoredPosition());
    // This puts the content exactly on the edge; elastic movement then gives part of the pull
    // back. Pulled 100 too far in a view of 1000, the offset is -100 and the content ends about 52
    // past the edge.
    position += offset;
    if (_movement == ScrollMovement::Elastic) {
        const Vec2 view = Viewport()->Transform().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), At(view, axis));
    }
    SetContentPosition(position);
}

void ScrollView::OnScroll(PointerEventData& data) {
    Node* content = Content();
    if (!content) return;
    Vec2 delta = data.scrollDelta;
    delta.y = -delta.y;  // a notch away from the user shows what is above
    // A view that scrolls one way takes the larger wheel component, so a sideways gesture also
    // moves a vertical list.
    if (_vertical && !_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (_horizontal && !_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->Transform().AnchoredPosition() + delta * _sensitivity;
    // Elastic movement is not limited here; LateUpdate springs it back.
    if (_movement == ScrollMovement::Clamped) position += CalculateOffset(position - content->Transform().AnchoredPosition());
    SetContentPosition(position);
}

void ScrollView::SetContentPosition(Vec2 position) {
    Node* content = Content();
    if (!content) return;
    Vec2 current = content->Transform().AnchoredPosition();
    if (_horizontal) current.x = position.x;
    if (_vertical) current.y = position.y;
    if (current != content->Transform().AnchoredPosition()) content->Transform().SetAnchoredPosition(current);
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    const Node* content = Content();
    if (!content || _movement == ScrollMovement::Unrestricted) return offset;
    const RectTransform& view = Viewport()->Transform();
    const Rect viewRect = view.LocalRect();
    // The content's rect in the viewport's space (axis-aligned bounds of its corners).
    const Rect r = content->Transform().LocalRect();
    const Affine toView = view.LocalToWorld().Invertible()
                              ? view.LocalToWorld().Inverse() * content->Transform().LocalToWorld()
                              : Affine{};
    // Inverted extremes, so the first corner replaces both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner : {r.Min(), Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, r.Max()}) {
        const Vec2 p = toView.Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, resting on its pivot's side.
    const Vec2 pivot = content->Transform().Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = At(viewRect.Size(), axis) - (At(b.max, axis) - At(b.min, axis));
        if (excess > 0) {
            // Content 100 high in a view of 300 has an excess of 200; with pivot 1 all of it goes
            // below, so the content rests at the top.
            At(b.min, axis) -= excess * At(pivot, axis);
            At(b.max, axis) += excess * (1 - At(pivot, axis));
        }
    }
    const Vec2 vmin = viewRect.Min(), vmax = viewRect.Max();
    const bool axes[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float lo = At(b.min, axis) + At(delta, axis);
        const float hi = At(b.max, axis) + At(delta, axis);
        // A gap at the low side gives a negative offset: a view starting at -150 and content at
        // -140 give -10. The tolerance keeps rounding errors from counting as a gap.
        if (lo > At(vmin, axis) + 0.001f)
            At(offset, axis) = At(vmin, axis) - lo;
        else if (hi < At(vmax, axis) - 0.001f)
            At(offset, axis) = At(vmax, axis) - hi;
    }
    return offset;
}

void ScrollView::LateUpdate() {
    Node* content = Content();
    if (!content) return;
    const float dt = static_cast<float>(GetScene().Clock().delta);
    // A stopped clock would divide by zero in the velocity sample below.
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({0, 0});
    const Vec2 current = content->Transform().AnchoredPosition();
    if (!_dragging && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0})) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            // Out of bounds, the spring replaces inertia on this axis but starts from the velocity
            // inertia left.
            if (_movement == ScrollMovement::Elastic && At(offset, axis) != 0) {
                float speed = At(_velocity, axis);
                At(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis), speed, _elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(_velocity, axis) = speed;
            } else if (_inertia) {
                // The power makes the decay independent of frame rate: at 0.5, two frames of half
                // a second leave the same speed as one of a full second.
                At(_velocity, axis) *= std::pow(_deceleration, dt);
                if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                At(position, axis) += At(_velocity, axis) * dt;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        if (_movement == ScrollMovement::Clamped) position += CalculateOffset(position - current);
        SetContentPosition(position);
    }
    if (_dragging && _inertia) {
        const Vec2 now = content->Transform().AnchoredPosition();
        const Vec2 v = (now - _previousPosition) * (1 / dt);
        // Blending evens out jerky frames: a 0.02 s frame counts for 0.2, and one of 0.1 s or
        // longer replaces the velocity outright.
        const float t = std::min(1.0f, dt * 10);
        _velocity = _velocity + (v - _velocity) * t;
    }
    // Recorded outside drags too, so the first sample of a drag spans one frame and not the time
    // since the last drag.
    _previousPosition = content->Transform().AnchoredPosition();
}

}  // namespace ZimbryCards::Platform
