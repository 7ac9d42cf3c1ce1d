#include "platform/text/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/text/font_registry.h"

namespace ZimbryCards::Platform {

namespace Detail {

FontRegistry::FontRegistry() {
#ifdef ZC_RESOURCE_DIR
    resourceDir = ZC_RESOURCE_DIR;
#endif
    if (const char* env = SDL_getenv("ZC_RESOURCE_DIR"); env && *env) resourceDir = env;
    ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
}

FontRegistry::~FontRegistry() {
    faces.clear();
    if (ttfReady) TTF_Quit();
}

FontRegistry& FontRegistry::Get() {
    static FontRegistry registry;
    return registry;
}

}  // namespace Detail

namespace {

// Whole-file read through SDL's RWops, which also reaches packaged resources on phones.
bool ReadAll(const std::string& file, std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    bool ok = size > 0;
    if (ok) {
        out.resize(static_cast<size_t>(size));
        ok = SDL_RWread(rw, out.data(), 1, out.size()) == out.size();
    }
    SDL_RWclose(rw);
    return ok;
}

}  // namespace

FontPtr Fonts::Load(const std::string& path) {
    auto& reg = Detail::FontRegistry::Get();
    if (auto it = reg.fonts.find(path); it != reg.fonts.end()) return it->second;
    std::vector<uint8_t> bytes;
    FontPtr font;
    if (ReadAll(reg.resourceDir + "/" + path + ".ttf", bytes)) font = std::make_shared<Font>(path, std::move(bytes));
    reg.fonts[path] = font;
    return font;
}

FontPtr Fonts::BuiltIn() { return Load("Polices/Defaut"); }

std::string Fonts::ResourceDir() { return Detail::FontRegistry::Get().resourceDir; }

void Fonts::SetResourceDir(std::string dir) {
    auto& reg = Detail::FontRegistry::Get();
    reg.resourceDir = std::move(dir);
    reg.fonts.clear();
}

void Fonts::Reset() {
    auto& reg = Detail::FontRegistry::Get();
    reg.faces.clear();
    reg.fonts.clear();
}

}  // namespace ZimbryCards::Platform
