#include "platform/gfx/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ZimbryCards::Platform {

namespace {

// x / 255 rounded to nearest, exact for every product of two bytes.
inline unsigned Div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint8_t Mul(unsigned a, unsigned b) { return static_cast<uint8_t>(Div255(a * b)); }

// Source over destination, as SDL_BLENDMODE_BLEND: rgb = s*a + d*(1-a), alpha = a + d*(1-a).
inline void Blend(uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
    if (a == 0) return;
    if (a == 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return;
    }
    const unsigned ia = 255 - a;
    d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia));
    d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia));
    d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia));
    d[3] = static_cast<uint8_t>(a + Div255(d[3] * ia));
}

// First and one-past-last pixel whose centre lies in [lo, hi), clipped to [0, size).
void Span(float lo, float hi, int size, int& first, int& last) {
    first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
    last = std::min(size, static_cast<int>(std::ceil(hi - 0.5f)));
}

}  // namespace

void BlitQuad(const PixelTarget& target, Vec2 a, Vec2 c, const Texture* texture, Vec2 uvA, Vec2 uvC, Color32 tint) {
    if (!target.pixels || tint.a == 0) return;
    int x0, x1, y0, y1;
    Span(std::min(a.x, c.x), std::max(a.x, c.x), target.width, x0, x1);
    Span(std::min(a.y, c.y), std::max(a.y, c.y), target.height, y0, y1);
    if (x0 >= x1 || y0 >= y1) return;

    if (!texture) {
        for (int y = y0; y < y1; ++y) {
            uint8_t* d = target.pixels + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(x0) * 4;
            for (int x = x0; x < x1; ++x, d += 4) Blend(d, tint.r, tint.g, tint.b, tint.a);
        }
        return;
    }

    const int tw = texture->Width(), th = texture->Height();
    const auto texel = [](float t, int size) {
        const int i = static_cast<int>(std::floor(t * static_cast<float>(size)));
        return std::clamp(i, 0, size - 1);
    };
    // Texel column of each pixel column, computed once.
    static thread_local std::vector<int> columns;
    columns.resize(static_cast<size_t>(x1 - x0));
    const float du = (uvC.x - uvA.x) / (c.x - a.x);
    for (int x = x0; x < x1; ++x) columns[static_cast<size_t>(x - x0)] = texel(uvA.x + (x + 0.5f - a.x) * du, tw);
    const float dv = (uvC.y - uvA.y) / (c.y - a.y);
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const uint8_t* src = texture->Pixels().data();
    for (int y = y0; y < y1; ++y) {
        // Texture rows run bottom-up like its v coordinate, so the row needs no flip.
        const int row = texel(uvA.y + (y + 0.5f - a.y) * dv, th);
        const uint8_t* line = src + static_cast<size_t>(row) * tw * 4;
        uint8_t* d = target.pixels + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(x0) * 4;
        for (int x = x0; x < x1; ++x, d += 4) {
            const uint8_t* s = line + columns[static_cast<size_t>(x - x0)] * 4;
            if (s[3] == 0) continue;
            if (white) Blend(d, s[0], s[1], s[2], s[3]);
            else Blend(d, Mul(s[0], tint.r), Mul(s[1], tint.g), Mul(s[2], tint.b), Mul(s[3], tint.a));
        }
    }
}

void BlitTriangle(const PixelTarget& target, const BlitVertex& a, const BlitVertex& b, const BlitVertex& c,
                  const Texture* texture, Color32 tint) {
    if (!target.pixels || tint.a == 0) return;
    // Edge function of p against the edge from p0 to p1.
    const auto edge = [](Vec2 p0, Vec2 p1, Vec2 p) { return (p1.x - p0.x) * (p.y - p0.y) - (p1.y - p0.y) * (p.x - p0.x); };
    const BlitVertex* v[3] = {&a, &b, &c};
    float area = edge(a.position, b.position, c.position);
    if (area < 0) {
        std::swap(v[1], v[2]);
        area = -area;
    }
    if (!(area > 1e-12f)) return;
    const Vec2 p0 = v[0]->position, p1 = v[1]->position, p2 = v[2]->position;
    int x0, x1, y0, y1;
    Span(std::min({p0.x, p1.x, p2.x}), std::max({p0.x, p1.x, p2.x}) + 1, target.width, x0, x1);
    Span(std::min({p0.y, p1.y, p2.y}), std::max({p0.y, p1.y, p2.y}) + 1, target.height, y0, y1);
    if (x0 >= x1 || y0 >= y1) return;
    // A centre exactly on an edge belongs to one of the two triangles sharing it.
    const auto owns = [](Vec2 from, Vec2 to) {
        const Vec2 e = to - from;
        return e.y < 0 || (e.y == 0 && e.x > 0);
    };
    const Vec2 from[3] = {p1, p2, p0}, to[3] = {p2, p0, p1};
    bool own[3];
    for (int k = 0; k < 3; ++k) own[k] = owns(from[k], to[k]);
    const int tw = texture ? texture->Width() : 1, th = texture ? texture->Height() : 1;
    const uint8_t* src = texture ? texture->Pixels().data() : nullptr;
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const auto inside = [&](float px, float py, float* w) {
        const Vec2 p{px, py};
        for (int k = 0; k < 3; ++k) {
            w[k] = edge(from[k], to[k], p);
            if (!(w[k] > 0 || (w[k] == 0 && own[k]))) return false;
        }
        return true;
    };
    // Texture coordinates are affine in x along a row: u = u(x0) + x * du.
    const float dudx = texture ? ((p1.y - p2.y) * v[0]->uv.x + (p2.y - p0.y) * v[1]->uv.x + (p0.y - p1.y) * v[2]->uv.x) / area : 0;
    const float dvdx = texture ? ((p1.y - p2.y) * v[0]->uv.y + (p2.y - p0.y) * v[1]->uv.y + (p0.y - p1.y) * v[2]->uv.y) / area : 0;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        // The covered span of this row: each edge bounds x on one side.
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        for (int k = 0; k < 3; ++k) {
            const float ex = to[k].x - from[k].x, ey = to[k].y - from[k].y;
            // w = ex * (py - fy) - ey * (px - fx) > 0, linear in px with slope -ey.
            const float c = ex * (py - from[k].y) + ey * from[k].x;
            if (ey > 0) hi = std::min(hi, c / ey);
            else if (ey < 0) lo = std::max(lo, c / ey);
            else if (c < 0 || (c == 0 && !own[k])) hi = lo;
        }
        int xa = std::max(x0, static_cast<int>(std::floor(lo - 0.5f)) - 1);
        int xb = std::min(x1, static_cast<int>(std::ceil(hi - 0.5f)) + 2);
        float w[3];
        // Settle the ends with the exact test, so shared edges stay drawn once.
        while (xa < xb && !inside(xa + 0.5f, py, w)) ++xa;
        while (xb > xa && !inside(xb - 0.5f, py, w)) --xb;
        if (xa >= xb) continue;
        inside(xa + 0.5f, py, w);
        float u = (w[0] * v[0]->uv.x + w[1] * v[1]->uv.x + w[2] * v[2]->uv.x) / area;
        float t = (w[0] * v[0]->uv.y + w[1] * v[1]->uv.y + w[2] * v[2]->uv.y) / area;
        uint8_t* d = target.pixels + static_cast<size_t>(y) * target.pitch + static_cast<size_t>(xa) * 4;
        for (int x = xa; x < xb; ++x, d += 4, u += dudx, t += dvdx) {
            if (!src) {
                Blend(d, tint.r, tint.g, tint.b, tint.a);
                continue;
            }
            const int tx = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(tw))), 0, tw - 1);
            const int ty = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(th))), 0, th - 1);
            const uint8_t* s = src + (static_cast<size_t>(ty) * tw + tx) * 4;
            if (s[3] == 0) continue;
            if (white) Blend(d, s[0], s[1], s[2], s[3]);
            else Blend(d, Mul(s[0], tint.r), Mul(s[1], tint.g), Mul(s[2], tint.b), Mul(s[3], tint.a));
        }
    }
}

}  // namespace ZimbryCards::Platform
