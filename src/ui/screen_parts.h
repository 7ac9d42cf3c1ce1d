#pragma once
// Composite blocks built from the toolkit: palette previews, dialog panels, top bars, scroll lists,
// horizontal strips and list lines.
#include <functional>
#include <string>

#include "ui/ui.h"

namespace ZimbryCards::App {

class Palette;

class ScreenParts {
public:
    using Color = Platform::Color;

    // Anchors (minX, minY) to (maxX, maxY), pivot centred, no offsets: a fractional rect of the parent.
    static Platform::Node& Anchored(Platform::Node& node, float minX, float minY, float maxX, float maxY);
    // One clickable preview per palette, side by side, each drawn in its own colours.
    static void PaletteRow(Platform::Node& row, std::function<void(const Palette&)> picked);
    // Box "Panneau" inset from the overlay's edges.
    static Platform::Node& DialogPanel(Platform::Node& overlay, float side = 32, float vertical = 80);
    // "< Retour" in the top-left corner and the title centred along the top; returns the title.
    static Platform::Text& TopBar(Platform::Node& parent, const std::string& title, Ui::Action onBack);
    // A vertical scroll list between top and bottom insets; returns its content node, which stacks lines.
    static Platform::Node& ScrollList(Platform::Node& parent, float top, float bottom);
    // A horizontal scroll strip "Apparences" along the bottom; returns its content node.
    static Platform::Node& HorizontalStrip(Platform::Node& parent, float bottom, float height);
    // A line of a list: a label at least size + 24 units high.
    static Platform::Text& Line(Platform::Node& list, std::string text, int size, Color colour,
                                Platform::FontStyle style = Platform::FontStyle::Normal);
    // A section title of a list.
    static Platform::Text& Section(Platform::Node& list, std::string title);
    // A dim explanatory line of a list.
    static Platform::Text& Hint(Platform::Node& list, std::string text);
};

}  // namespace ZimbryCards::App
