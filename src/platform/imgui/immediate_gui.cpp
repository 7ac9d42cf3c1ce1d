/*
 * Turns each queued input into two runs of the same frame function: a layout run that records
 * items and solves their rects, then an event run that reads the rects back in call order. A frame
 * ends with one more layout run and a repaint run, the one run that has a draw list. Controls are
 * matched between runs by position alone, through a layout cursor, an id counter and a scroll view
 * index. The pressed control's id and the scroll states outlive a run, so the frame function has
 * to declare its controls in a stable order.
 */
#include "platform/imgui/immediate_gui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/text/text_layout.h"

namespace ZimbryCards::Platform {
namespace {

constexpr float DragThreshold = 6;    // GUI units a scroll view drag must travel before it scrolls
constexpr float WheelStep = 20;       // GUI units per wheel notch
constexpr float DisabledAlpha = 0.5f;

// Takes the extremes of all four mapped corners, so a rotated or mirrored rect still gives an
// upright box. Under rotation that box is larger than the shape itself, and hit tests and clips
// use the box.
Rect BoundsInPixels(const Affine& m, const Rect& r) {
    const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x + r.width, r.y + r.height}),
                       m.Apply({r.x, r.y + r.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Half-open on the right and bottom, so neighbouring rects never both take a press.
bool Inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height; }

// Padding larger than the rect gives a negative size, which the glyph code checks for before
// laying out text.
Rect Inset(const Rect& r, const GuiEdges& e) {
    return {r.x + e.left, r.y + e.top, r.width - e.left - e.right, r.height - e.top - e.bottom};
}

}  // namespace

ImmediateGui::ImmediateGui() = default;

const TexturePtr& ImmediateGui::WhiteTexture() {
    static const TexturePtr white = [] {
        TexturePtr t = Texture::Create(4, 4);
        t->Fill(Color::White());
        t->Apply();
        return t;
    }();
    return white;
}

void ImmediateGui::Queue(const GuiInput& input) { queue_.push_back(input); }

void ImmediateGui::QueueHostEvent(const HostEvent& event, int screenHeight) {
    // Host positions have y up and GUI positions have y down: on a screen 600 high, a host y of
    // 450 becomes 150.
    const Vec2 p{event.pointer.position.x, static_cast<float>(screenHeight) - event.pointer.position.y};
    if (event.kind == HostEvent::Kind::Wheel) {
        // The sign is flipped so that a positive host wheel value lowers the scroll offset and
        // reveals earlier content.
        Queue({GuiEventType::Scroll, p, {0, -event.wheel.y}});
        return;
    }
    if (event.kind != HostEvent::Kind::Pointer) return;
    switch (event.pointer.phase) {
        case PointerPhase::Down:
            hostPointerDown_ = true;
            Queue({GuiEventType::PointerDown, p, {}});
            break;
        case PointerPhase::Move:
            // A move without a press, or one that stays in place, queues nothing. The delta runs
            // from the previous pointer event, which is why the position is stored after the
            // switch for every phase.
            if (hostPointerDown_ && !(p == lastHostPointer_)) Queue({GuiEventType::PointerDrag, p, p - lastHostPointer_});
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // A release is passed on only if its press was seen here; a cancel takes the same path
            // as an up.
            if (hostPointerDown_) Queue({GuiEventType::PointerUp, p, {}});
            hostPointerDown_ = false;
            break;
    }
    lastHostPointer_ = p;
}

void ImmediateGui::Frame(int screenWidth, int screenHeight, DrawList& list, const FrameFunction& onGui) {
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // The queue is emptied before the runs start, so input queued by the frame function itself
    // waits for the next frame.
    const std::vector<GuiInput> inputs = std::move(queue_);
    queue_.clear();
    for (const GuiInput& input : inputs) {
        // Each input gets a fresh layout, since handling the one before may have changed what the
        // frame function declares. Two queued inputs make six runs: two for each, then the final
        // layout and repaint.
        RunPass(GuiEventType::Layout, nullptr, onGui);
        RunPass(input.type, &input, onGui);
    }
    RunPass(GuiEventType::Layout, nullptr, onGui);
    // Set for the repaint run alone. Drawing code tests this pointer, so the other runs produce no
    // output.
    list_ = &list;
    drawn_.clear();
    RunPass(GuiEventType::Repaint, nullptr, onGui);
    list_ = nullptr;
}

void ImmediateGui::RunPass(GuiEventType type, const GuiInput* input, const FrameFunction& onGui) {
    event_ = input ? *input : GuiInput{type, {}, {}};
    pass_ = type;
    // Every run starts from the same state, so a matrix, tint or disabled flag left by one run
    // cannot leak into the next. The pressed control and the scroll states are not reset, because
    // a press spans several runs.
    cursor_ = 0;
    nextId_ = 0;
    scrollIndex_ = 0;
    color = Color::White();
    enabled = true;
    matrix = Affine{};
    clips_.clear();
    openScrollViews_.clear();
    if (IsLayout()) layout_.Clear();
    onGui(*this);
    if (IsLayout()) layout_.Solve();
    // A release nobody claimed still ends the press.
    if (type == GuiEventType::PointerUp) hotControl_ = 0;
    // Closes clips that the frame function left open, so pushes and pops on the draw list stay
    // balanced.
    if (list_)
        for (size_t i = 0; i < clips_.size(); ++i) list_->PopClip();
    clips_.clear();
}

Vec2 ImmediateGui::PointerPosition() const {
    // A matrix without an inverse, such as a zero scale, leaves the position in output pixels.
    return matrix.Invertible() ? matrix.Inverse().Apply(event_.position) : event_.position;
}

Vec2 ImmediateGui::PointerDelta() const {
    return matrix.Invertible() ? matrix.Inverse().ApplyVector(event_.delta) : event_.delta;
}

float ImmediateGui::PixelsPerUnit() const {
    // The determinant is the area scale, so its root is a mean length scale: scaling by 2 across
    // and 8 down gives a determinant of 16 and a result of 4. A zero determinant falls back to 1.
    const float s = std::sqrt(std::fabs(matrix.Determinant()));
    return s > 0 ? s : 1.0f;
}

Color ImmediateGui::Tint(Color c) const {
    Color t = c * color;
    if (!enabled) t.a *= DisabledAlpha;
    return t;
}

Rect ImmediateGui::NextRect(GuiLayoutItem item) {
    if (IsLayout()) {
        // Rects are not known until the whole run has been recorded, so callers get an empty one
        // here.
        layout_.Add(std::move(item));
        return {};
    }
    // Read back in call order; a frame function that declared other controls in the layout
    // pass gets empty rects rather than someone else's.
    if (cursor_ >= layout_.Count() || layout_.Item(cursor_).kind != item.kind) return {};
    // The cursor moves only on a match; after a mismatch the same item is offered to the next
    // call.
    return layout_.Item(cursor_++).rect;
}

GuiLayoutItem ImmediateGui::ControlItem(std::string_view text, const GuiStyle& style, GuiSize size) const {
    GuiLayoutItem item;
    item.margin = style.margin;
    item.padding = style.padding;
    item.stretchWidth = style.stretchWidth;
    item.stretchHeight = style.stretchHeight;
    item.fixedWidth = size.width ? size.width : style.fixedWidth;
    item.fixedHeight = size.height ? size.height : style.fixedHeight;
    if (!IsLayout()) return item;  // sizes are only measured when recording

    const TextSettings settings = style.Text();
    const float ppu = PixelsPerUnit();
    const float padX = style.padding.left + style.padding.right;
    const float padY = style.padding.top + style.padding.bottom;
    // Empty text is measured as a space, so it still takes up a line's height. When it does not
    // wrap, its width is set to 0 below.
    const std::string measured = text.empty() ? std::string(" ") : std::string(text);
    if (style.wordWrap) {
        item.minSize = {padX, 0};
        // The height of wrapped text depends on the width it is given, so it is left to a
        // callback. The callback owns a copy of the text because solving happens after the frame
        // function has returned, when the caller's string may be gone. With 2 + 2 padding, a width
        // of 100 wraps the text at 96.
        item.heightForWidth = [measured, settings, ppu, padX, padY](float width) {
            return PreferredTextHeight(measured, settings, std::max(1.0f, width - padX), ppu) + padY;
        };
    } else {
        const float w = text.empty() ? 0 : PreferredTextWidth(measured, settings, ppu);
        TextSettings oneLine = settings;
        oneLine.wrap = false;
        item.minSize = {w + padX, PreferredTextHeight(measured, oneLine, 1e6f, ppu) + padY};
    }
    return item;
}

// ---- groups ----

void ImmediateGui::BeginArea(const Rect& rect) {
    if (IsLayout()) {
        layout_.BeginArea(rect);
    } else if (cursor_ < layout_.Count()) {
        // The rect comes from the caller, so the area's own item is stepped over without being
        // read.
        ++cursor_;
    }
    // The clip is recorded in every run, not just on repaint, because hit tests consult it as
    // well.
    const Rect px = BoundsInPixels(matrix, rect);
    if (list_) list_->PushClipRect(px);
    clips_.push_back(px);
}

void ImmediateGui::EndArea() {
    if (IsLayout()) layout_.End();
    if (clips_.empty()) return;
    clips_.pop_back();
    if (list_) list_->PopClip();
}

void ImmediateGui::BeginHorizontal(const GuiStyle* style, GuiSize size) {
    const GuiEdges padding = style ? style->padding : GuiEdges{};
    const GuiEdges margin = style ? style->margin : GuiEdges{};
    if (IsLayout()) {
        layout_.BeginGroup(true, padding, margin, size.width, size.height, style == nullptr);
        return;
    }
    // The read-back compares nothing but the kind, so a bare probe is enough. The group's item
    // must be consumed even when nothing is drawn, or the controls after it would fall out of
    // step.
    GuiLayoutItem probe;
    probe.kind = GuiLayoutItem::Kind::Group;
    const Rect r = NextRect(probe);
    if (list_ && style) DrawBackground(r, *style, false, false);
}

void ImmediateGui::EndHorizontal() {
    if (IsLayout()) layout_.End();
}

void ImmediateGui::BeginVertical(const GuiStyle* style, GuiSize size) {
    const GuiEdges padding = style ? style->padding : GuiEdges{};
    const GuiEdges margin = style ? style->margin : GuiEdges{};
    if (IsLayout()) {
        layout_.BeginGroup(false, padding, margin, size.width, size.height, style == nullptr);
        return;
    }
    GuiLayoutItem probe;
    probe.kind = GuiLayoutItem::Kind::Group;
    const Rect r = NextRect(probe);
    if (list_ && style) DrawBackground(r, *style, false, false);
}

void ImmediateGui::EndVertical() {
    if (IsLayout()) layout_.End();
}

Vec2 ImmediateGui::BeginScrollView(Vec2 scroll) {
    // The index advances in layout runs too, so the same position in the call order finds the same
    // state in every run.
    const int stateIndex = scrollIndex_++;
    if (static_cast<int>(scrollStates_.size()) <= stateIndex) scrollStates_.resize(static_cast<size_t>(stateIndex) + 1);
    ScrollState& state = scrollStates_[static_cast<size_t>(stateIndex)];

    if (IsLayout()) {
        openScrollViews_.push_back(layout_.BeginScrollView(scroll));
        return scroll;
    }
    // A view needs two items, itself and its content group. On a mismatch, -1 tells the matching
    // end call that no clip was opened.
    if (cursor_ + 1 >= layout_.Count() || layout_.Item(cursor_).kind != GuiLayoutItem::Kind::ScrollView) {
        openScrollViews_.push_back(-1);
        return scroll;
    }
    const int view = cursor_;
    cursor_ += 2;  // the view and its content group
    openScrollViews_.push_back(view);
    const Rect viewRect = layout_.Item(view).rect;
    // Content 500 high in a view of 200 can scroll by 300; content that fits gives 0, which pins
    // the view to its top.
    const float maxScroll = std::max(0.0f, layout_.ContentHeight(view) - viewRect.height);
    const Rect px = BoundsInPixels(matrix, viewRect);

    switch (event_.type) {
        case GuiEventType::PointerDown:
            // The press is noted but not consumed, so a button inside the view can still take it.
            // Later movement decides between a click and a drag.
            if (enabled && Inside(px, event_.position)) state = ScrollState{true, false, {}};
            break;
        case GuiEventType::PointerDrag:
            if (!state.pressed) break;
            // Travel is signed and adds up over events. With moves of 4 and then 3, the first is
            // left to the controls; the second brings the total to 7, passes the threshold and
            // scrolls by its own 3. Once dragging has begun, the threshold no longer applies.
            state.travelled += PointerDelta();
            if (!state.dragging && std::fabs(state.travelled.y) < DragThreshold) break;
            // Past the threshold the drag belongs to the view: the pressed control will not click.
            state.dragging = true;
            scroll.y -= PointerDelta().y;
            ReleaseActiveControl();
            UseEvent();
            break;
        case GuiEventType::PointerUp:
            // The release is not consumed, so a control inside can still click unless a drag has
            // freed it.
            state = ScrollState{};
            break;
        case GuiEventType::Scroll:
            if (enabled && Inside(px, event_.position)) {
                // Wheel deltas count notches, so they bypass the matrix: a delta of 2 scrolls 40
                // units. An outer view begins before a nested one and therefore takes the wheel
                // first.
                scroll.y += event_.delta.y * WheelStep;
                UseEvent();
            }
            break;
        default: break;
    }
    // Clamping happens whatever the event, so an offset left too large by shrinking content is
    // pulled back. Scrolling is vertical only.
    scroll.y = std::clamp(scroll.y, 0.0f, maxScroll);
    scroll.x = 0;
    if (list_) list_->PushClipRect(px);
    clips_.push_back(px);
    return scroll;
}

void ImmediateGui::EndScrollView() {
    if (IsLayout()) layout_.End();
    if (openScrollViews_.empty()) return;
    const int view = openScrollViews_.back();
    openScrollViews_.pop_back();
    // No clip was pushed in a layout run or for a view marked -1, so there is none to pop.
    if (IsLayout() || view < 0 || clips_.empty()) return;
    clips_.pop_back();
    if (!list_) return;
    list_->PopClip();
    // A thin thumb on the right edge shows where the view is when the content is taller.
    const Rect v = layout_.Item(view).rect;
    const float content = layout_.ContentHeight(view);
    if (content > v.height && v.height > 0) {
        // The thumb takes the same share of the view as the view takes of the content: 200 * 200 /
        // 500 = 80. At offset 150 of 300, t is 0.5 and the thumb starts 0.5 * (200 - 80) = 60
        // down.
        const float thumb = std::max(12.0f, v.height * v.height / content);
        // The offset is read from the solved position of the content group, the item right after
        // the view.
        const float offset = -(layout_.Item(view + 1).rect.y - v.y);
        const float t = std::clamp(offset / (content - v.height), 0.0f, 1.0f);
        DrawRectFilled({v.x + v.width - 5, v.y + t * (v.height - thumb), 4, thumb}, Tint({1, 1, 1, 0.35f}));
    }
}

// ---- controls ----

void ImmediateGui::Label(std::string_view text, const GuiStyle& style, GuiSize size) {
    const Rect r = NextRect(ControlItem(text, style, size));
    if (list_) Label(r, text, style);
}

bool ImmediateGui::Button(std::string_view text, const GuiStyle& style, GuiSize size) {
    const Rect r = NextRect(ControlItem(text, style, size));
    if (IsLayout()) {
        // Takes the id that the absolute overload takes in the other runs, so numbering is the
        // same in all of them.
        NextId();
        return false;
    }
    return Button(r, text, style);
}

bool ImmediateGui::Toggle(bool value, std::string_view text, const GuiStyle& style, GuiSize size) {
    const Rect r = NextRect(ControlItem(text, style, size));
    const int id = NextId();
    if (IsLayout()) return value;
    const bool clicked = HandleClick(id, r);
    if (list_) {
        DrawBackground(r, style, hotControl_ == id, value);
        DrawText(r, text, style, true);
    }
    // No value is kept here. The caller has to store the result for the repaint at the end of the
    // frame to show the flip.
    return clicked ? !value : value;
}

void ImmediateGui::Space(float pixels) {
    if (IsLayout()) {
        layout_.AddSpace(pixels);
        return;
    }
    // The gap's item is consumed as well, to keep the items after it in step.
    GuiLayoutItem probe;
    probe.kind = GuiLayoutItem::Kind::Space;
    NextRect(probe);
}

Rect ImmediateGui::LayoutRect(float width, float height) {
    GuiLayoutItem item;
    item.fixedWidth = width;
    item.fixedHeight = height;
    item.stretchWidth = false;
    return NextRect(item);
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!list_) return;
    DrawBackground(rect, style, false, false);
    DrawText(rect, text, style);
}

bool ImmediateGui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const int id = NextId();
    const bool clicked = HandleClick(id, rect);
    if (list_) {
        DrawBackground(rect, style, hotControl_ == id, false);
        DrawText(rect, text, style, true);
    }
    return clicked;
}

void ImmediateGui::DrawTexture(const Rect& rect, const TexturePtr& texture) {
    if (list_) QuadInPixels(texture, rect, Tint(Color::White()));
}

// A click needs a press and a release on the same control: the press stores the id, and the
// release counts only if the pointer is still inside. A release elsewhere frees the control
// without a click. Ids start at 1, so a stored 0 means that nothing is pressed.
bool ImmediateGui::HandleClick(int id, const Rect& rect) {
    if (!enabled || IsLayout()) return false;
    const Rect px = BoundsInPixels(matrix, rect);
    // Areas and scroll views clip hits as they clip drawing.
    const bool hit = Inside(px, event_.position) &&
                     std::all_of(clips_.begin(), clips_.end(), [&](const Rect& c) { return Inside(c, event_.position); });
    switch (event_.type) {
        case GuiEventType::PointerDown:
            if (hit) {
                hotControl_ = id;
                // Consuming the press hides it from later controls, so where controls overlap, the
                // one declared first wins.
                UseEvent();
            }
            return false;
        case GuiEventType::PointerDrag:
            if (hotControl_ == id) UseEvent();
            return false;
        case GuiEventType::PointerUp:
            if (hotControl_ != id) return false;
            hotControl_ = 0;
            UseEvent();
            return hit;
        default: return false;
    }
}

// ---- drawing ----

void ImmediateGui::QuadInPixels(const TexturePtr& texture, const Rect& r, Color c) {
    // GUI rects are y down; texture coordinates have v up.
    const Vec2 p[4] = {matrix.Apply({r.x, r.y + r.height}), matrix.Apply({r.x + r.width, r.y + r.height}),
                       matrix.Apply({r.x + r.width, r.y}), matrix.Apply({r.x, r.y})};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list_->AddQuad(texture, p, uv, c);
}

void ImmediateGui::DrawRectFilled(const Rect& rect, Color c) {
    // Empty and negative sizes are dropped here, so callers can pass the result of a subtraction
    // unchecked.
    if (rect.width <= 0 || rect.height <= 0) return;
    QuadInPixels(nullptr, rect, c);
}

// The side strips leave out the corners that the top and bottom strips cover, so a translucent
// border is not blended twice there. A rect 20 high with a width of 1 gets sides 18 high.
void ImmediateGui::DrawFrame(const Rect& r, Color c, float w) {
    if (w <= 0) return;
    DrawRectFilled({r.x, r.y, r.width, w}, c);
    DrawRectFilled({r.x, r.y + r.height - w, r.width, w}, c);
    DrawRectFilled({r.x, r.y + w, w, r.height - 2 * w}, c);
    DrawRectFilled({r.x + r.width - w, r.y + w, w, r.height - 2 * w}, c);
}

void ImmediateGui::DrawBackground(const Rect& r, const GuiStyle& style, bool active, bool on) {
    if (!list_) return;
    switch (style.background) {
        case GuiBackground::None: return;
        case GuiBackground::Box:
        case GuiBackground::Button:
            DrawRectFilled(r, Tint(active || on ? style.activeFill : style.fill));
            DrawFrame(r, Tint(style.border), style.borderWidth);
            return;
        case GuiBackground::Toggle: {
            // A check box at the left, filled when on.
            const float side = std::min(14.0f, r.height);
            // Centred vertically: in a rect 24 high, the box of 14 starts 5 down.
            const Rect box{r.x + 4, r.y + (r.height - side) * 0.5f, side, side};
            DrawRectFilled(box, Tint(active ? style.activeFill : style.fill));
            DrawFrame(box, Tint(style.border), style.borderWidth);
            // The mark is inset by 3 on each side, so a box of 14 holds a square of 8, and a box
            // of 6 or less shows no mark.
            if (on) DrawRectFilled({box.x + 3, box.y + 3, side - 6, side - 6}, Tint(style.textColor));
            return;
        }
    }
}

std::optional<Rect> ImmediateGui::FindDrawn(std::string_view text) const {
    // Two sweeps are made so that an exact match late in the list beats a first-line match early
    // in it.
    for (const DrawnText& d : drawn_)
        if (d.text == text) return d.pixels;
    for (const DrawnText& d : drawn_)
        if (std::string_view(d.text).substr(0, d.text.find('\n')) == text) return d.pixels;
    return std::nullopt;
}

void ImmediateGui::DrawText(const Rect& rect, std::string_view text, const GuiStyle& style, bool clipToRect) {
    if (!list_ || text.empty()) return;
    const Rect pixels = BoundsInPixels(matrix, rect);
    Rect visible = pixels;
    // Cutting by every open clip leaves the part that shows, so a control half scrolled out is
    // reported by its visible half.
    for (const Rect& clip : clips_) visible = Intersection(visible, clip);
    if (visible.width > 0 && visible.height > 0) drawn_.push_back({std::string(text), visible});
    // A squeezed button keeps its text inside, not over its neighbours.
    if (clipToRect) list_->PushClipRect(pixels);
    DrawGlyphs(rect, text, style);
    if (clipToRect) list_->PopClip();
}

void ImmediateGui::DrawGlyphs(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Rect inner = Inset(rect, style.padding);
    if (inner.width <= 0 || inner.height <= 0) return;
    const TextLayout laid = LayoutText(text, style.Text(), {inner.width, inner.height}, PixelsPerUnit());
    const Color c = Tint(style.textColor);
    const float bottom = inner.y + inner.height;
    // Unrotated glyphs start on whole pixels: a centred line can fall on half pixels, where
    // nearest sampling would drop a row of every glyph.
    const bool upright = matrix.b == 0 && matrix.c == 0;
    for (const PlacedGlyph& g : laid.glyphs) {
        // Glyph boxes are y up from the inner rect's lower-left corner.
        const float x0 = inner.x + g.box.x, x1 = x0 + g.box.width;
        // With the bottom at 50, a glyph box at y 4 and 10 high spans from 46 up to 36.
        const float yLow = bottom - g.box.y, yHigh = bottom - g.box.y - g.box.height;
        Vec2 p[4] = {matrix.Apply({x0, yLow}), matrix.Apply({x1, yLow}), matrix.Apply({x1, yHigh}), matrix.Apply({x0, yHigh})};
        if (upright) {
            // One shift, taken from the lower-left corner, moves all four corners, so the glyph
            // keeps its size: corners at 10.4 and 17.4 go to 10 and 17.
            const Vec2 shift{std::round(p[0].x) - p[0].x, std::round(p[0].y) - p[0].y};
            for (Vec2& corner : p) corner = corner + shift;
        }
        const float u0 = g.uv.x, v0 = g.uv.y, u1 = g.uv.x + g.uv.width, v1 = g.uv.y + g.uv.height;
        const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        list_->AddQuad(g.page, p, uv, c);
    }
}

}  // namespace ZimbryCards::Platform
