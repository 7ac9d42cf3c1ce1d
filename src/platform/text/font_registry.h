#pragma once
// Process-wide font state shared by Fonts and FontFace (internal to the text module).

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/text/font.h"
#include "platform/text/font_face.h"

namespace ZimbryCards::Platform::Detail {

struct FontRegistry {
    FontRegistry();
    ~FontRegistry();

    bool ttfReady = false;
    std::map<std::string, FontPtr> fonts;  // by resource path; null entries remember misses
    // Faces are destroyed before TTF_Quit runs in the destructor.
    std::map<std::tuple<const Font*, int, int>, std::unique_ptr<FontFace>> faces;
    uint64_t useCounter = 0;

    static FontRegistry& Get();
};

}  // namespace ZimbryCards::Platform::Detail
