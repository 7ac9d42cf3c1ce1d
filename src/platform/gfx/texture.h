#pragma once
// An RGBA8 image kept in memory and uploaded by the renderer when it changes.
// Pixel (0, 0) is the lower-left corner; sampling is always nearest-neighbour.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/color.h"

namespace ZimbryCards::Platform {

enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    // A width x height texture, every pixel transparent black.
    Texture(int width, int height, WrapMode wrap = WrapMode::Clamp);
    static std::shared_ptr<Texture> Create(int width, int height, WrapMode wrap = WrapMode::Clamp);

    int Width() const { return _width; }
    int Height() const { return _height; }
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode wrap) { _wrap = wrap; }

    // Writes one pixel (y counted from the bottom); out-of-range writes are ignored.
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    // Reads one pixel; coordinates outside are wrapped or clamped by the wrap mode.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Fills every pixel.
    void Fill(Color c);
    // Marks the pixels as changed so a window's renderer uploads them again (the headless one
    // reads them in place).
    void Apply() { ++_version; }

    // Rows bottom-up, 4 bytes per pixel (R, G, B, A); after writing through MutablePixels, call Apply.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& MutablePixels() { return _pixels; }
    // Process-unique identity and a counter bumped by Apply(), for the renderer's cache.
    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }

private:
    int _width, _height;
    WrapMode _wrap;
    uint64_t _id;
    uint64_t _version = 1;
    std::vector<uint8_t> _pixels;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace ZimbryCards::Platform
