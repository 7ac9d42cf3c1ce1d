#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

namespace {
// Beyond this many tiles a tiled image draws stretched instead (a tiny sprite over a huge rect).
constexpr float MaxTiles = 20000;
}  // namespace

BorderPair FitBorders(float first, float second, float length) {
    const float sum = first + second;
    if (sum > length && sum > 0) {
        const float f = std::max(length, 0.0f) / sum;
        return {first * f, second * f};
    }
    return {first, second};
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::PopulateMesh(Mesh& mesh, const Rect& rect, float) {
    switch (_type) {
        case ImageType::Simple: AddSimple(mesh, _preserveAspect ? FitAspect(rect) : rect); break;
        case ImageType::Sliced: AddSliced(mesh, rect); break;
        case ImageType::Tiled: AddTiled(mesh, rect); break;
        case ImageType::Filled: AddFilled(mesh, _preserveAspect ? FitAspect(rect) : rect); break;
    }
}

Rect Image::FitAspect(const Rect& rect) const {
    if (!_sprite || _sprite->TextureRect().height <= 0 || rect.height <= 0) return rect;
    const float aspect = _sprite->TextureRect().width / _sprite->TextureRect().height;
    const Vec2 c = rect.Center();
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {c.x - w * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, c.y - h * 0.5f, rect.width, h};
}

void Image::AddSimple(Mesh& mesh, Rect rect) const {
    if (_sprite) mesh.AddRect(rect, _sprite->UvRect(), GetColor(), _sprite->GetTexture());
    else mesh.AddRect(rect, {0, 0, 1, 1}, GetColor(), nullptr);
}

void Image::AddSliced(Mesh& mesh, const Rect& rect) const {
    if (!_sprite || _sprite->GetBorder().IsZero()) {
        AddSimple(mesh, rect);
        return;
    }
    const Border b = _sprite->BorderUnits();
    const BorderPair h = FitBorders(b.left, b.right, rect.width);
    const BorderPair v = FitBorders(b.bottom, b.top, rect.height);
    const float xs[4] = {rect.x, rect.x + h.first, rect.x + rect.width - h.second, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + v.first, rect.y + rect.height - v.second, rect.y + rect.height};
    const Rect uv = _sprite->UvRect();
    const Border px = _sprite->GetBorder();
    const float tw = static_cast<float>(_sprite->GetTexture()->Width());
    const float th = static_cast<float>(_sprite->GetTexture()->Height());
    const float us[4] = {uv.x, uv.x + px.left / tw, uv.x + uv.width - px.right / tw, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + px.bottom / th, uv.y + uv.height - px.top / th, uv.y + uv.height};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect r{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (r.width <= 0 || r.height <= 0) continue;
            mesh.AddRect(r, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, GetColor(), _sprite->GetTexture());
        }
    }
}

void Image::AddTiled(Mesh& mesh, const Rect& rect) const {
    if (!_sprite) {
        AddSimple(mesh, rect);
        return;
    }
    const Vec2 tile = _sprite->NativeSize();
    if (tile.x <= 0 || tile.y <= 0 || (rect.width / tile.x) * (rect.height / tile.y) > MaxTiles) {
        AddSimple(mesh, rect);
        return;
    }
    const Rect uv = _sprite->UvRect();
    // Tiles start at the lower-left corner; the last column and row are cut.
    for (float y = 0; y < rect.height; y += tile.y) {
        const float h = std::min(tile.y, rect.height - y);
        for (float x = 0; x < rect.width; x += tile.x) {
            const float w = std::min(tile.x, rect.width - x);
            mesh.AddRect({rect.x + x, rect.y + y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y},
                         GetColor(), _sprite->GetTexture());
        }
    }
}

void Image::AddFilled(Mesh& mesh, Rect rect) const {
    if (_fillAmount <= 0) return;
    Rect uv = _sprite ? _sprite->UvRect() : Rect{0, 0, 1, 1};
    const float a = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal) {
        const bool fromRight = _fillOrigin == FillOrigin::Right;
        const float w = rect.width * a, du = uv.width * a;
        if (fromRight) {
            rect.x += rect.width - w;
            uv.x += uv.width - du;
        }
        rect.width = w;
        uv.width = du;
    } else {
        const bool fromTop = _fillOrigin == FillOrigin::Top;
        const float h = rect.height * a, dv = uv.height * a;
        if (fromTop) {
            rect.y += rect.height - h;
            uv.y += uv.height - dv;
        }
        rect.height = h;
        uv.height = dv;
    }
    mesh.AddRect(rect, uv, GetColor(), _sprite ? _sprite->GetTexture() : nullptr);
}

float Image::PreferredWidth() const {
    if (!_sprite) return 0;
    if (_type == ImageType::Sliced || _type == ImageType::Tiled) {
        const Border b = _sprite->BorderUnits();
        return b.left + b.right;
    }
    return _sprite->NativeSize().x;
}

float Image::PreferredHeight() const {
    if (!_sprite) return 0;
    if (_type == ImageType::Sliced || _type == ImageType::Tiled) {
        const Border b = _sprite->BorderUnits();
        return b.bottom + b.top;
    }
    return _sprite->NativeSize().y;
}

}  // namespace ZimbryCards::Platform
