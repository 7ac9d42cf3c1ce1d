#pragma once
// The static toolkit every screen is built with: layout builders, images, outlined boxes, labels,
// buttons with tap cooldown and press feedback, the generated sprites, the two fonts, the colour
// roles of the current palette and the French names of the game's vocabulary.
//
// Sizes are units of the 1080 x 1920 reference canvas. Builders take their parent node and return
// the node they made (or the component the caller needs).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/variant.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/sprite.h"
#include "platform/text/font.h"
#include "platform/text/text_layout.h"

namespace ZimbryCards::Platform {
class Button;
class Image;
class Node;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class Ui {
public:
    using Color = Platform::Color;
    using Vec2 = Platform::Vec2;
    using Action = std::function<void()>;

    static constexpr Color Danger{0xE0 / 255.0f, 0x53 / 255.0f, 0x3D / 255.0f, 1};
    static constexpr Color Gold{0xFF / 255.0f, 0xD5 / 255.0f, 0x4A / 255.0f, 1};
    // Reference units per art pixel of the box sprite.
    static constexpr float PixelSize = 8;
    // Seconds of unscaled time between two accepted taps on one control.
    static constexpr double TapCooldown = 0.35;

    // Layout builders.
    // A new node with a layout rectangle, last child of parent.
    static Platform::Node& Node(std::string name, Platform::Node& parent);
    // Fills the parent with those insets.
    static Platform::Node& Stretch(Platform::Node& node, float left = 0, float bottom = 0, float right = 0,
                                   float top = 0);
    // Both anchors at anchor, pivot centred, at position with size.
    static Platform::Node& At(Platform::Node& node, Vec2 anchor, Vec2 position, Vec2 size);
    // A full-width band glued to the parent's top or bottom edge.
    static Platform::Node& Band(Platform::Node& node, bool top, float offset, float height, float sideMargin = 0);

    // Drawing.
    // An image on the node (sliced when the sprite has a border; a plain rectangle without sprite).
    static Platform::Image& Img(Platform::Node& node, Platform::SpritePtr sprite, Color color, bool raycast = false);
    // The outlined box: outline sprite, shadow, inset fill "Remplissage" and two bevel bands.
    static Platform::Node& Box(Platform::Node& parent, std::string name, Color fill,
                               std::optional<Color> outline = std::nullopt, bool raycast = false);
    // The same, handing back the fill's image.
    static Platform::Node& Box(Platform::Node& parent, std::string name, Color fill, Platform::Image*& fillImage,
                               std::optional<Color> outline = std::nullopt, bool raycast = false);
    // An 8-unit strip inside the top or bottom edge of a box's fill.
    static Platform::Node& BevelBand(Platform::Node& inner, bool top, Color colour);
    // Child "Texte" stretched over parent with a wrapped, non-hit text label.
    static Platform::Text& Label(Platform::Node& parent, std::string text, int size, Color colour,
                                 Platform::TextAnchor align = Platform::TextAnchor::MiddleCenter,
                                 Platform::FontStyle style = Platform::FontStyle::Normal);

    // Controls.
    // Makes the node a button with the tap cooldown, ButtonTapped and press feedback.
    static Platform::Button& Clickable(Platform::Node& node, Action onClick);
    static Platform::Button& TextButton(Platform::Node& parent, const std::string& label, Color fill, Action onClick,
                                        int fontSize = 44, std::optional<Color> ink = std::nullopt);
    static Platform::Button& IconButton(Platform::Node& parent, std::string_view icon, const std::string& label,
                                        Color fill, Color ink, Action onClick, int fontSize = 34,
                                        bool vertical = false, float iconSize = 52);
    // The round close cross "Fermer" in the parent's top-right corner.
    static Platform::Button& CloseCross(Platform::Node& parent, Action onClose, float size = 84, float margin = 24);
    // Node "Rangée": a centred horizontal row sizing its children.
    static Platform::Node& Row(Platform::Node& parent, float spacing);
    static Platform::Image& RowIcon(Platform::Node& row, std::string_view icon, float size);
    static Platform::Text& RowText(Platform::Node& row, std::string text, int size, Color colour);

    // Colour roles of the current palette, read at each call.
    static Color Background();
    static Color Panel();
    static Color PanelLight();
    static Color Outline();
    static Color Accent();
    static Color AccentDark();
    static Color Ink();
    static Color InkDim();
    // An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(int rgb) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
    }

    // "Polices/Texte", else the built-in font; cached.
    static Platform::FontPtr Font();
    // "Polices/Titre", else Font(); cached.
    static Platform::FontPtr TitleFont();

    // Generated white sprites, made on first use and cached.
    static Platform::SpritePtr BoxSprite();
    static Platform::SpritePtr CircleSprite();
    static Platform::SpritePtr RingSprite();
    // The current palette's background pattern.
    static Platform::SpritePtr PatternSprite();
    // Forgets the pattern and the icons; run on every palette switch.
    static void ClearThemedSprites();
    // Forgets every cached font and sprite (tests, font folder changes).
    static void ResetStatics();

    // The game's vocabulary in French.
    static std::string RarityName(Core::Rarity rarity);
    static Color RarityColor(Core::Rarity rarity);
    // One flag; combinations and unknown values read "Normale".
    static std::string VariantName(Core::Variant variant);
    static std::string VariantPlural(Core::Variant variant);
    static Color VariantColor(Core::Variant variant);
    static bool IsGolden(Core::Variant variant);
    // The finishes of a set, Shiny last ("Holo shiny"), "Normale" for none.
    static std::string Describe(Core::Variant variant);
    static std::string MiniGameName(Core::MiniGame game);
};

}  // namespace ZimbryCards::App
