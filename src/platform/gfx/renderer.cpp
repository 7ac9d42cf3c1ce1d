#include "platform/gfx/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/gfx/soft_blit.h"

namespace ZimbryCards::Platform {

namespace {
// Textures unused for this many frames are released; they are uploaded again from memory if drawn.
constexpr uint64_t CacheFrames = 300;
constexpr int MinUploadSide = 64;
constexpr size_t UploadKeep = 64 * 1024;
// A kept backdrop costs one opaque copy of the screen: worth it once its layers cover this many
// screens, and its memory only for a sustained animation, not for a popup's short entrance.
constexpr double BackdropScreens = 2.0;
constexpr int BackdropFrames = 30;

// The area the triangles of a batch cover, overlaps counted again: what blending them costs.
double CoveredArea(const DrawList& list, const DrawBatch& batch) {
    const auto& v = list.Vertices();
    const int* i = list.Indices().data() + batch.firstIndex;
    double area = 0;
    for (uint32_t t = 0; t + 2 < batch.indexCount; t += 3) {
        const Vec2 a = v[static_cast<size_t>(i[t])].position, b = v[static_cast<size_t>(i[t + 1])].position;
        const Vec2 c = v[static_cast<size_t>(i[t + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    return area;
}
}  // namespace

// A lost device (a phone's graphics context on pause, a driver reset) takes every texture with
// it; they are uploaded again from memory when next drawn.
int Renderer::OnSdlEvent(void* self, SDL_Event* event) {
    auto* renderer = static_cast<Renderer*>(self);
    if (event->type == SDL_RENDER_DEVICE_RESET) renderer->DropCache();
    if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET) renderer->_pictureLost = true;
    return 1;
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->_window = window;
    r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) return nullptr;
    SDL_RendererInfo info;
    r->_software = SDL_GetRendererInfo(r->_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    const char* video = SDL_GetCurrentVideoDriver();
    if (!r->_software && video && std::string_view(video) == "offscreen" && info.name &&
        std::string_view(info.name).starts_with("opengl")) {
        r->_finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
    SDL_AddEventWatch(&Renderer::OnSdlEvent, r.get());
    return r;
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->_software = true;
    r->Resize(width, height);
    if (!r->_renderer) return nullptr;
    return r;
}

Renderer::~Renderer() {
    if (_window) SDL_DelEventWatch(&Renderer::OnSdlEvent, this);
    DropCache();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void Renderer::DropCache() {
    for (auto& [id, entry] : _cache) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    _cache.clear();
    ReleaseBackdrop();
    _lastDrawn.Forget();
}

void Renderer::ReleaseBackdrop() {
    if (_backdrop) SDL_DestroyTexture(_backdrop);
    _backdrop = nullptr;
    _backdropBatches = 0;
}

int Renderer::Width() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Renderer::Height() const {
    int w = 0, h = 0;
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

void Renderer::Resize(int width, int height) {
    if (_window) return;
    if (_surface && _surface->w == width && _surface->h == height) return;
    DropCache();
    _pictureLost = true;
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) return;
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::Clear(Color color) {
    if (!_renderer) return;
    _clear = color;
    // An accelerated window clears when it draws: a kept backdrop covers the whole frame anyway.
    if (!_software && !_surface) {
        _clearPending = true;
        return;
    }
    ClearNow();
    _sdlPending = true;
}

void Renderer::ClearNow() {
    const Color32 c = Color32::From(_clear);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
    _clearPending = false;
}

SDL_Texture* Renderer::Upload(const Texture& texture, CacheEntry** entryOut) {
    CacheEntry& entry = _cache[texture.Id()];
    entry.lastFrame = _frame;
    if (entryOut) *entryOut = &entry;
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    // The software renderer maps texture coordinates coarsely on very small textures, so those are
    // uploaded enlarged by a whole factor; with nearest sampling the picture is the same.
    const int w = texture.Width(), h = texture.Height();
    int factor = 1;
    while (_software && std::min(w, h) * factor < MinUploadSide && std::max(w, h) * factor * 2 <= 2048) factor *= 2;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w * factor,
                                          h * factor);
        if (!entry.texture) {
            _cache.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
        entry.width = w * factor;
        entry.height = h * factor;
    }
    // Our rows run bottom-up, SDL's top-down.
    const int pitch = w * factor * 4;
    const uint8_t* src = texture.Pixels().data();
    _upload.resize(static_cast<size_t>(pitch) * h * factor);
    for (int y = 0; y < h * factor; ++y) {
        const uint8_t* row = src + static_cast<size_t>(h - 1 - y / factor) * w * 4;
        uint8_t* dst = _upload.data() + static_cast<size_t>(y) * pitch;
        if (factor == 1) {
            std::copy_n(row, pitch, dst);
            continue;
        }
        for (int x = 0; x < w * factor; ++x) std::copy_n(row + (x / factor) * 4, 4, dst + x * 4);
    }
    SDL_UpdateTexture(entry.texture, nullptr, _upload.data(), pitch);
    // A large picture's upload buffer is not worth keeping.
    if (_upload.size() > UploadKeep) std::vector<uint8_t>().swap(_upload);
    entry.version = texture.Version();
    return entry.texture;
}

const Texture& Renderer::White() {
    if (!_white) {
        _white = Texture::Create(1, 1);
        _white->Fill(Color::White());
    }
    return *_white;
}

// Headless drawing samples a copy taken when the texture was last applied, as a window samples
// its last upload, so a missing Apply() shows in tests too.
const Texture& Renderer::Applied(const Texture& texture) {
    CacheEntry& entry = _cache[texture.Id()];
    entry.lastFrame = _frame;
    if (!entry.applied) entry.applied = std::make_unique<Texture>(texture);
    else if (entry.version != texture.Version()) *entry.applied = texture;
    entry.applied->SetWrap(texture.Wrap());
    entry.version = texture.Version();
    return *entry.applied;
}

void Renderer::Draw(const DrawList& list) {
    if (!_renderer) return;
    const auto& vertices = list.Vertices();
    _vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        _vertices[i].position = {v.position.x, v.position.y};
        _vertices[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        _vertices[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    const int* indices = list.Indices().data();
    const bool accelerated = !_software && !_surface;
    const size_t first = accelerated ? DrawBackdrop(list) : 0;
    if (_clearPending) ClearNow();
    for (size_t b = first; b < list.Batches().size(); ++b) {
        const DrawBatch& batch = list.Batches()[b];
        if (batch.indexCount == 0) continue;
        CacheEntry* entry = nullptr;
        SDL_Texture* texture = nullptr;
        const Texture* source = nullptr;
        if (batch.texture && _surface) {
            source = &Applied(*batch.texture);
        } else if (batch.texture) {
            texture = Upload(*batch.texture, &entry);
            if (!texture) continue;
        } else if (!_software) {
            // Plain colour through the textured path too: a GPU (and a software GL) then needs one
            // pipeline less, which the first frame pays for in compiling it.
            texture = Upload(White(), &entry);
        }
        if (_software) {
            DrawBatchSoftware(list, batch, source, texture, entry);
        } else {
            SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               indices + batch.firstIndex, static_cast<int>(batch.indexCount));
        }
    }
    if (accelerated) _lastDrawn.Take(list, _clear, Width(), Height());
}

size_t Renderer::DrawBackdrop(const DrawList& list) {
    const int w = Width(), h = Height();
    const size_t stable = _lastDrawn.MatchingBatches(list, _clear, w, h);
    if (stable == _stableBatches) {
        ++_stableFrames;
    } else {
        _stableBatches = stable;
        _stableFrames = 0;
    }
    // Part of the kept picture changed, or more of the frame has become still: make it again.
    if (_backdrop && _backdropBatches != stable) ReleaseBackdrop();
    if (!_backdrop && stable > 0 && _stableFrames >= BackdropFrames) {
        double area = 0;
        for (size_t b = 0; b < stable; ++b) area += CoveredArea(list, list.Batches()[b]);
        if (area < BackdropScreens * w * h) return 0;
        // In the window's own format the copy needs no conversion.
        Uint32 format = SDL_GetWindowPixelFormat(_window);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_RGBA32;
        _backdrop = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_backdrop) _backdrop = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!_backdrop || SDL_SetRenderTarget(_renderer, _backdrop) != 0) {
            ReleaseBackdrop();
            return 0;
        }
        ClearNow();
        const int* indices = list.Indices().data();
        for (size_t b = 0; b < stable; ++b) {
            const DrawBatch& batch = list.Batches()[b];
            if (batch.indexCount == 0) continue;
            SDL_Texture* texture = Upload(batch.texture ? *batch.texture : White());
            if (!texture) continue;
            SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               indices + batch.firstIndex, static_cast<int>(batch.indexCount));
        }
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetTextureBlendMode(_backdrop, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_backdrop, SDL_ScaleModeNearest);
        _backdropBatches = stable;
    }
    if (!_backdrop) return 0;
    _clearPending = false;  // the copy replaces every pixel
    SDL_RenderCopy(_renderer, _backdrop, nullptr, nullptr);
    return _backdropBatches;
}

// The software renderer fills triangles with per-pixel barycentric set-up and copies through
// intermediate surfaces, both slow. Headless, everything is blended straight into the surface
// (rectangles on screen, nearly all an interface draws, by a faster path); a window on the
// software renderer gets its scaled copies for rectangles and triangles for the rest.
void Renderer::DrawBatchSoftware(const DrawList& list, const DrawBatch& batch, const Texture* source,
                                 SDL_Texture* texture, const CacheEntry* entry) {
    const int* begin = list.Indices().data() + batch.firstIndex;
    const int* end = begin + batch.indexCount;
    const auto& verts = list.Vertices();
    const PixelTarget target{_surface ? static_cast<uint8_t*>(_surface->pixels) : nullptr, _surface ? _surface->w : 0,
                             _surface ? _surface->h : 0, _surface ? _surface->pitch : 0};
    if (target.pixels && _sdlPending) {
        SDL_RenderFlush(_renderer);
        _sdlPending = false;
    }
    const int* run = begin;  // triangles waiting to be drawn by SDL (window only)
    const auto flush = [&](const int* upTo) {
        if (upTo <= run) return;
        if (target.pixels) {
            for (const int* t = run; t + 2 < upTo; t += 3) {
                const Vertex& a = verts[static_cast<size_t>(t[0])];
                const Vertex& b = verts[static_cast<size_t>(t[1])];
                const Vertex& c = verts[static_cast<size_t>(t[2])];
                BlitTriangle(target, {a.position, a.uv}, {b.position, b.uv}, {c.position, c.uv}, source, a.color);
            }
        } else {
            SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), run,
                               static_cast<int>(upTo - run));
        }
    };
    for (const int* i = begin; i < end;) {
        // The draw list writes an unclipped quad as the fan (b, b+1, b+2), (b, b+2, b+3).
        const int b = i[0];
        const bool fan = end - i >= 6 && i[1] == b + 1 && i[2] == b + 2 && i[3] == b && i[4] == b + 2 && i[5] == b + 3;
        if (!fan) {
            i += 3;
            continue;
        }
        const Vertex* v = &verts[static_cast<size_t>(b)];
        const bool rect = v[0].position.x == v[3].position.x && v[1].position.x == v[2].position.x &&
                          v[0].position.y == v[1].position.y && v[2].position.y == v[3].position.y &&
                          v[0].uv.x == v[3].uv.x && v[1].uv.x == v[2].uv.x && v[0].uv.y == v[1].uv.y &&
                          v[2].uv.y == v[3].uv.y && v[0].color == v[1].color && v[0].color == v[2].color &&
                          v[0].color == v[3].color && v[0].position.x != v[1].position.x &&
                          v[0].position.y != v[2].position.y;
        if (!rect) {
            i += 6;
            continue;
        }
        flush(i);
        if (target.pixels) {
            BlitQuad(target, v[0].position, v[2].position, source, v[0].uv, v[2].uv, v[0].color);
        } else {
            const float x0 = std::min(v[0].position.x, v[1].position.x), x1 = std::max(v[0].position.x, v[1].position.x);
            const float y0 = std::min(v[0].position.y, v[2].position.y), y1 = std::max(v[0].position.y, v[2].position.y);
            const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
            const Color32 c = v[0].color;
            if (!texture) {
                SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
                SDL_RenderFillRectF(_renderer, &dst);
            } else {
                const SDL_Vertex* s = &_vertices[static_cast<size_t>(b)];
                const float u0 = s[0].tex_coord.x, u1 = s[1].tex_coord.x;
                const float t0 = s[0].tex_coord.y, t1 = s[2].tex_coord.y;
                const int sx0 = static_cast<int>(std::lround(std::min(u0, u1) * entry->width));
                const int sx1 = static_cast<int>(std::lround(std::max(u0, u1) * entry->width));
                const int sy0 = static_cast<int>(std::lround(std::min(t0, t1) * entry->height));
                const int sy1 = static_cast<int>(std::lround(std::max(t0, t1) * entry->height));
                const SDL_Rect src{std::clamp(sx0, 0, entry->width - 1), std::clamp(sy0, 0, entry->height - 1),
                                   std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
                // Texture coordinates running against the position mean a mirrored quad.
                int flip = SDL_FLIP_NONE;
                if ((u1 < u0) != (s[1].position.x < s[0].position.x)) flip |= SDL_FLIP_HORIZONTAL;
                if ((t1 < t0) != (s[2].position.y < s[0].position.y)) flip |= SDL_FLIP_VERTICAL;
                SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(texture, c.a);
                SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
        }
        i += 6;
        run = i;
    }
    flush(end);
}

void Renderer::Present() {
    if (!_renderer) return;
    if (_clearPending) ClearNow();
    if (_window) SDL_RenderPresent(_renderer);
    else SDL_RenderFlush(_renderer);
    if (_finishFrame) _finishFrame();
    ++_frame;
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (_frame - it->second.lastFrame > CacheFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _cache.erase(it);
        } else {
            ++it;
        }
    }
}

Image32 Renderer::ReadPixels() const {
    Image32 image;
    if (!_renderer) return image;
    SDL_RenderFlush(_renderer);
    image.width = Width();
    image.height = Height();
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
        image = {};
    }
    return image;
}

bool Renderer::Screenshot(const std::string& path, std::string* error) const {
    const Image32 image = ReadPixels();
    if (image.width == 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    return WritePng(path, image, error);
}

}  // namespace ZimbryCards::Platform
