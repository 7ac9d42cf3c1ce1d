#pragma once
// An immediate-mode GUI: the frame function runs once per event (a layout pass before each
// input event, then a layout and a repaint pass), declares its controls in order and gets back
// clicks and new values. Coordinates are GUI units, origin top-left, y down; the GUI matrix maps
// them to output pixels. Drawing goes into a DrawList, on repaint only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/draw_list.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/texture.h"
#include "platform/host/host_event.h"
#include "platform/imgui/gui_event.h"
#include "platform/imgui/gui_layout.h"
#include "platform/imgui/gui_style.h"

namespace ZimbryCards::Platform {

// Per-control layout options: a fixed width or height overrides the style's.
struct GuiSize {
    std::optional<float> width = std::nullopt;
    std::optional<float> height = std::nullopt;
};

class ImmediateGui {
public:
    using FrameFunction = std::function<void(ImmediateGui&)>;

    ImmediateGui();

    // Queues one pointer input for the next frame.
    void Queue(const GuiInput& input);
    // Queues a host pointer or wheel event (lower-left origin) for the next frame; a move while
    // the pointer is down becomes a drag.
    void QueueHostEvent(const HostEvent& event, int screenHeight);

    // Runs the frame function for every queued input and for the repaint, which draws into list.
    void Frame(int screenWidth, int screenHeight, DrawList& list, const FrameFunction& onGui);

    // ---- state read and set by the frame function ----
    GuiEventType EventType() const { return event_.type; }
    // The pointer in GUI space (through the inverse of the current matrix).
    Vec2 PointerPosition() const;
    // The drag movement in GUI space.
    Vec2 PointerDelta() const;
    // Marks the current event as consumed: later controls ignore it.
    void UseEvent() { event_.type = GuiEventType::Used; }
    // Frees the pressed control: its release will not count as a click.
    void ReleaseActiveControl() { hotControl_ = 0; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    Color color = Color::White();  // tints every texture and text drawn after it
    bool enabled = true;           // disabled controls are dimmed and take no input
    Affine matrix;                 // GUI units to output pixels

    const GuiSkin& Skin() const { return GuiSkin::Default(); }
    // A white texture for plain rectangles.
    static const TexturePtr& WhiteTexture();

    // ---- automatic layout ----
    void BeginArea(const Rect& rect);
    void EndArea();
    void BeginHorizontal(const GuiStyle* style = nullptr, GuiSize size = {});
    void EndHorizontal();
    void BeginVertical(const GuiStyle* style = nullptr, GuiSize size = {});
    void EndVertical();
    // Returns the scroll position after this event's scrolling.
    Vec2 BeginScrollView(Vec2 scroll);
    void EndScrollView();

    void Label(std::string_view text, const GuiStyle& style, GuiSize size = {});
    bool Button(std::string_view text, const GuiStyle& style, GuiSize size = {});
    // Returns the new value: flipped by a click.
    bool Toggle(bool value, std::string_view text, const GuiStyle& style, GuiSize size = {});
    void Space(float pixels);
    // Reserves a fixed-size rect in the flow and returns it.
    Rect LayoutRect(float width, float height);

    // ---- absolute placement ----
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    // With the empty style nothing is drawn: an invisible click target.
    bool Button(const Rect& rect, std::string_view text, const GuiStyle& style);
    void DrawTexture(const Rect& rect, const TexturePtr& texture);

    // The solved layout of the last layout pass (tests).
    const GuiLayout& Layout() const { return layout_; }
    // A text the last repaint drew, with the part of its rect that was visible, in output pixels
    // (origin top-left): clipped to its areas and scroll views.
    struct DrawnText {
        std::string text;
        Rect pixels;
    };
    // What the last repaint drew, in drawing order; texts wholly clipped away are left out.
    const std::vector<DrawnText>& Drawn() const { return drawn_; }
    // Where the last repaint drew a text: the first one equal to `text`, else the first whose
    // first line is; nothing when no such text was visible. Scripted runs and tests find
    // controls by it.
    std::optional<Rect> FindDrawn(std::string_view text) const;

private:
    struct ScrollState {
        bool pressed = false;
        bool dragging = false;
        Vec2 travelled;
    };

    void RunPass(GuiEventType type, const GuiInput* input, const FrameFunction& onGui);
    bool IsLayout() const { return pass_ == GuiEventType::Layout; }
    // The next recorded rect of the expected kind (layout passes record, others read back).
    Rect NextRect(GuiLayoutItem item);
    int NextId() { return ++nextId_; }
    bool HandleClick(int id, const Rect& rect);
    float PixelsPerUnit() const;
    void DrawRectFilled(const Rect& rect, Color c);
    void DrawFrame(const Rect& rect, Color c, float width);
    void DrawBackground(const Rect& rect, const GuiStyle& style, bool active, bool on);
    // Records the text where it is visible and draws it; buttons clip it to their rect.
    void DrawText(const Rect& rect, std::string_view text, const GuiStyle& style, bool clipToRect = false);
    void DrawGlyphs(const Rect& rect, std::string_view text, const GuiStyle& style);
    void QuadInPixels(const TexturePtr& texture, const Rect& rect, Color c);
    GuiLayoutItem ControlItem(std::string_view text, const GuiStyle& style, GuiSize size) const;
    Color Tint(Color c) const;

    std::vector<GuiInput> queue_;
    GuiInput event_;
    GuiEventType pass_ = GuiEventType::Layout;
    DrawList* list_ = nullptr;
    GuiLayout layout_;
    int cursor_ = 0;    // next layout item read back in a non-layout pass
    int nextId_ = 0;    // control ids, in call order within a pass
    int hotControl_ = 0;
    std::vector<Rect> clips_;  // open areas and scroll views, in output pixels
    std::vector<DrawnText> drawn_;  // by the last repaint, in drawing order
    std::vector<int> openScrollViews_;
    std::vector<ScrollState> scrollStates_;  // by scroll view order within the frame
    int scrollIndex_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool hostPointerDown_ = false;
    Vec2 lastHostPointer_;
};

}  // namespace ZimbryCards::Platform
