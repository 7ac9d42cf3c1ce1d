#include "platform/ui/raw_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZimbryCards::Platform {

namespace {

constexpr int MaxCells = 64;  // per axis; beyond it the cells are too small to matter

struct Segment {
    float t0, t1;  // fraction of the rect
    float u0, u1;  // texture coordinates within one cell
};

// Cuts [start, start + size] at whole texture coordinates. Repeat maps each piece into [0, 1];
// clamp pins the pieces outside [0, 1] to the edge texel, as clamped sampling would.
std::vector<Segment> Cut(float start, float size, bool repeat, int texels) {
    std::vector<Segment> out;
    if (!(std::fabs(size) > 1e-9f)) {
        const float u = repeat ? start - std::floor(start) : std::clamp(start, 0.0f, 1.0f);
        out.push_back({0, 1, u, u});
        return out;
    }
    const float lo = std::min(start, start + size), hi = std::max(start, start + size);
    const auto add = [&](float a, float b, float u0, float u1) {
        if (b <= a) return;
        float t0 = (a - start) / size, t1 = (b - start) / size;
        if (size < 0) std::swap(u0, u1);
        out.push_back({std::min(t0, t1), std::max(t0, t1), u0, u1});
    };
    if (repeat) {
        float a = lo;
        for (int n = 0; a < hi && n < MaxCells; ++n) {
            const float cell = std::floor(a);
            const float b = n + 1 == MaxCells ? hi : std::min(hi, cell + 1);
            add(a, b, a - cell, b - cell);
            a = b;
        }
    } else {
        const float edge = 0.5f / static_cast<float>(texels);
        add(lo, std::min(hi, 0.0f), edge, edge);
        add(std::max(lo, 0.0f), std::min(hi, 1.0f), std::max(lo, 0.0f), std::min(hi, 1.0f));
        add(std::max(lo, 1.0f), hi, 1 - edge, 1 - edge);
    }
    return out;
}

}  // namespace

void RawImage::PopulateMesh(Mesh& mesh, const Rect& rect, float) {
    if (!_texture) {
        mesh.AddRect(rect, {0, 0, 1, 1}, GetColor(), nullptr);
        return;
    }
    const Rect uv = _uvRect;
    const bool inside = uv.x >= 0 && uv.y >= 0 && uv.x + uv.width <= 1 && uv.y + uv.height <= 1 && uv.width >= 0 &&
                        uv.height >= 0;
    if (inside) {
        mesh.AddRect(rect, uv, GetColor(), _texture);
        return;
    }
    const bool repeat = _texture->Wrap() == WrapMode::Repeat;
    const auto us = Cut(uv.x, uv.width, repeat, _texture->Width());
    const auto vs = Cut(uv.y, uv.height, repeat, _texture->Height());
    for (const Segment& v : vs) {
        for (const Segment& u : us) {
            const Rect r{rect.x + rect.width * u.t0, rect.y + rect.height * v.t0, rect.width * (u.t1 - u.t0),
                         rect.height * (v.t1 - v.t0)};
            if (r.width <= 0 || r.height <= 0) continue;
            mesh.AddRect(r, {u.u0, v.u0, u.u1 - u.u0, v.u1 - v.u0}, GetColor(), _texture);
        }
    }
}

// The preferred size follows the texture and the uv rect's size (not its scrolling).
void RawImage::SetTexture(TexturePtr texture) { SetLayoutSetting(_texture, std::move(texture)); }

void RawImage::SetUvRect(Rect uv) {
    const bool resized = uv.width != _uvRect.width || uv.height != _uvRect.height;
    _uvRect = uv;
    if (resized) SetLayoutDirty();
}

float RawImage::PreferredWidth() const {
    return _texture ? static_cast<float>(_texture->Width()) * std::fabs(_uvRect.width) : 0;
}

float RawImage::PreferredHeight() const {
    return _texture ? static_cast<float>(_texture->Height()) * std::fabs(_uvRect.height) : 0;
}

}  // namespace ZimbryCards::Platform
