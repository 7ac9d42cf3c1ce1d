#pragma once
// Draws a DrawList through SDL_Renderer (SDL_RenderGeometry, nearest filtering), either to a
// window or, headless, with the software renderer into a memory surface.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/draw_snapshot.h"
#include "platform/gfx/png.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
union SDL_Event;

namespace ZimbryCards::Platform {

class Renderer {
public:
    // An accelerated renderer on the window (software when none is available); null on failure.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window);
    // A software renderer drawing into a width x height memory surface; needs no display.
    static std::unique_ptr<Renderer> Headless(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Output size in pixels.
    int Width() const;
    int Height() const;
    // Headless only: a new surface of that size (the window follows its window instead).
    void Resize(int width, int height);

    // Starts a frame filled with the colour.
    void Clear(Color color);
    // Draws the list's batches in order.
    void Draw(const DrawList& list);
    // Shows the frame (window) and drops textures not drawn for a while.
    void Present();
    // True once after the device lost what it showed and held (a reset): the picture must be drawn again.
    bool TakePictureLost() { return std::exchange(_pictureLost, false); }

    // The current frame's pixels, rows from the top.
    Image32 ReadPixels() const;
    // Writes the current frame as a PNG; false with the reason on failure.
    bool Screenshot(const std::string& path, std::string* error = nullptr) const;

    // Number of textures uploaded (window) or copied as applied (headless) and kept (for tests).
    size_t CachedTextureCount() const { return _cache.size(); }
    // Whether the still layers of the frame are drawn from one kept picture (for tests).
    bool KeepsBackdrop() const { return _backdrop != nullptr; }
    SDL_Renderer* Native() const { return _renderer; }

private:
    struct CacheEntry {
        SDL_Texture* texture = nullptr;    // window
        std::unique_ptr<Texture> applied;  // headless: the pixels as of the last Apply()
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        int width = 0, height = 0;  // as uploaded
    };

    Renderer() = default;
    SDL_Texture* Upload(const Texture& texture, CacheEntry** entry = nullptr);
    const Texture& Applied(const Texture& texture);
    // An opaque white texel that plain-colour triangles are drawn with on an accelerated renderer.
    const Texture& White();
    void DrawBatchSoftware(const DrawList& list, const DrawBatch& batch, const Texture* source, SDL_Texture* texture,
                           const CacheEntry* entry);
    void DropCache();
    // Draws the list's leading batches that the last drawn frame drew too from one kept picture,
    // made once they have stayed the same for a while; returns how many it covered.
    size_t DrawBackdrop(const DrawList& list);
    void ReleaseBackdrop();
    void ClearNow();
    static int OnSdlEvent(void* self, SDL_Event* event);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;  // headless target, owned
    SDL_Window* _window = nullptr;    // not owned
    bool _software = false;
    bool _sdlPending = false;    // SDL commands queued that direct pixel writes must wait for
    bool _pictureLost = false;   // the device dropped what it showed since the last TakePictureLost
    bool _clearPending = false;  // accelerated: Clear was asked, Draw or Present issues it
    // A window with nothing to show it on (SDL's offscreen driver) is never waited for: without
    // this wait after each present, a software GL piles frame after frame into its memory and
    // draws them only when that is full.
    void (*_finishFrame)() = nullptr;
    std::vector<SDL_Vertex> _vertices;  // the list converted for SDL, reused
    std::vector<uint8_t> _upload;       // rows of a texture turned top-down for SDL
    std::unordered_map<uint64_t, CacheEntry> _cache;
    TexturePtr _white;
    Color _clear;
    // Accelerated window only: the picture of the batches that stay the same (the full-screen
    // layers under a popup or a moving part), so each frame copies it once instead of blending
    // every layer again.
    DrawSnapshot _lastDrawn;
    SDL_Texture* _backdrop = nullptr;
    size_t _backdropBatches = 0;
    size_t _stableBatches = 0;  // leading batches the last drawn frames shared
    int _stableFrames = 0;      // drawn frames in a row that shared them
    uint64_t _frame = 0;
};

}  // namespace ZimbryCards::Platform
