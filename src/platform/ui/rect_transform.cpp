/*
 * Turns anchors, pivot, position and size into a cached local rect and world matrix. Setters store
 * inputs, raise dirty flags and bump the scene's transform version; Refresh does the computing
 * once a getter asks. It refreshes the parent first and compares the parent's stamps with those it
 * last used, so a change high in the tree reaches descendants that were not marked themselves. A
 * new stamp is drawn only for a first result or one that differs in value, which keeps needless
 * recomputation from spreading downwards.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void RectTransform::Changed(Change what) {
    _rectDirty = true;
    _worldDirty = true;
    Scene& scene = _node->GetScene();
    // The dirty flags are not enough: Refresh returns early while the version is the one it last
    // validated against.
    scene.BumpTransformVersion();
    _node->MarkLayout(what == Change::Size ? Node::LayoutSize : Node::LayoutPosition);
    // The node's own bounds follow its rect stamp; its ancestors' hold its placement.
    if (Node* p = _node->Parent()) p->SetDrawBoundsDirty();
}

void RectTransform::PlacementChanged() { Changed(Change::Size); }

// Scale and rotation take no part in the rect, so only the matrix is marked and no layout pass is
// asked for.
void RectTransform::ScaleOrRotationChanged() {
    _worldDirty = true;
    _node->GetScene().BumpTransformVersion();
    if (Node* p = _node->Parent()) p->SetDrawBoundsDirty();
}

void RectTransform::Write(Vec2& field, Vec2 v, Change what) {
    if (field == v) return;
    field = v;
    Changed(what);
}

void RectTransform::SetAnchorMin(Vec2 v) { Write(_anchorMin, v, Change::Size); }
void RectTransform::SetAnchorMax(Vec2 v) { Write(_anchorMax, v, Change::Size); }
// Stores both anchors before a single Changed call, so the pair costs one version bump.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (_anchorMin == min && _anchorMax == max) return;
    _anchorMin = min;
    _anchorMax = max;
    Changed(Change::Size);
}
// The pivot shifts the rect's corner but not its size, hence a position change.
void RectTransform::SetPivot(Vec2 v) { Write(_pivot, v, Change::Position); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Write(_anchoredPosition, v, Change::Position); }
void RectTransform::SetSizeDelta(Vec2 v) { Write(_sizeDelta, v, Change::Size); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 shift = v - OffsetMin();
    const Vec2 size = _sizeDelta - shift;
    // Weighting the shift by 1 - pivot keeps the far edge still. With pivot 0.5, size delta 100
    // and position 0, moving the offset from -50 to -30 gives size 80 and position 10, and the
    // other offset stays 10 + 40 = 50.
    const Vec2 position = _anchoredPosition + shift * (Vec2{1, 1} - _pivot);
    if (size == _sizeDelta && position == _anchoredPosition) return;
    _sizeDelta = size;
    _anchoredPosition = position;
    Changed(Change::Size);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 shift = v - OffsetMax();
    const Vec2 size = _sizeDelta + shift;
    const Vec2 position = _anchoredPosition + shift * _pivot;
    if (size == _sizeDelta && position == _anchoredPosition) return;
    _sizeDelta = size;
    _anchoredPosition = position;
    Changed(Change::Size);
}

void RectTransform::Refresh() const {
    Scene& scene = _node->GetScene();
    const uint64_t version = scene.TransformVersion();
    if (_validatedAt == version) return;
    // A canvas root ignores its parent; the parent stamps then stay 0, as for a node without one.
    const Node* parent = _isCanvasRoot ? nullptr : _node->Parent();
    uint64_t parentRect = 0, parentWorld = 0;
    if (parent) {
        const RectTransform& p = parent->Transform();
        p.Refresh();
        parentRect = p._rectStamp;
        parentWorld = p._worldStamp;
    }
    bool moved = false;
    if (_rectDirty || parentRect != _parentRectStamp) {
        Vec2 size;
        Vec2 position;
        if (_isCanvasRoot) {
            size = _canvasSize;
            position = {0, 0};
        } else {
            const Rect parentRectValue = parent ? parent->Transform()._rect : Rect{};
            const Vec2 ps = parentRectValue.Size();
            // With anchors 0 and 1, a parent 400 wide and a size delta of -20, the width is 380;
            // at pivot 0.5 the local rect then starts at x = -190.
            size = (_anchorMax - _anchorMin) * ps + _sizeDelta;
            const Vec2 anchorRef{Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
            position = parentRectValue.Min() + anchorRef * ps + _anchoredPosition;
        }
        const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
        // The zero test gives the first result a stamp even if it equals the default rect.
        if (_rectStamp == 0 || !(rect == _rect)) {
            _rect = rect;
            _rectStamp = scene.NextStamp();
        }
        if (!(position == _localPosition)) {
            _localPosition = position;
            moved = true;
        }
        _parentRectStamp = parentRect;
        _rectDirty = false;
    }
    // A move within the parent changes the matrix while the parent's stamp stays the same, so it
    // is tested separately.
    if (_worldDirty || moved || parentWorld != _parentWorldStamp) {
        Affine m;
        if (_isCanvasRoot) {
            // The translation puts the pivot at its share of the screen. A canvas 540 wide at
            // scale 2 with pivot 0.5 runs from -270 to 270 locally and lands on pixels 0 to 1080
            // of a 1080 screen.
            m = Affine::Translate(_pivot * _screenSize) * Affine::Scale({_canvasScale, _canvasScale});
        } else {
            const Vec3 s = _node->LocalScale();
            m = Affine::Translate(_localPosition);
            if (_node->LocalRotation() != 0) m = m * Affine::Rotate(_node->LocalRotation());
            m = m * Affine::Scale({s.x, s.y});
            // The parent's matrix goes on the left so that it applies last, after this node's
            // scale, rotation and translation.
            if (parent) m = parent->Transform()._world * m;
        }
        if (_worldStamp == 0 || !(m == _world)) {
            _world = m;
            _worldStamp = scene.NextStamp();
        }
        _parentWorldStamp = parentWorld;
        _worldDirty = false;
    }
    _validatedAt = version;
}

Rect RectTransform::LocalRect() const {
    Refresh();
    return _rect;
}

Vec2 RectTransform::LocalPosition() const {
    Refresh();
    return _localPosition;
}

uint64_t RectTransform::RectStamp() const {
    Refresh();
    return _rectStamp;
}

uint64_t RectTransform::WorldStamp() const {
    Refresh();
    return _worldStamp;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize;
    if (const Node* p = _node->Parent()) parentSize = p->Transform().LocalRect().Size();
    Vec2 sizeDelta = _sizeDelta;
    // The size formula solved for the delta: anchors 0 and 1 under a parent of 400 need -100 to
    // reach a size of 300.
    Axis(sizeDelta, axis) = size - Get(parentSize, axis) * (Get(_anchorMax, axis) - Get(_anchorMin, axis));
    Write(_sizeDelta, sizeDelta, Change::Size);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vec2 anchorMin = _anchorMin, anchorMax = _anchorMax, sizeDelta = _sizeDelta, position = _anchoredPosition;
    Axis(anchorMin, axis) = anchor;
    Axis(anchorMax, axis) = anchor;
    Axis(sizeDelta, axis) = size;
    const float pivot = Get(_pivot, axis);
    // Position places the pivot, so its distance to the glued edge is added to the inset. Right
    // edge, inset 10, size 100, pivot 0.5 gives -10 - 50 = -60, which leaves the right side at -10
    // from the parent's.
    Axis(position, axis) = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    // Moving along the edge with the same anchors and size is reported as a position change only.
    const bool resized = !(anchorMin == _anchorMin && anchorMax == _anchorMax && sizeDelta == _sizeDelta);
    if (!resized && position == _anchoredPosition) return;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = position;
    Changed(resized ? Change::Size : Change::Position);
}

Affine RectTransform::LocalToParent() const {
    const Vec3 s = _node->LocalScale();
    Affine m = Affine::Translate(LocalPosition());
    if (_node->LocalRotation() != 0) m = m * Affine::Rotate(_node->LocalRotation());
    return m * Affine::Scale({s.x, s.y});
}

Affine RectTransform::LocalToWorld() const {
    Refresh();
    return _world;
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
    // Text is laid out at the canvas scale: every bounds cached under it is stale.
    if (_canvasScale != scale) _node->GetScene().BumpBoundsEpoch();
    // The scale test above needs the old value, so it has to run before these stores.
    _isCanvasRoot = true;
    _canvasSize = canvasSize;
    _canvasScale = scale;
    _screenSize = screenSize;
    Changed(Change::Size);
}

}  // namespace ZimbryCards::Platform
