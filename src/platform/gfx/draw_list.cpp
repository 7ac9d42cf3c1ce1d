/*
 * Collects quads and triangles as vertices, indices and batches of consecutive shapes that share a
 * texture. A shape's colour first takes the current alpha; the polygon is then dropped if it lies
 * outside the cull rectangle, cut by the planes of the innermost clip, and split into triangles.
 * The clip and alpha stacks act when a shape is added, so pushes and pops affect only later
 * shapes.
 */
#include "platform/gfx/draw_list.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

namespace {
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clips.clear();
    _alpha.clear();
}

// Turns a convex quad, given in either winding, into four half-planes whose inside is Dot(normal,
// p) >= offset. The normals are not unit length; clipping uses only signs and ratios of distances.
void DrawList::PushClip(const Vec2 (&c)[4]) {
    Clip clip;
    float area = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % 4];
        // The sum is twice the signed area, and its sign gives the winding: (0,0), (1,0), (1,1),
        // (0,1) gives 2.
        area += a.x * b.y - b.x * a.y;
    }
    // Written as a negation so that a NaN area also counts as empty.
    if (!(std::fabs(area) > 1e-6f)) {
        clip.empty = true;
    } else {
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int i = 0; i < 4; ++i) {
            const Vec2 a = c[i], b = c[(i + 1) % 4];
            const Vec2 edge = b - a;
            // The sign turns the normal inward: in that unit square the first edge (1,0) gets
            // normal (0,1) and offset 0, so y >= 0 is inside.
            const Vec2 n{-edge.y * sign, edge.x * sign};
            clip.planes.push_back({n, Dot(n, a)});
        }
    }
    // Nested clips intersect: keep the outer planes too, so one clip test covers the stack.
    if (!_clips.empty()) {
        const Clip& outer = _clips.back();
        clip.empty = clip.empty || outer.empty;
        clip.planes.insert(clip.planes.begin(), outer.planes.begin(), outer.planes.end());
    }
    // An empty clip is pushed too, so that each PopClip still matches its push.
    _clips.push_back(std::move(clip));
}

void DrawList::PushClipRect(const Rect& r) {
    const Vec2 c[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    PushClip(c);
}

void DrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

// Stores the running product, so a pop restores the outer value: 0.5 pushed inside 0.5 gives 0.25.
void DrawList::PushAlpha(float a) { _alpha.push_back(Alpha() * a); }

void DrawList::PopAlpha() {
    if (!_alpha.empty()) _alpha.pop_back();
}

void DrawList::BeginBatch(const TexturePtr& texture) {
    // Only the last batch can be extended, which preserves drawing order: textures A, B, A make
    // three batches.
    if (_batches.empty() || _batches.back().texture != texture) {
        _batches.push_back({texture, static_cast<uint32_t>(_indices.size()), 0});
    }
}

void DrawList::AddQuad(const TexturePtr& texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color) {
    color.a *= Alpha();
    if (!(color.a > 0.0f)) return;
    ClipVertex poly[4] = {{p[0], uv[0]}, {p[1], uv[1]}, {p[2], uv[2]}, {p[3], uv[3]}};
    AddPolygon(texture, poly, 4, Color32::From(color));
}

void DrawList::AddTriangle(const TexturePtr& texture, const Vec2 (&p)[3], const Vec2 (&uv)[3], Color color) {
    color.a *= Alpha();
    if (!(color.a > 0.0f)) return;
    ClipVertex poly[3] = {{p[0], uv[0]}, {p[1], uv[1]}, {p[2], uv[2]}};
    AddPolygon(texture, poly, 3, Color32::From(color));
}

void DrawList::AddPolygon(const TexturePtr& texture, ClipVertex* poly, int count, Color32 color) {
    if (_hasCull) {
        float x0 = poly[0].p.x, x1 = x0, y0 = poly[0].p.y, y1 = y0;
        for (int k = 1; k < count; ++k) {
            x0 = std::min(x0, poly[k].p.x);
            x1 = std::max(x1, poly[k].p.x);
            y0 = std::min(y0, poly[k].p.y);
            y1 = std::max(y1, poly[k].p.y);
        }
        // Strict comparisons keep a shape that merely touches the cull edge.
        if (x1 < _cull.x || y1 < _cull.y || x0 > _cull.x + _cull.width || y0 > _cull.y + _cull.height) return;
    }
    ClipVertex* const bufA = _bufA.data();
    ClipVertex* const bufB = _bufB.data();
    ClipVertex* cur = poly;
    if (!_clips.empty()) {
        const Clip& clip = _clips.back();
        if (clip.empty) return;
        for (size_t i = 0; i < clip.planes.size() && i < MaxPlanes; ++i) {
            const HalfPlane& h = clip.planes[i];
            bool allIn = true, allOut = true;
            for (int k = 0; k < count; ++k) {
                const bool in = Dot(h.normal, cur[k].p) >= h.offset;
                allIn = allIn && in;
                allOut = allOut && !in;
            }
            if (allOut) return;
            if (allIn) continue;
            // The first cut reads the caller's array and writes bufA; later cuts alternate between
            // the two buffers, so a pass never overwrites its own input. A cut can add one vertex
            // to a convex polygon, which the buffers' capacity has to allow for.
            ClipVertex* out = (cur == bufA) ? bufB : bufA;
            int n = 0;
            for (int k = 0; k < count; ++k) {
                const ClipVertex& a = cur[k];
                const ClipVertex& b = cur[(k + 1) % count];
                const float da = Dot(h.normal, a.p) - h.offset;
                const float db = Dot(h.normal, b.p) - h.offset;
                if (da >= 0) out[n++] = a;
                if ((da >= 0) != (db >= 0)) {
                    // The ends lie on different sides, so the divisor is not zero. Distances 3 and
                    // -1 give t = 0.75, and the texture coordinates are cut at the same fraction.
                    const float t = da / (da - db);
                    out[n++] = {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
                }
            }
            cur = out;
            count = n;
            if (count < 3) return;
        }
    }
    BeginBatch(texture);
    const int base = static_cast<int>(_vertices.size());
    for (int k = 0; k < count; ++k) _vertices.push_back({cur[k].p, cur[k].uv, color});
    // A fan around the first vertex, valid because the polygon is convex: five vertices give
    // (0,1,2), (0,2,3), (0,3,4), nine indices.
    for (int k = 1; k + 1 < count; ++k) {
        _indices.push_back(base);
        _indices.push_back(base + k);
        _indices.push_back(base + k + 1);
    }
    _batches.back().indexCount += static_cast<uint32_t>((count - 2) * 3);
}

}  // namespace ZimbryCards::Platform
