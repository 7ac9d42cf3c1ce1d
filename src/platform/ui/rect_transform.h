#pragma once
// The layout rectangle every node carries: anchors, pivot, anchored position, size delta and
// offsets, in canvas units relative to the parent's rectangle.
//
//   size      = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot at  = parentMin + lerp(anchorMin, anchorMax, pivot) * parentSize + anchoredPosition
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
//
// Local space has its origin at the pivot. World space is screen pixels from the lower-left
// corner; a canvas root maps its rectangle onto the screen with the canvas scale.
//
// Setters write only what differs. A write marks the node for the layout pass (as a size or a
// position change) and its ancestors' drawn bounds; computed rects and matrices are refreshed
// on demand, only where an input or a parent's result changed.

#include <cstdint>
#include <optional>

#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {

class Node;

enum class RectEdge { Left, Right, Bottom, Top };

class RectTransform {
public:
    explicit RectTransform(Node& node) : _node(&node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vec2{1, 1} - _pivot); }
    // Setting an offset moves that edge and keeps the other one: position and size change.
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The computed rectangle in local space (lower-left corner relative to the pivot).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Size along one axis (0 = x, 1 = y) keeping the anchors: rewrites sizeDelta.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Glues the rect to one parent edge at an inset with a size (what layout groups do).
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    // Parent-local from local: translate * rotate * scale.
    Affine LocalToParent() const;
    // World (screen pixels) from local.
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    // Local from world; none when the transform is singular (a zero scale somewhere).
    std::optional<Vec2> InverseTransformPoint(Vec2 world) const;
    // The pivot in world space.
    Vec2 WorldPosition() const { return LocalToWorld().Apply({0, 0}); }
    // A screen point (pixels, lower-left origin) in this rect's local space.
    std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screen) const { return InverseTransformPoint(screen); }
    // Another node's pivot (or any world point) in this rect's local space.
    std::optional<Vec2> LocalPointOf(const Node& other) const;

    // Canvas roots: the rect is the whole canvas and maps onto the screen with the scale.
    void SetCanvasRoot(Vec2 canvasSize, float scale, Vec2 screenSize);
    bool IsCanvasRoot() const { return _isCanvasRoot; }
    float CanvasScale() const { return _canvasScale; }

    // Change counters of the computed results: RectStamp moves when LocalRect changes, WorldStamp
    // when LocalToWorld does. Caches built on a rect keep the stamp they were built against.
    uint64_t RectStamp() const;
    uint64_t WorldStamp() const;

    // The node's placement changed outside these setters (its parent, scale or rotation).
    void PlacementChanged();
    void ScaleOrRotationChanged();

private:
    // What a write changed: the position only (anchored position, pivot) or the size as well.
    enum class Change { Position, Size };
    void Changed(Change what);
    void Refresh() const;
    // Writes v into field and reports the change, if any.
    void Write(Vec2& field, Vec2 v, Change what);

    Node* _node;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition{0, 0};
    Vec2 _sizeDelta{100, 100};
    bool _isCanvasRoot = false;
    float _canvasScale = 1;
    Vec2 _canvasSize{0, 0};
    Vec2 _screenSize{0, 0};

    // Results, recomputed only when an input or the parent's results changed. Validated once per
    // change anywhere in the scene (the scene's transform version); otherwise read as they are.
    mutable uint64_t _validatedAt = 0;
    mutable bool _rectDirty = true;
    mutable bool _worldDirty = true;
    mutable Rect _rect;
    mutable Vec2 _localPosition;
    mutable Affine _world;
    mutable uint64_t _rectStamp = 0;
    mutable uint64_t _worldStamp = 0;
    mutable uint64_t _parentRectStamp = 0;
    mutable uint64_t _parentWorldStamp = 0;
};

}  // namespace ZimbryCards::Platform
