#pragma once
// One colour theme of the interface: names and the role colours every node reads when built.
#include <string>

#include "platform/gfx/color.h"

namespace ZimbryCards::App {

class Palette {
public:
    using Color = Platform::Color;

    std::string Id;
    std::string Name;
    std::string Pitch;  // one-line description shown with the preview
    Color Background{0, 0, 0, 0};
    Color Pattern{0, 0, 0, 0};  // tint of the tiled background pattern, with its own alpha
    Color Panel{0, 0, 0, 0};
    Color PanelLight{0, 0, 0, 0};
    Color Outline{0, 0, 0, 0};  // box outlines, drop shadows, icon outlines
    Color Accent{0, 0, 0, 0};
    Color AccentDark{0, 0, 0, 0};
    Color AccentInk{0, 0, 0, 0};  // text on accent-filled controls
    Color Ink{0, 0, 0, 0};
    Color InkDim{0, 0, 0, 0};
    Color CardArt{0, 0, 0, 0};
    Color Slot{0, 0, 0, 0};  // locked card faces and badge tiles
    Color Pack{0, 0, 0, 0};
    Color PackLight{0, 0, 0, 0};
    Color PackBand{0, 0, 0, 0};
    Color PackInk{0, 0, 0, 0};
    Color Wall{0, 0, 0, 0};
    Color Shelf{0, 0, 0, 0};
    int PatternKind = 0;
};

// An opaque colour from 0xRRGGBB.
constexpr Platform::Color HexColor(uint32_t rgb) {
    return Platform::Color::FromBytes(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                      static_cast<uint8_t>(rgb));
}

}  // namespace ZimbryCards::App
