#include "platform/gfx/draw_snapshot.h"

#include <algorithm>
#include <cstring>

namespace ZimbryCards::Platform {

// Vertices are compared as bytes: no padding may hide between their fields.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Color32));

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

bool DrawSnapshot::Matches(const DrawList& list, Color clear, int width, int height) const {
    if (!_valid || width != _width || height != _height || !(Color32::From(clear) == _clear)) return false;
    const auto& vertices = list.Vertices();
    if (vertices.size() != _vertices.size() || list.Indices() != _indices) return false;
    if (!vertices.empty() && std::memcmp(vertices.data(), _vertices.data(), vertices.size() * sizeof(Vertex)) != 0)
        return false;
    const auto& batches = list.Batches();
    return std::equal(batches.begin(), batches.end(), _batches.begin(), _batches.end(),
                      [](const DrawBatch& b, const Batch& key) { return KeyOf(b) == key; });
}

}  // namespace ZimbryCards::Platform
