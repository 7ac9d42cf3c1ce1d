#pragma once
// What a frame's draw list drew, kept after a present, so that a later frame that would draw the
// very same picture (same triangles, colours, textures and their contents, clear colour and size)
// can skip rendering and presenting it again.

#include <cstdint>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"

namespace ZimbryCards::Platform {

class DrawSnapshot {
public:
    // Remembers the list as the picture on screen.
    void Take(const DrawList& list, Color clear, int width, int height);
    // True when the list draws exactly the remembered picture.
    bool Matches(const DrawList& list, Color clear, int width, int height) const;
    // How many leading batches of the list draw exactly what the remembered ones drew (their
    // triangles, vertices and textures), on the same clear colour and size.
    size_t MatchingBatches(const DrawList& list, Color clear, int width, int height) const;
    // Nothing is on screen any more (a lost device, an exposed window): the next frame differs.
    void Forget() { _valid = false; }

private:
    struct Batch {
        uint64_t texture = 0, version = 0;  // texture 0: plain colour
        WrapMode wrap = WrapMode::Clamp;
        uint32_t firstIndex = 0, indexCount = 0;
        friend bool operator==(const Batch&, const Batch&) = default;
    };
    static Batch KeyOf(const DrawBatch& b);
    bool SameFrame(Color clear, int width, int height) const;

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    Color32 _clear;
    int _width = 0, _height = 0;
    bool _valid = false;
};

}  // namespace ZimbryCards::Platform
