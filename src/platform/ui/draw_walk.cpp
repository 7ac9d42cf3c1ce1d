#include "platform/ui/draw_walk.h"

#include <cmath>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"
#include "platform/ui/mesh_effect.h"

namespace ZimbryCards::Platform {

void DrawWalk::Build(Scene& scene, DrawList& list, int screenHeight) {
    list.Clear();
    _graphics = 0;
    _toScreen = Affine{1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
    for (const NodeRef& ref : scene.CanvasRoots()) {
        if (Node* root = ref.Get()) Walk(*root, list);
    }
}

void DrawWalk::BuildNode(Node& node, DrawList& list, int screenHeight) {
    _toScreen = Affine{1, 0, 0, -1, 0, static_cast<float>(screenHeight)};
    Walk(node, list);
}

void DrawWalk::Walk(Node& node, DrawList& list) {
    if (!node.ActiveInHierarchy()) return;
    bool pushedAlpha = false, pushedClip = false;
    Graphic* graphic = node.GetGraphic();
    bool needTransform = false;
    for (const auto& c : node.Components()) {
        if (c->IsDestroyed() || !c->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && !pushedAlpha) {
            list.PushAlpha(group->Alpha());
            pushedAlpha = true;
        } else if (dynamic_cast<Mask*>(c.get())) {
            needTransform = true;
        }
    }
    // A fully transparent group hides its whole subtree.
    if (pushedAlpha && !(list.Alpha() > 0)) {
        list.PopAlpha();
        return;
    }
    if (graphic && graphic->Enabled()) needTransform = true;
    Affine m;
    Rect rect;
    if (needTransform) {
        m = _toScreen * node.Transform().LocalToWorld();
        rect = node.Transform().LocalRect();
    }
    if (graphic && graphic->Enabled()) {
        const float scale = std::sqrt(std::fabs(m.Determinant()));
        if (scale > 1e-6f) {
            _mesh.Clear();
            graphic->PopulateMesh(_mesh, rect, scale);
            for (const auto& c : node.Components()) {
                if (c->IsDestroyed() || !c->Enabled()) continue;
                if (auto* effect = dynamic_cast<MeshEffect*>(c.get())) effect->ModifyMesh(_mesh);
            }
            for (const MeshQuad& q : _mesh.quads) {
                const Vec2 p[4] = {m.Apply(q.p[0]), m.Apply(q.p[1]), m.Apply(q.p[2]), m.Apply(q.p[3])};
                list.AddQuad(q.texture, p, q.uv, q.color);
            }
            ++_graphics;
        }
    }
    if (needTransform && node.Get<Mask>() && node.Get<Mask>()->Enabled()) {
        const Vec2 corners[4] = {m.Apply(rect.Min()), m.Apply({rect.x + rect.width, rect.y}), m.Apply(rect.Max()),
                                 m.Apply({rect.x, rect.y + rect.height})};
        list.PushClip(corners);
        pushedClip = true;
    }
    for (Node* child : node.Children()) Walk(*child, list);
    if (pushedClip) list.PopClip();
    if (pushedAlpha) list.PopAlpha();
}

}  // namespace ZimbryCards::Platform
