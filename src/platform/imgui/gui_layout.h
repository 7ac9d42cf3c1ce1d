#pragma once
// The automatic layout of the immediate-mode GUI as a pure tree: the layout pass records
// entries and groups, Solve() gives every entry its rect (GUI units, top-left origin, y down),
// and the following passes read the rects back in the same order.
#include <functional>
#include <optional>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/imgui/gui_style.h"

namespace ZimbryCards::Platform {

struct GuiLayoutItem {
    enum class Kind { Control, Space, Group, ScrollView };
    Kind kind = Kind::Control;
    bool horizontal = false;  // groups: children side by side
    Vec2 minSize;             // content size, padding included
    std::optional<float> fixedWidth, fixedHeight;
    bool stretchWidth = true, stretchHeight = false;
    GuiEdges margin, padding;
    bool inheritMargins = false;  // an unstyled group takes its margins from its children
    // Word-wrapped content: its height at a given outer width.
    std::function<float(float)> heightForWidth;
    std::vector<int> children;  // groups and scroll views (a scroll view holds its content group)
    Vec2 scroll;                // scroll views: the content's offset
    Rect rect;                  // the result
};

class GuiLayout {
public:
    void Clear();
    // A root area at a fixed rect; returns its index.
    int BeginArea(const Rect& rect);
    // An unstyled group (inheritMargins) shows its children's outer margins to its neighbours.
    int BeginGroup(bool horizontal, const GuiEdges& padding, const GuiEdges& margin, std::optional<float> width,
                   std::optional<float> height, bool inheritMargins = false);
    // A scroll view with its vertical content group; returns the view's index.
    int BeginScrollView(Vec2 scroll);
    void End();
    int Add(GuiLayoutItem item);
    // A fixed gap along the current group's axis.
    int AddSpace(float pixels);

    // Gives every item its rect.
    void Solve();

    int Count() const { return static_cast<int>(items_.size()); }
    const GuiLayoutItem& Item(int i) const { return items_[static_cast<size_t>(i)]; }
    // The content height of a scroll view after Solve.
    float ContentHeight(int scrollView) const;
    bool InGroup() const { return !stack_.empty(); }

private:
    int Push(GuiLayoutItem item);
    // Margins of unstyled groups and height stretching, from the children up.
    void Prepare(int i);
    float MinWidth(int i);
    void SetWidth(int i, float width);
    float Height(int i);
    void Place(int i, Vec2 topLeft, float height);

    std::vector<GuiLayoutItem> items_;
    std::vector<int> roots_;
    std::vector<int> stack_;
};

}  // namespace ZimbryCards::Platform
