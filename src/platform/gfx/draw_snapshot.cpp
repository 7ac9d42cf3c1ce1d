/*
 * Copies a drawn frame's vertices, indices and batch keys, then compares later draw lists with
 * that copy. Take fills it; Matches answers for the whole list, while MatchingBatches counts
 * unchanged leading batches, which the renderer uses to size its backdrop. Both ask SameFrame
 * first, so nothing matches before the first Take or after Forget.
 */
#include "platform/gfx/draw_snapshot.h"

#include <algorithm>
#include <cstring>

namespace ZimbryCards::Platform {

// Vertices are compared as bytes: no padding may hide between their fields.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color32));

// Reduces a texture to id, version and wrap mode, so the snapshot holds no TexturePtr and a new
// version counts as a difference.
DrawSnapshot::Batch DrawSnapshot::KeyOf(const DrawBatch& b) {
    Batch key;
    if (b.texture) {
        key.texture = b.texture->Id();
        key.version = b.texture->Version();
        key.wrap = b.texture->Wrap();
    }
    key.firstIndex = b.firstIndex;
    key.indexCount = b.indexCount;
    return key;
}

void DrawSnapshot::Take(const DrawList& list, Color clear, int width, int height) {
    _vertices = list.Vertices();
    _indices = list.Indices();
    _batches.clear();
    for (const DrawBatch& b : list.Batches()) _batches.push_back(KeyOf(b));
    _clear = Color32::From(clear);
    _width = width;
    _height = height;
    _valid = true;
}

bool DrawSnapshot::SameFrame(Color clear, int width, int height) const {
    return _valid && width == _width && height == _height && Color32::From(clear) == _clear;
}

bool DrawSnapshot::Matches(const DrawList& list, Color clear, int width, int height) const {
    if (!SameFrame(clear, width, height)) return false;
    const auto& vertices = list.Vertices();
    if (vertices.size() != _vertices.size() || list.Indices() != _indices) return false;
    // Bytes are stricter than ==: 0.0f against -0.0f counts as a change, which costs a redraw but
    // never gives a false match.
    if (!vertices.empty() && std::memcmp(vertices.data(), _vertices.data(), vertices.size() * sizeof(Vertex)) != 0)
        return false;
    const auto& batches = list.Batches();
    // With both end iterators given, std::equal also fails when the batch counts differ.
    return std::equal(batches.begin(), batches.end(), _batches.begin(), _batches.end(),
                      [](const DrawBatch& b, const Batch& key) { return KeyOf(b) == key; });
}

size_t DrawSnapshot::MatchingBatches(const DrawList& list, Color clear, int width, int height) const {
    if (!SameFrame(clear, width, height)) return 0;
    const auto& batches = list.Batches();
    const auto& indices = list.Indices();
    const auto& vertices = list.Vertices();
    size_t matched = 0, checkedVertices = 0;
    for (; matched < batches.size() && matched < _batches.size(); ++matched) {
        const DrawBatch& b = batches[matched];
        if (!(KeyOf(b) == _batches[matched])) break;
        const size_t end = static_cast<size_t>(b.firstIndex) + b.indexCount;
        if (end > indices.size() || end > _indices.size() ||
            !std::equal(indices.begin() + b.firstIndex, indices.begin() + end, _indices.begin() + b.firstIndex))
            break;
        // Every vertex up to the highest one the batch uses must be the same.
        size_t used = checkedVertices;
        // Vertices below checkedVertices already matched. If batch 0 reached index 3 and batch 1
        // reaches 7, used goes from 4 to 8 and only vertices 4 to 7 are compared.
        for (size_t i = b.firstIndex; i < end; ++i) used = std::max(used, static_cast<size_t>(indices[i]) + 1);
        if (used > vertices.size() || used > _vertices.size()) break;
        if (used > checkedVertices && std::memcmp(vertices.data() + checkedVertices, _vertices.data() + checkedVertices,
                                                  (used - checkedVertices) * sizeof(Vertex)) != 0)
            break;
        checkedVertices = used;
    }
    return matched;
}

}  // namespace ZimbryCards::Platform
