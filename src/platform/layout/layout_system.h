#pragma once
// Solves the layout of every canvas each frame, in four sweeps over the active tree:
// widths bottom-up, widths top-down, heights bottom-up (wrapped text measured at its
// final width), heights top-down. Fitters of a node run before the groups of that node.

#include <vector>

#include "platform/host/host.h"

namespace ZimbryCards::Platform {

class ILayoutController;

class LayoutSystem : public ILayoutPass {
public:
    void Run(Scene& scene) override;
    // Lays out one subtree (tests, or code that reads rects before the frame ends).
    void Solve(Node& root);

private:
    void Collect(Node& node);
    std::vector<ILayoutElement*> _elements;
    std::vector<ILayoutController*> _controllers;
};

}  // namespace ZimbryCards::Platform
