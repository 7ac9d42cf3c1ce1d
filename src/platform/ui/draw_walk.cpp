/*
 * Walks node trees depth first and appends their quads to the draw list in output pixels. Begin
 * must set the screen transform and the starting clip before Walk runs. At each node, Walk culls
 * by subtree bounds, pushes group alpha, emits the graphic, pushes the mask clip, visits the
 * children, then undoes its pushes in reverse.
 */
#include "platform/ui/draw_walk.h"

#include <cmath>
#include <limits>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_bounds.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/mesh_effect.h"

namespace ZimbryCards::Platform {

namespace {
// A pixel of slack, so rounding never drops what touches the clip's edge.
constexpr float CullSlack = 1;
}  // namespace

void DrawWalk::Begin(const DrawList& list, int screenHeight) {
    // Flips y: on a screen 1000 high, world y 100 becomes 900.
    _toScreen = Affine{1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
    // A quarter of the largest float keeps the width, 2 * far, and the sums of edges finite.
    constexpr float far = std::numeric_limits<float>::max() / 4;
    _clip = list.HasCullRect() ? Inflated(list.CullRect(), CullSlack) : Rect{-far, -far, 2 * far, 2 * far};
}

void DrawWalk::Build(Scene& scene, DrawList& list, int screenHeight) {
    list.Clear();
    _graphics = 0;
    Begin(list, screenHeight);
    for (const NodeRef& ref : scene.CanvasRoots()) {
        if (Node* root = ref.Get()) Walk(*root, list);
    }
}

void DrawWalk::BuildNode(Node& node, DrawList& list, int screenHeight) {
    Begin(list, screenHeight);
    Walk(node, list);
}

void DrawWalk::Walk(Node& node, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    // Nothing below draws, or all of it lies outside the clip.
    const Rect* bounds = SubtreeDrawBounds(node);
    if (!bounds) return;
    const Affine m = _toScreen * node.Transform().LocalToWorld();
    if (!Overlaps(MappedBounds(m, *bounds), _clip)) return;

    Graphic* graphic = node.GetGraphic();
    if (graphic && !graphic->Enabled()) graphic = nullptr;
    CanvasGroup* group = nullptr;
    bool masked = false, effects = false;
    for (const auto& c : node.Components()) {
        if (c.get() == static_cast<Component*>(graphic) || c->IsDestroyed() || !c->Enabled()) continue;
        DrawModifier* modifier = c->AsDrawModifier();
        if (!modifier) continue;
        switch (modifier->ModifierKind()) {
            case DrawModifier::Kind::Group:
                if (!group) group = static_cast<CanvasGroup*>(modifier);
                break;
            case DrawModifier::Kind::Mask: masked = true; break;
            case DrawModifier::Kind::MeshEffect: effects = true; break;
        }
    }
    if (group) {
        // The test reads the list's combined alpha, so a group can also be hidden by those above
        // it. Written as a negation, it catches NaN too. The early return has to pop what was
        // pushed.
        list.PushAlpha(group->Alpha());
        // A fully transparent group hides its whole subtree.
        if (!(list.Alpha() > 0)) {
            list.PopAlpha();
            return;
        }
    }
    Rect rect;
    if (graphic || masked) rect = node.Transform().LocalRect();
    if (graphic) {
        // The square root of the area factor gives one scale for uneven stretching: 2 by 3 gives
        // about 2.45. The y flip can make the determinant negative, hence fabs.
        const float scale = std::sqrt(std::fabs(m.Determinant()));
        // A node squashed to no area emits no mesh, but its children are still visited.
        if (scale > 1e-6f) {
            // One mesh buffer serves the whole walk, so its quads must reach the list before the
            // children are walked and clear it.
            _mesh.Clear();
            graphic->PopulateMesh(_mesh, rect, scale);
            if (effects) {
                for (const auto& c : node.Components()) {
                    if (c->IsDestroyed() || !c->Enabled()) continue;
                    DrawModifier* modifier = c->AsDrawModifier();
                    if (modifier && modifier->ModifierKind() == DrawModifier::Kind::MeshEffect)
                        static_cast<MeshEffect*>(modifier)->ModifyMesh(_mesh);
                }
            }
            for (const MeshQuad& q : _mesh.quads) {
                const Vec2 p[4] = {m.Apply(q.p[0]), m.Apply(q.p[1]), m.Apply(q.p[2]), m.Apply(q.p[3])};
                list.AddQuad(q.texture, p, q.uv, q.color);
            }
            ++_graphics;
        }
    }
    const Rect outerClip = _clip;
    if (masked) {
        const Vec2 corners[4] = {m.Apply(rect.Min()), m.Apply({rect.x + rect.width, rect.y}), m.Apply(rect.Max()),
                                 m.Apply({rect.x, rect.y + rect.height})};
        // Pushed after the node's own quads, so the mask cuts only descendants. The list gets the
        // four transformed corners, which follow a rotation; culling uses just their bounding box.
        list.PushClip(corners);
        _clip = Intersection(_clip, Inflated(MappedBounds(m, rect), CullSlack));
    }
    for (Node* child : node.Children()) Walk(*child, list);
    // Siblings must see the clip that held before this node's mask narrowed it.
    _clip = outerClip;
    if (masked) list.PopClip();
    if (group) list.PopAlpha();
}

}  // namespace ZimbryCards::Platform
