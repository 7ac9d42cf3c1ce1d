/*
 * Caches fonts by path in a process-wide registry, which also owns SDL_ttf's start and stop and
 * the open atlas page.
 */
#include "platform/text/font.h"

#include <SDL_ttf.h>

#include "platform/text/font_registry.h"

namespace ZimbryCards::Platform {

namespace Detail {

FontRegistry::FontRegistry() { ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0; }

FontRegistry::~FontRegistry() {
    // Members are destroyed after this body, too late for closing fonts before TTF_Quit.
    ClearFaces();
    if (ttfReady) TTF_Quit();
}

SharedTtf::~SharedTtf() {
    if (ttf) TTF_CloseFont(ttf);
}

void FontRegistry::ClearFaces() {
    // Faces point into ttfs, so they go first.
    faces.clear();
    ttfs.clear();
    atlasPage.reset();
    shelfX = shelfY = shelfHeight = 0;
}

FontRegistry& FontRegistry::Get() {
    static FontRegistry registry;
    return registry;
}

}  // namespace Detail

FontPtr Fonts::Load(const std::string& path) {
    auto& reg = Detail::FontRegistry::Get();
    if (auto it = reg.fonts.find(path); it != reg.fonts.end()) return it->second;
    FontPtr font;
    if (auto bytes = ResourceBytes::Open(path + ".ttf")) font = std::make_shared<Font>(path, std::move(bytes));
    // A miss is stored as null, so the file is not looked for again until Reset.
    reg.fonts[path] = font;
    return font;
}

FontPtr Fonts::BuiltIn() { return Load("Polices/Defaut"); }

void Fonts::Reset() {
    auto& reg = Detail::FontRegistry::Get();
    reg.ClearFaces();
    reg.fonts.clear();
}

}  // namespace ZimbryCards::Platform
