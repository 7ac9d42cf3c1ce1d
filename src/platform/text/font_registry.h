#pragma once
// Process-wide font state shared by Fonts and FontFace (internal to the text module).

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/text/font.h"
#include "platform/text/font_face.h"

namespace ZimbryCards::Platform::Detail {

// One opened font per file and style, shared by its faces of every size: each face sets its size
// before using it, so the font's tables and shaping data are held once instead of once a size.
struct SharedTtf {
    FontPtr font;  // keeps the bytes the opened font reads
    _TTF_Font* ttf = nullptr;
    int pixelSize = 0;  // the size it is set to now

    SharedTtf() = default;
    SharedTtf(const SharedTtf&) = delete;
    SharedTtf& operator=(const SharedTtf&) = delete;
    ~SharedTtf();
};

struct FontRegistry {
    FontRegistry();
    ~FontRegistry();

    bool ttfReady = false;
    std::map<std::string, FontPtr> fonts;  // by resource path; null entries remember misses
    // Faces are destroyed before TTF_Quit runs in the destructor.
    std::map<std::tuple<const Font*, int, int>, std::unique_ptr<FontFace>> faces;
    std::map<std::pair<const Font*, int>, SharedTtf> ttfs;  // by font and style
    uint64_t useCounter = 0;
    // The atlas page every face packs its glyphs onto until it is full; a full page lives on in
    // the faces and layouts that use it. A screen's text shares a page or two.
    TexturePtr atlasPage;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;

    // Forgets the faces, their opened fonts and the open atlas page.
    void ClearFaces();

    static FontRegistry& Get();
};

}  // namespace ZimbryCards::Platform::Detail
