/*
 * Builds the shared skin on top of the style defaults and reduces a style to the settings that
 * text layout needs.
 */
#include "platform/imgui/gui_style.h"

namespace ZimbryCards::Platform {

TextSettings GuiStyle::Text() const {
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.style = fontStyle;
    s.alignment = alignment;
    s.wrap = wordWrap;
    return s;
}

const GuiSkin& GuiSkin::Default() {
    static const GuiSkin skin = [] {
        GuiSkin k;
        const FontPtr body = Fonts::Load("Polices/Texte");
        const GuiEdges margin{4, 4, 4, 4};

        k.none = GuiStyle{};
        k.none.font = body;
        // Styles stretch in width by default, so the empty style has to opt out.
        k.none.stretchWidth = false;

        k.label.font = body;
        k.label.padding = {2, 2, 1, 1};
        k.label.margin = margin;

        k.button.font = body;
        k.button.alignment = TextAnchor::MiddleCenter;
        k.button.padding = {6, 6, 3, 3};
        k.button.margin = margin;
        k.button.background = GuiBackground::Button;
        k.button.fill = {0.28f, 0.31f, 0.38f, 1};
        k.button.activeFill = {0.42f, 0.47f, 0.58f, 1};
        k.button.border = {0.1f, 0.11f, 0.14f, 1};
        k.button.borderWidth = 1;

        // Copied once the button is complete, so the toggle takes over its font, margin, colours
        // and border; a button change made below this line would not reach it.
        k.toggle = k.button;
        k.toggle.alignment = TextAnchor::MiddleLeft;
        // The left padding clears the check box, which starts 4 units in and is at most 14 wide: 4
        // + 14 = 18, leaving a gap of 4.
        k.toggle.padding = {22, 4, 2, 2};
        k.toggle.background = GuiBackground::Toggle;

        k.box.font = body;
        k.box.alignment = TextAnchor::UpperCenter;
        k.box.padding = {6, 6, 6, 6};
        k.box.margin = margin;
        k.box.background = GuiBackground::Box;
        k.box.fill = {0.05f, 0.06f, 0.08f, 0.75f};
        k.box.border = {0.35f, 0.38f, 0.45f, 1};
        k.box.borderWidth = 1;
        return k;
    }();
    return skin;
}

}  // namespace ZimbryCards::Platform
