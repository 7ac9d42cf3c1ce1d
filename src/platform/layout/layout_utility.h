#pragma once
// Reads the min / preferred / flexible sizes of a node from its layout elements: among the
// enabled elements, the highest priority that sets a value wins (the largest value on a tie).
// Preferred is never below min. Axis 0 is the width, 1 the height.

namespace ZimbryCards::Platform {

class Node;

namespace LayoutUtility {

float GetMinSize(const Node& node, int axis);
float GetPreferredSize(const Node& node, int axis);
float GetFlexibleSize(const Node& node, int axis);
// Layout groups skip inactive children and those an ignorer marks.
bool IsIgnored(const Node& node);

}  // namespace LayoutUtility
}  // namespace ZimbryCards::Platform
