#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace ZimbryCards::Platform {

BorderPair FitBorders(float first, float second, float length) {
    const float sum = first + second;
    if (sum > length && sum > 0) {
        const float f = std::max(length, 0.0f) / sum;
        return {first * f, second * f};
    }
    return {first, second};
}

// The preferred size follows the sprite and the type.
void Image::SetSprite(SpritePtr sprite) { SetLayoutSetting(_sprite, std::move(sprite)); }

void Image::SetType(ImageType type) { SetLayoutSetting(_type, type); }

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

namespace {

// Beyond this many tiles a tiled image draws stretched (sliced) instead: a tiny sprite over a huge rect.
constexpr float MaxTiles = 20000;

// A sprite's nine cells over a rect: the cell edges in the rect (xs, ys) and in the texture (us, vs).
// Borders that do not fit shrink in proportion; without a border the middle cell is the whole rect.
struct NineCells {
    float xs[4], ys[4], us[4], vs[4];
    Rect Cell(int i, int j) const { return {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}; }
    Rect Uv(int i, int j) const { return {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}; }
};

NineCells CellsOf(const Sprite& sprite, const Rect& rect) {
    const Border b = sprite.BorderUnits();
    const BorderPair h = FitBorders(b.left, b.right, rect.width);
    const BorderPair v = FitBorders(b.bottom, b.top, rect.height);
    const Rect uv = sprite.UvRect();
    const Border px = sprite.GetBorder();
    const float tw = static_cast<float>(sprite.GetTexture()->Width());
    const float th = static_cast<float>(sprite.GetTexture()->Height());
    return {{rect.x, rect.x + h.first, rect.x + rect.width - h.second, rect.x + rect.width},
            {rect.y, rect.y + v.first, rect.y + rect.height - v.second, rect.y + rect.height},
            {uv.x, uv.x + px.left / tw, uv.x + uv.width - px.right / tw, uv.x + uv.width},
            {uv.y, uv.y + px.bottom / th, uv.y + uv.height - px.top / th, uv.y + uv.height}};
}

// Fewer tiles than this stay quads of their own; a texture of the repeats stays within this size.
constexpr int MinRepeatedTiles = 64;
constexpr int MaxRepeatedSide = 2048;

// How many tiles cover a length from its start, the last one cut (as AddTiles lays them).
int TileCount(float length, float tile) {
    int count = 0;
    for (float at = 0; at < length; at += tile) ++count;
    return count;
}

// Covers the cell with tiles from its lower-left corner; the last column and row are cut.
void AddTiles(Mesh& mesh, const Rect& cell, const Rect& uv, Vec2 tile, Color color, const TexturePtr& texture) {
    for (float y = 0; y < cell.height; y += tile.y) {
        const float h = std::min(tile.y, cell.height - y);
        for (float x = 0; x < cell.width; x += tile.x) {
            const float w = std::min(tile.x, cell.width - x);
            mesh.AddRect({cell.x + x, cell.y + y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y},
                         color, texture);
        }
    }
}

// Each cell is drawn as tiles: the corners and, when stretching, every cell as one tile of its own
// size; when tiling, the middle column and row repeat at the given centre size.
void AddCells(Mesh& mesh, const NineCells& cells, Vec2 centre, Color color, const TexturePtr& texture) {
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            const Rect r = cells.Cell(i, j);
            if (r.width <= 0 || r.height <= 0) continue;
            const Vec2 tile{i == 1 && centre.x > 0 ? centre.x : r.width, j == 1 && centre.y > 0 ? centre.y : r.height};
            AddTiles(mesh, r, cells.Uv(i, j), tile, color, texture);
        }
    }
}

// Cuts a quad to the clip rect, its texture rect in proportion; false when nothing is left.
bool ClipRect(Rect& r, Rect& uv, const Rect& clip) {
    const float x0 = std::max(r.x, clip.x), x1 = std::min(r.x + r.width, clip.x + clip.width);
    const float y0 = std::max(r.y, clip.y), y1 = std::min(r.y + r.height, clip.y + clip.height);
    if (x1 <= x0 || y1 <= y0) return false;
    const float su = uv.width / r.width, sv = uv.height / r.height;
    uv = {uv.x + (x0 - r.x) * su, uv.y + (y0 - r.y) * sv, (x1 - x0) * su, (y1 - y0) * sv};
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void Image::AddSliced(Mesh& mesh, const Rect& rect) const {
    if (!_sprite || _sprite->GetBorder().IsZero()) {
        AddSimple(mesh, rect);
        return;
    }
    AddCells(mesh, CellsOf(*_sprite, rect), {0, 0}, GetColor(), _sprite->GetTexture());
}

// Corners keep their place like a sliced image; the edges repeat along their length and the
// centre both ways, each at the native size of its part of the sprite.
void Image::AddTiled(Mesh& mesh, const Rect& rect) const {
    if (!_sprite) {
        AddSimple(mesh, rect);
        return;
    }
    const Border b = _sprite->BorderUnits();
    const Vec2 native = _sprite->NativeSize();
    const Vec2 centre{native.x - b.left - b.right, native.y - b.bottom - b.top};
    if (centre.x <= 0 || centre.y <= 0 || (rect.width / centre.x) * (rect.height / centre.y) > MaxTiles) {
        AddSliced(mesh, rect);
        return;
    }
    if (AddRepeated(mesh, rect, centre)) return;
    AddCells(mesh, CellsOf(*_sprite, rect), centre, GetColor(), _sprite->GetTexture());
}

// A background of many small tiles, each its sprite's whole texture without borders, is one quad
// over a texture holding every repeat, kept until the size or the texture changes: the same
// texels land on the same pixels, at two triangles instead of two a tile.
bool Image::AddRepeated(Mesh& mesh, const Rect& rect, Vec2 tile) const {
    const Texture& source = *_sprite->GetTexture();
    const Rect part = _sprite->TextureRect();
    const int tw = source.Width(), th = source.Height();
    if (!_sprite->GetBorder().IsZero() || part.x != 0 || part.y != 0 || part.width != tw || part.height != th)
        return false;
    const int columns = TileCount(rect.width, tile.x), rows = TileCount(rect.height, tile.y);
    if (columns * rows < MinRepeatedTiles || columns * tw > MaxRepeatedSide || rows * th > MaxRepeatedSide) return false;
    if (!_repeated || _repeatedFrom != source.Id() || _repeatedVersion != source.Version() ||
        _repeated->Width() != columns * tw || _repeated->Height() != rows * th) {
        _repeated = Texture::Create(columns * tw, rows * th);
        const auto& from = source.Pixels();
        auto& to = _repeated->MutablePixels();
        const size_t row = static_cast<size_t>(tw) * 4;
        for (int y = 0; y < rows * th; ++y)
            for (int x = 0; x < columns; ++x)
                std::copy_n(from.begin() + static_cast<std::ptrdiff_t>((y % th) * row), row,
                            to.begin() + static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * columns + x) * row));
        _repeated->Apply();
        _repeatedFrom = source.Id();
        _repeatedVersion = source.Version();
    }
    mesh.AddRect(rect, {0, 0, rect.width / (tile.x * columns), rect.height / (tile.y * rows)}, GetColor(), _repeated);
    return true;
}

void Image::AddFilled(Mesh& mesh, Rect rect) const {
    if (_fillAmount <= 0) return;
    const Rect whole = rect;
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
    if (_sprite && !_sprite->GetBorder().IsZero()) {
        // A bordered sprite keeps its corners at their size: sliced over the whole rect, then cut
        // at the fill's edge, rather than stretched corners along a long bar.
        const NineCells cells = CellsOf(*_sprite, whole);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                Rect cell = cells.Cell(i, j), cellUv = cells.Uv(i, j);
                if (cell.width > 0 && cell.height > 0 && ClipRect(cell, cellUv, rect))
                    mesh.AddRect(cell, cellUv, GetColor(), _sprite->GetTexture());
            }
        return;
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
