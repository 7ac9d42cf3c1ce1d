#include "platform/text/font.h"

#include <SDL_ttf.h>

#include "platform/storage/resources.h"
#include "platform/text/font_registry.h"

namespace ZimbryCards::Platform {

namespace Detail {

FontRegistry::FontRegistry() { ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0; }

FontRegistry::~FontRegistry() {
    faces.clear();
    if (ttfReady) TTF_Quit();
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
    if (auto bytes = Resources::ReadBytes(path + ".ttf"); bytes && !bytes->empty()) {
        font = std::make_shared<Font>(path, std::vector<uint8_t>(bytes->begin(), bytes->end()));
    }
    reg.fonts[path] = font;
    return font;
}

FontPtr Fonts::BuiltIn() { return Load("Polices/Defaut"); }

void Fonts::Reset() {
    auto& reg = Detail::FontRegistry::Get();
    reg.faces.clear();
    reg.fonts.clear();
}

}  // namespace ZimbryCards::Platform
