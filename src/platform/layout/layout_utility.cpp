/*
 * Answers size questions about one node by scanning its enabled layout elements on each call;
 * nothing is cached here. The three getters hand an accessor for the asked axis to one shared
 * scan, and the preferred getter then applies the minimum as a floor. A separate check tells
 * callers which children to leave out of a layout.
 */
#include "platform/layout/layout_utility.h"

#include <algorithm>
#include <limits>

#include "platform/layout/layout_element.h"
#include "platform/scene/node.h"

namespace ZimbryCards::Platform::LayoutUtility {

namespace {
template <class Get> float Property(const Node& node, Get get, float fallback) {
    float value = fallback;
    int best = std::numeric_limits<int>::min();
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        const ILayoutElement* e = c->AsLayoutElement();
        if (!e) continue;
        const int priority = e->LayoutPriority();
        if (priority < best) continue;
        const float v = get(*e);
        // A negative value means not set, and is skipped before its priority is recorded, so a
        // lower priority can still answer: priority 1 giving -1 and priority 0 giving 40 yields
        // 40. Zero counts as set.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const Node& node, int axis) {
    return axis == 0 ? Property(node, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : Property(node, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float GetPreferredSize(const Node& node, int axis) {
    const float pref = axis == 0 ? Property(node, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                 : Property(node, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // The two values may come from different elements, so a min of 50 beats a preferred of 30.
    return std::max(GetMinSize(node, axis), pref);
}

float GetFlexibleSize(const Node& node, int axis) {
    return axis == 0 ? Property(node, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : Property(node, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool IsIgnored(const Node& node) {
    if (!node.ActiveInHierarchy()) return true;
    for (const auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (const ILayoutIgnorer* i = c->AsLayoutIgnorer(); i && i->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace ZimbryCards::Platform::LayoutUtility
