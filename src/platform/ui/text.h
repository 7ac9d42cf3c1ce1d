#pragma once
// A text label: UTF-8 text laid out in the node's rect with our text layout. Lines are laid out
// at the canvas scale, so a node's own scale (a press, a pop-in) never moves them; the glyphs are
// rasterised near the on-screen pixel size, in quarter-octave steps, so an animated scale uses one
// or two face sizes rather than one a frame. Reports its preferred width (longest line, unwrapped)
// and height (wrapped at the current width) to layout.

#include <string>
#include <utility>

#include "platform/text/text_layout.h"
#include "platform/ui/graphic.h"

namespace ZimbryCards::Platform {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Set(_text, std::move(text)); }
    // Null: the built-in font.
    const FontPtr& GetFont() const { return _settings.font; }
    void SetFont(FontPtr font) { Set(_settings.font, std::move(font)); }
    int FontSize() const { return _settings.fontSize; }
    void SetFontSize(int size) { Set(_settings.fontSize, size); }
    FontStyle GetFontStyle() const { return _settings.style; }
    void SetFontStyle(FontStyle style) { Set(_settings.style, style); }
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor a) { Set(_settings.alignment, a); }
    // Horizontal: wrap at the rect width (default) or overflow.
    bool Wrap() const { return _settings.wrap; }
    void SetWrap(bool on) { Set(_settings.wrap, on); }
    // Vertical: overflow (default) or truncate the lines that do not fit.
    bool Truncate() const { return _settings.truncate; }
    void SetTruncate(bool on) { Set(_settings.truncate, on); }
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float s) { Set(_settings.lineSpacing, s); }
    // Off by default: "<" is then an ordinary character.
    bool RichText() const { return _settings.richText; }
    void SetRichText(bool on) { Set(_settings.richText, on); }
    bool BestFit() const { return _settings.bestFit; }
    void SetBestFit(bool on) { Set(_settings.bestFit, on); }
    int MinSize() const { return _settings.minSize; }
    int MaxSize() const { return _settings.maxSize; }
    void SetBestFitRange(int minSize, int maxSize) {
        Set(_settings.minSize, minSize);
        Set(_settings.maxSize, maxSize);
    }
    const TextSettings& Settings() const { return _settings; }

    // The layout at the canvas scale, with the pictures of the last draw: size used, lines, extent.
    const TextLayout& CurrentLayout();
    // The scale glyphs are rasterised at for a text laid out at layoutScale and drawn at drawnScale:
    // layoutScale itself within an eighth of an octave, else the nearest quarter-octave step.
    static float RasterScale(float layoutScale, float drawnScale);

    void PopulateMesh(Mesh& mesh, const Rect& rect, float pixelsPerUnit) override;
    // Glyphs may run past the rect (overflow, no wrap).
    Rect DrawBounds(const Rect& rect) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    const TextLayout& LayoutFor(Vec2 size, float layoutScale, float rasterScale);
    // What the text shows changed: its sizes for layout and the area it covers.
    void Changed();
    template <class T> void Set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Changed();
    }

    std::string _text;
    TextSettings _settings;
    // Cache of the last layout and its inputs.
    std::string _laidText;
    TextSettings _laidSettings;
    Vec2 _laidSize{-1, -1};
    float _laidScale = -1;
    float _laidRaster = -1;
    TextLayout _layout;
    mutable std::string _prefText;
    mutable TextSettings _prefSettings;
    mutable float _prefScale = -1, _prefWidth = 0, _prefHeightFor = -1, _prefHeight = 0;
};

}  // namespace ZimbryCards::Platform
