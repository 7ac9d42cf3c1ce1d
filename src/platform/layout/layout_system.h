#pragma once
// Solves the layout of the canvases in four sweeps over an active subtree: widths bottom-up,
// widths top-down, heights bottom-up (wrapped text measured at its final width), heights
// top-down. Fitters of a node run before the groups of that node.
//
// Each frame only the parts that changed are solved again: a node marked dirty (see
// Node::SetLayoutDirty) is solved with every enclosing group that reads its sizes, up to the
// first ancestor that places no children; a node only moved is solved again only where a group
// or fitter places it. Rects written by a solve mark their nodes in turn, so a layout that needs
// another pass to settle gets it next frame, and a settled one costs nothing.

#include <vector>

#include "platform/host/host.h"

namespace ZimbryCards::Platform {

class ILayoutController;

class LayoutSystem : public ILayoutPass {
public:
    void Run(Scene& scene) override;
    // Lays out one whole subtree now (tests, or code that reads rects before the frame ends).
    void Solve(Node& root);

    // Subtrees solved by the last Run (for tests and benchmarks).
    const std::vector<NodeRef>& LastSolved() const { return _solved; }

private:
    void Collect(Node& node);
    std::vector<ILayoutElement*> _elements;
    std::vector<ILayoutController*> _controllers;
    std::vector<NodeRef> _solved;
};

}  // namespace ZimbryCards::Platform
