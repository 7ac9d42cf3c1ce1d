/*
 * Finds the nearest canvas root, starting with the node itself, and reads its scale.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/node.h"

namespace ZimbryCards::Platform {

float Graphic::CanvasScale() const {
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        if (n->Transform().IsCanvasRoot()) return n->Transform().CanvasScale();
    }
    return 1.0f;
}

}  // namespace ZimbryCards::Platform
