#include "platform/ui/rect_transform.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void RectTransform::Invalidate() const { _node->GetScene().BumpTransformVersion(); }

void RectTransform::SetAnchorMin(Vec2 v) { _anchorMin = v; Invalidate(); }
void RectTransform::SetAnchorMax(Vec2 v) { _anchorMax = v; Invalidate(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { _anchorMin = min; _anchorMax = max; Invalidate(); }
void RectTransform::SetPivot(Vec2 v) { _pivot = v; Invalidate(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { _anchoredPosition = v; Invalidate(); }
void RectTransform::SetSizeDelta(Vec2 v) { _sizeDelta = v; Invalidate(); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 shift = v - OffsetMin();
    _sizeDelta = _sizeDelta - shift;
    _anchoredPosition = _anchoredPosition + shift * (Vec2{1, 1} - _pivot);
    Invalidate();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 shift = v - OffsetMax();
    _sizeDelta = _sizeDelta + shift;
    _anchoredPosition = _anchoredPosition + shift * _pivot;
    Invalidate();
}

void RectTransform::Refresh() const {
    const uint64_t version = _node->GetScene().TransformVersion();
    if (_cachedVersion == version) return;
    Vec2 size;
    Vec2 position;
    if (_isCanvasRoot) {
        size = _canvasSize;
        position = {0, 0};
    } else {
        Rect parentRect;
        if (const Node* p = _node->Parent()) parentRect = p->Transform().LocalRect();
        const Vec2 ps = parentRect.Size();
        size = (_anchorMax - _anchorMin) * ps + _sizeDelta;
        const Vec2 anchorRef{Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
        position = parentRect.Min() + anchorRef * ps + _anchoredPosition;
    }
    _cachedRect = Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    _cachedLocalPosition = position;
    _cachedVersion = version;
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return _cachedRect;
}

Vec2 RectTransform::LocalPosition() const {
    Refresh();
    return _cachedLocalPosition;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize;
    if (const Node* p = _node->Parent()) parentSize = p->Transform().LocalRect().Size();
    Axis(_sizeDelta, axis) = size - Get(parentSize, axis) * (Get(_anchorMax, axis) - Get(_anchorMin, axis));
    Invalidate();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Axis(_anchorMin, axis) = anchor;
    Axis(_anchorMax, axis) = anchor;
    Axis(_sizeDelta, axis) = size;
    const float pivot = Get(_pivot, axis);
    Axis(_anchoredPosition, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    Invalidate();
}

Affine RectTransform::LocalToParent() const {
    const Vec3 s = _node->LocalScale();
    Affine m = Affine::Translate(LocalPosition());
    if (_node->LocalRotation() != 0) m = m * Affine::Rotate(_node->LocalRotation());
    return m * Affine::Scale({s.x, s.y});
}

Affine RectTransform::LocalToWorld() const {
    const uint64_t version = _node->GetScene().TransformVersion();
    if (_cachedWorldVersion == version) return _cachedWorld;
    Affine m;
    if (_isCanvasRoot) {
        m = Affine::Translate(_pivot * _screenSize) * Affine::Scale({_canvasScale, _canvasScale});
    } else {
        m = LocalToParent();
        if (const Node* p = _node->Parent()) m = p->Transform().LocalToWorld() * m;
    }
    _cachedWorld = m;
    _cachedWorldVersion = version;
    return m;
}

std::optional<Vec2> RectTransform::InverseTransformPoint(Vec2 world) const {
    const Affine m = LocalToWorld();
    if (!m.Invertible()) return std::nullopt;
    return m.Inverse().Apply(world);
}

std::optional<Vec2> RectTransform::LocalPointOf(const Node& other) const {
    return InverseTransformPoint(other.Transform().WorldPosition());
}

void RectTransform::SetCanvasRoot(Vec2 canvasSize, float scale, Vec2 screenSize) {
    if (_isCanvasRoot && _canvasSize == canvasSize && _canvasScale == scale && _screenSize == screenSize) return;
    _isCanvasRoot = true;
    _canvasSize = canvasSize;
    _canvasScale = scale;
    _screenSize = screenSize;
    Invalidate();
}

}  // namespace ZimbryCards::Platform
