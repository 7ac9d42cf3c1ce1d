/*
 * Stores pixels as one bottom-up RGBA byte array. Writes here leave the version alone, so a batch
 * of them needs one Apply afterwards.
 */
#include "platform/gfx/texture.h"

#include <algorithm>
#include <atomic>

namespace ZimbryCards::Platform {

namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<uint64_t> nextTextureId{1};

int WrapCoord(int v, int size, WrapMode wrap) {
    if (wrap == WrapMode::Repeat) {
        // The remainder keeps the sign of v: with size 4, -1 gives -1, which the next line turns
        // into 3.
        const int m = v % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(v, 0, size - 1);
}
}  // namespace

// Sizes below 1 become 1, so WrapCoord never divides by zero. The pixel array is sized from _width
// and _height, which must stay declared before it.
Texture::Texture(int width, int height, WrapMode wrap)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _wrap(wrap), _id(nextTextureId++),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, WrapMode wrap) {
    return std::make_shared<Texture>(width, height, wrap);
}

void Texture::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Color32 Texture::GetPixel32(int x, int y) const {
    x = WrapCoord(x, _width, _wrap);
    y = WrapCoord(y, _height, _wrap);
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::Fill(Color c) {
    const Color32 v = Color32::From(c);
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = v.r;
        _pixels[i + 1] = v.g;
        _pixels[i + 2] = v.b;
        _pixels[i + 3] = v.a;
    }
}

}  // namespace ZimbryCards::Platform
