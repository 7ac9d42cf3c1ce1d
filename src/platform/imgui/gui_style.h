#pragma once
// Styles of the immediate-mode GUI. Plain values: copy a skin style and change what differs.
#include <optional>

#include "platform/gfx/color.h"
#include "platform/text/font.h"
#include "platform/text/font_face.h"
#include "platform/text/text_layout.h"

namespace ZimbryCards::Platform {

struct GuiEdges {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// How a style's background is drawn.
enum class GuiBackground { None, Box, Button, Toggle };

struct GuiStyle {
    FontPtr font;  // null: the built-in font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    bool wordWrap = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor{0.9f, 0.9f, 0.9f, 1};
    GuiEdges padding;  // between the rect and its text
    GuiEdges margin;   // between the rect and its neighbours in a group
    GuiBackground background = GuiBackground::None;
    Color fill{0, 0, 0, 0};        // background colour
    Color activeFill{0, 0, 0, 0};  // while pressed, and for a toggle that is on
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    std::optional<float> fixedWidth, fixedHeight;
    bool stretchWidth = true;
    bool stretchHeight = false;

    // The text settings for laying out this style's text in a rect.
    TextSettings Text() const;
};

// The built-in styles. Default() is built once; take copies to change them.
struct GuiSkin {
    GuiStyle label, button, toggle, box, none;
    static const GuiSkin& Default();
};

}  // namespace ZimbryCards::Platform
