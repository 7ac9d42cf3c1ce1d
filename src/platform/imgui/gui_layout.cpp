/*
 * Records a tree of GUI entries and solves it into rects. The Begin, Add and End calls fill one
 * flat vector, in which parents refer to children by index, and a stack of open groups decides
 * where the next entry belongs. Solve then makes four passes over each root area: margins and
 * stretching from the children up, widths down, natural heights up, and final positions down. Each
 * pass reads what the one before left in the items, so their order is fixed.
 */
#include "platform/imgui/gui_layout.h"

#include <algorithm>

namespace ZimbryCards::Platform {
namespace {

// Neighbours share the larger of their two margins; the edges of a group add none.
float Gap(const GuiLayoutItem& a, const GuiLayoutItem& b, bool horizontal) {
    // A right margin of 4 beside a left margin of 6 leaves a gap of 6, not 10.
    return horizontal ? std::max(a.margin.right, b.margin.left) : std::max(a.margin.bottom, b.margin.top);
}

}  // namespace

void GuiLayout::Clear() {
    items_.clear();
    roots_.clear();
    stack_.clear();
}

int GuiLayout::Push(GuiLayoutItem item) {
    const int index = static_cast<int>(items_.size());
    items_.push_back(std::move(item));
    // The innermost open group becomes the parent. With no group open the item is stored but hangs
    // under no root, so Solve does not reach it.
    if (!stack_.empty()) items_[static_cast<size_t>(stack_.back())].children.push_back(index);
    return index;
}

int GuiLayout::BeginArea(const Rect& rect) {
    GuiLayoutItem area;
    area.kind = GuiLayoutItem::Kind::Group;
    area.fixedWidth = rect.width;
    area.fixedHeight = rect.height;
    area.rect = rect;
    const int index = static_cast<int>(items_.size());
    // Bypasses Push on purpose of structure: an area is a root even when begun inside an open
    // group, and never becomes that group's child.
    items_.push_back(std::move(area));
    roots_.push_back(index);
    stack_.push_back(index);
    return index;
}

int GuiLayout::BeginGroup(bool horizontal, const GuiEdges& padding, const GuiEdges& margin, std::optional<float> width,
                          std::optional<float> height, bool inheritMargins) {
    GuiLayoutItem g;
    g.inheritMargins = inheritMargins;
    g.kind = GuiLayoutItem::Kind::Group;
    g.horizontal = horizontal;
    g.padding = padding;
    g.margin = margin;
    g.fixedWidth = width;
    g.fixedHeight = height;
    const int index = Push(std::move(g));
    stack_.push_back(index);
    return index;
}

int GuiLayout::BeginScrollView(Vec2 scroll) {
    GuiLayoutItem view;
    view.kind = GuiLayoutItem::Kind::ScrollView;
    view.stretchHeight = true;
    view.scroll = scroll;
    const int index = Push(std::move(view));
    stack_.push_back(index);
    // Leaves two levels on the stack, with the content group on top, so the entries that follow
    // become the content's children and the view keeps this group as its only child.
    BeginGroup(false, {}, {}, std::nullopt, std::nullopt);
    return index;
}

void GuiLayout::End() {
    if (stack_.empty()) return;
    // Looks one level below the top to see what is closing. With area, view, content open, one End
    // leaves just the area; with a row open inside the content, the entry below the top is the
    // content group, so only the row closes. An End with nothing open does nothing.
    const bool closingContent = stack_.size() >= 2 &&
                                items_[static_cast<size_t>(stack_[stack_.size() - 2])].kind == GuiLayoutItem::Kind::ScrollView;
    stack_.pop_back();
    if (closingContent) stack_.pop_back();  // the content group and its view end together
}

int GuiLayout::Add(GuiLayoutItem item) { return Push(std::move(item)); }

int GuiLayout::AddSpace(float pixels) {
    GuiLayoutItem space;
    space.kind = GuiLayoutItem::Kind::Space;
    // Outside any group the space counts as vertical. In a column its width is fixed at 0, so it
    // does not widen the group.
    const bool horizontal = !stack_.empty() && items_[static_cast<size_t>(stack_.back())].horizontal;
    space.stretchWidth = false;
    if (horizontal)
        space.fixedWidth = pixels;
    else
        space.fixedHeight = pixels, space.fixedWidth = 0;
    return Push(std::move(space));
}

void GuiLayout::Prepare(int i) {
    GuiLayoutItem& it = items_[static_cast<size_t>(i)];
    // Children come first, because the steps below read their stretchHeight and margins, which
    // this call may itself have changed.
    for (int c : it.children) Prepare(c);
    // A group holding something that fills its height fills its own.
    if (it.kind == GuiLayoutItem::Kind::Group && !it.fixedHeight)
        for (int c : it.children)
            if (items_[static_cast<size_t>(c)].stretchHeight) it.stretchHeight = true;
    if (!it.inheritMargins || it.children.empty()) return;
    const GuiEdges& first = items_[static_cast<size_t>(it.children.front())].margin;
    const GuiEdges& last = items_[static_cast<size_t>(it.children.back())].margin;
    float acrossLow = first.left, acrossHigh = first.right;  // the edges the children share
    if (it.horizontal) acrossLow = first.top, acrossHigh = first.bottom;
    // Across the group's axis the smallest margin counts: a column whose children have left
    // margins 4 and 10 shows 4 to its neighbours. Along the axis the first and last child supply
    // the outer margins.
    for (int c : it.children) {
        const GuiEdges& m = items_[static_cast<size_t>(c)].margin;
        acrossLow = std::min(acrossLow, it.horizontal ? m.top : m.left);
        acrossHigh = std::min(acrossHigh, it.horizontal ? m.bottom : m.right);
    }
    if (it.horizontal)
        it.margin = {first.left, last.right, acrossLow, acrossHigh};
    else
        it.margin = {acrossLow, acrossHigh, first.top, last.bottom};
}

// The natural width, worked out from the children on each call. A fixed width wins; a column takes
// its widest child, a row the sum with gaps. Children of 50 and 30 with a gap of 6 and padding of
// 8 on both sides give 102.
float GuiLayout::MinWidth(int i) {
    GuiLayoutItem& it = items_[static_cast<size_t>(i)];
    if (it.fixedWidth) return *it.fixedWidth;
    if (it.kind == GuiLayoutItem::Kind::Group) {
        float inner = 0;
        for (size_t k = 0; k < it.children.size(); ++k) {
            const float w = MinWidth(it.children[k]);
            if (it.horizontal) {
                inner += w;
                if (k > 0) inner += Gap(items_[static_cast<size_t>(it.children[k - 1])], items_[static_cast<size_t>(it.children[k])], true);
            } else {
                inner = std::max(inner, w);
            }
        }
        return inner + it.padding.left + it.padding.right;
    }
    // A scroll view asks for no width, so wide content does not push its parent wider.
    if (it.kind == GuiLayoutItem::Kind::ScrollView) return 0;
    return it.minSize.x;
}

void GuiLayout::SetWidth(int i, float width) {
    GuiLayoutItem& it = items_[static_cast<size_t>(i)];
    it.rect.width = width;
    const float inner = width - it.padding.left - it.padding.right;
    if (it.kind == GuiLayoutItem::Kind::ScrollView) {
        for (int c : it.children) SetWidth(c, width);
        return;
    }
    if (it.kind != GuiLayoutItem::Kind::Group) return;
    std::vector<int> kids = it.children;
    if (!it.horizontal) {
        for (int c : kids) {
            const GuiLayoutItem& child = items_[static_cast<size_t>(c)];
            // In a column a fixed width is kept even if it exceeds the group, a stretching child
            // takes the full inner width, and the rest keep their natural width up to that limit.
            // The clamp below covers padding wider than the group.
            float w = child.fixedWidth ? *child.fixedWidth : (child.stretchWidth ? inner : std::min(MinWidth(c), inner));
            SetWidth(c, std::max(0.0f, w));
        }
        return;
    }
    // Side by side: fixed and non-stretching children keep their width; the others share the rest.
    float used = 0;
    int stretchers = 0;
    for (size_t k = 0; k < kids.size(); ++k) {
        const GuiLayoutItem& child = items_[static_cast<size_t>(kids[k])];
        used += MinWidth(kids[k]);
        if (k > 0) used += Gap(items_[static_cast<size_t>(kids[k - 1])], child, true);
        if (!child.fixedWidth && child.stretchWidth) ++stretchers;
    }
    // With 300 inside, a fixed child of 80, two stretching ones of 50 and gaps of 20, used is 200
    // and each stretching child gains 50, ending at 100.
    const float extra = stretchers > 0 ? std::max(0.0f, inner - used) / static_cast<float>(stretchers) : 0;
    // Too narrow a row squeezes the stretching children in proportion to their own width.
    float stretchMin = 0;
    for (int c : kids) {
        const GuiLayoutItem& child = items_[static_cast<size_t>(c)];
        if (!child.fixedWidth && child.stretchWidth) stretchMin += MinWidth(c);
    }
    // The same row with only 150 inside is 50 short; the stretching children need 100 together, so
    // squeeze is 0.5 and each gets 25. At a squeeze of 0 they vanish, and what the other children
    // need beyond the row's width overflows.
    const float deficit = std::max(0.0f, used - inner);
    const float squeeze = stretchMin > 0 ? std::max(0.0f, 1.0f - deficit / stretchMin) : 1.0f;
    for (int c : kids) {
        const GuiLayoutItem& child = items_[static_cast<size_t>(c)];
        const bool stretches = !child.fixedWidth && child.stretchWidth;
        const float w = MinWidth(c);
        SetWidth(c, stretches ? (deficit > 0 ? w * squeeze : w + extra) : w);
    }
}

// Stores and returns the natural height. It needs the widths from SetWidth, since wrapped content
// is measured at the width it was given.
float GuiLayout::Height(int i) {
    GuiLayoutItem& it = items_[static_cast<size_t>(i)];
    float h = 0;
    if (it.kind == GuiLayoutItem::Kind::Group) {
        for (size_t k = 0; k < it.children.size(); ++k) {
            const float ch = Height(it.children[k]);
            if (it.horizontal) {
                h = std::max(h, ch);
            } else {
                h += ch;
                if (k > 0) h += Gap(items_[static_cast<size_t>(it.children[k - 1])], items_[static_cast<size_t>(it.children[k])], false);
            }
        }
        h += it.padding.top + it.padding.bottom;
    } else if (it.kind == GuiLayoutItem::Kind::ScrollView) {
        for (int c : it.children) Height(c);  // the content's own height; the view takes what it is given
        h = 0;
    } else {
        h = it.heightForWidth ? it.heightForWidth(it.rect.width) : it.minSize.y;
    }
    // Applied after the children were measured, so they have their own heights even inside a group
    // of fixed height.
    if (it.fixedHeight) h = *it.fixedHeight;
    it.rect.height = h;
    return h;
}

// Sets the final position and height. The parent chooses the height; the children's rects still
// hold their natural heights until their own Place call, which is what the sums below rely on.
void GuiLayout::Place(int i, Vec2 topLeft, float height) {
    GuiLayoutItem& it = items_[static_cast<size_t>(i)];
    it.rect.x = topLeft.x;
    it.rect.y = topLeft.y;
    it.rect.height = height;
    if (it.kind == GuiLayoutItem::Kind::ScrollView) {
        for (int c : it.children) {
            const float ch = items_[static_cast<size_t>(c)].rect.height;
            // Scrolling moves the content against the offset: a view at y 100 scrolled by 40
            // places its content at y 60. The content keeps its natural height, however tall the
            // view is.
            Place(c, {topLeft.x - it.scroll.x, topLeft.y - it.scroll.y}, ch);
        }
        return;
    }
    if (it.kind != GuiLayoutItem::Kind::Group) return;
    const std::vector<int> kids = it.children;
    Vec2 cursor{topLeft.x + it.padding.left, topLeft.y + it.padding.top};
    if (it.horizontal) {
        for (size_t k = 0; k < kids.size(); ++k) {
            if (k > 0) cursor.x += Gap(items_[static_cast<size_t>(kids[k - 1])], items_[static_cast<size_t>(kids[k])], true);
            const GuiLayoutItem& child = items_[static_cast<size_t>(kids[k])];
            const float inner = height - it.padding.top - it.padding.bottom;
            // In a row a child that stretches fills the inner height but is not cut below its
            // natural one; the others keep theirs and line up at the top.
            Place(kids[k], cursor, child.stretchHeight && !child.fixedHeight ? std::max(inner, child.rect.height) : child.rect.height);
            cursor.x += items_[static_cast<size_t>(kids[k])].rect.width;
        }
        return;
    }
    // A group taller than its content gives the rest to the children that stretch in height.
    float content = 0;
    int stretchers = 0;
    for (size_t k = 0; k < kids.size(); ++k) {
        const GuiLayoutItem& child = items_[static_cast<size_t>(kids[k])];
        content += child.rect.height;
        if (k > 0) content += Gap(items_[static_cast<size_t>(kids[k - 1])], child, false);
        if (child.stretchHeight && !child.fixedHeight) ++stretchers;
    }
    const float inner = height - it.padding.top - it.padding.bottom;
    // With 400 inside, 250 of content and two stretching children, each gains 75. Content taller
    // than the group gives an extra of 0 and runs past the bottom instead of shrinking.
    const float extra = stretchers > 0 ? std::max(0.0f, inner - content) / static_cast<float>(stretchers) : 0;
    for (size_t k = 0; k < kids.size(); ++k) {
        GuiLayoutItem& child = items_[static_cast<size_t>(kids[k])];
        if (k > 0) cursor.y += Gap(items_[static_cast<size_t>(kids[k - 1])], child, false);
        const float h = child.rect.height + (child.stretchHeight && !child.fixedHeight ? extra : 0);
        Place(kids[k], cursor, h);
        cursor.y += h;
    }
}

void GuiLayout::Solve() {
    for (int root : roots_) {
        const Rect area = items_[static_cast<size_t>(root)].rect;
        Prepare(root);
        SetWidth(root, area.width);
        // The result is not needed here, as an area's height is given; the call is for the heights
        // it stores in the items, which Place reads.
        Height(root);
        Place(root, area.Min(), area.height);
    }
}

float GuiLayout::ContentHeight(int scrollView) const {
    const GuiLayoutItem& view = items_[static_cast<size_t>(scrollView)];
    // The first child is the content group that BeginScrollView adds, and Place leaves its natural
    // height in the rect.
    return view.children.empty() ? 0 : items_[static_cast<size_t>(view.children[0])].rect.height;
}

}  // namespace ZimbryCards::Platform
