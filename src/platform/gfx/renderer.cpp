#include "platform/gfx/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace ZimbryCards::Platform {

namespace {
// Textures unused for this many frames are released; they are uploaded again from memory if drawn.
constexpr uint64_t CacheFrames = 300;
constexpr int MinUploadSide = 64;
}  // namespace

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->_window = window;
    r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) return nullptr;
    SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
    return r;
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->Resize(width, height);
    if (!r->_renderer) return nullptr;
    return r;
}

Renderer::~Renderer() {
    DropCache();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

void Renderer::DropCache() {
    for (auto& [id, entry] : _cache) SDL_DestroyTexture(entry.texture);
    _cache.clear();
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
    const Color32 c = Color32::From(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

SDL_Texture* Renderer::Upload(const Texture& texture) {
    CacheEntry& entry = _cache[texture.Id()];
    entry.lastFrame = _frame;
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    // The software renderer maps texture coordinates coarsely on very small textures, so those are
    // uploaded enlarged by a whole factor; with nearest sampling the picture is the same.
    const int w = texture.Width(), h = texture.Height();
    int factor = 1;
    while (std::min(w, h) * factor < MinUploadSide && std::max(w, h) * factor * 2 <= 2048) factor *= 2;
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w * factor,
                                          h * factor);
        if (!entry.texture) {
            _cache.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    }
    // Our rows run bottom-up, SDL's top-down.
    const int pitch = w * factor * 4;
    const uint8_t* src = texture.Pixels().data();
    std::vector<uint8_t> upload(static_cast<size_t>(pitch) * h * factor);
    for (int y = 0; y < h * factor; ++y) {
        const uint8_t* row = src + static_cast<size_t>(h - 1 - y / factor) * w * 4;
        uint8_t* dst = upload.data() + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < w * factor; ++x) std::copy_n(row + (x / factor) * 4, 4, dst + x * 4);
    }
    SDL_UpdateTexture(entry.texture, nullptr, upload.data(), pitch);
    entry.version = texture.Version();
    return entry.texture;
}

void Renderer::Draw(const DrawList& list) {
    if (!_renderer) return;
    const auto& vertices = list.Vertices();
    std::vector<SDL_Vertex> out(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x, v.position.y};
        out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = {v.uv.x, 1.0f - v.uv.y};
    }
    const int* indices = list.Indices().data();
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
        SDL_RenderGeometry(_renderer, texture, out.data(), static_cast<int>(out.size()), indices + batch.firstIndex,
                           static_cast<int>(batch.indexCount));
    }
}

void Renderer::Present() {
    if (!_renderer) return;
    if (_window) SDL_RenderPresent(_renderer);
    else SDL_RenderFlush(_renderer);
    ++_frame;
    for (auto it = _cache.begin(); it != _cache.end();) {
        if (_frame - it->second.lastFrame > CacheFrames) {
            SDL_DestroyTexture(it->second.texture);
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
