#pragma once
// One frame's drawing: textured triangles in output pixels (origin top-left, y down), grouped by texture.
// Quads are clipped on the way in against a stack of convex clip shapes (masks, possibly rotated),
// and their alpha is multiplied by a stack of group alphas.

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"

namespace ZimbryCards::Platform {

// uv follows the texture convention: (0, 0) is the lower-left texel corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
};

// A run of indices drawn with one texture (none = plain colour).
struct DrawBatch {
    TexturePtr texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class DrawList {
public:
    // Empties the list and both stacks (the cull rect stays).
    void Clear();
    // Drops what falls entirely outside this rect (the output); no rect keeps everything.
    void SetCullRect(const Rect& r) { _cull = r; _hasCull = true; }
    bool HasCullRect() const { return _hasCull; }
    const Rect& CullRect() const { return _cull; }

    // Restricts what follows to the inside of a convex quad (corners in order, either winding).
    void PushClip(const Vec2 (&corners)[4]);
    void PushClipRect(const Rect& r);
    void PopClip();
    int ClipDepth() const { return static_cast<int>(_clips.size()); }

    // Multiplies the alpha of everything that follows by a (nesting multiplies).
    void PushAlpha(float a);
    void PopAlpha();
    float Alpha() const { return _alpha.empty() ? 1.0f : _alpha.back(); }

    // A quad with corners p[0..3] in order (a parallelogram or any convex quad) and their uvs.
    void AddQuad(const TexturePtr& texture, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color color);
    // A single triangle.
    void AddTriangle(const TexturePtr& texture, const Vec2 (&p)[3], const Vec2 (&uv)[3], Color color);

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }

private:
    struct HalfPlane {
        Vec2 normal;  // points inside
        float offset;  // inside when dot(normal, p) >= offset
    };
    struct Clip {
        std::vector<HalfPlane> planes;
        bool empty = false;  // a degenerate shape hides everything
    };
    struct ClipVertex {
        Vec2 p, uv;
    };
    // A convex polygon cut by n half-planes has at most count + n vertices.
    static constexpr int MaxPlanes = 64;
    static constexpr int MaxClipVertices = 4 + MaxPlanes;

    void AddPolygon(const TexturePtr& texture, ClipVertex* poly, int count, Color32 color);
    void BeginBatch(const TexturePtr& texture);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<DrawBatch> _batches;
    std::vector<Clip> _clips;
    std::vector<float> _alpha;
    Rect _cull;
    bool _hasCull = false;
    std::vector<ClipVertex> _bufA = std::vector<ClipVertex>(MaxClipVertices);
    std::vector<ClipVertex> _bufB = std::vector<ClipVertex>(MaxClipVertices);
};

}  // namespace ZimbryCards::Platform
