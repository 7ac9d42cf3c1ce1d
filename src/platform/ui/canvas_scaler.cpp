/*
 * Derives a canvas scale from the screen size and passes it to the node's transform, first on
 * creation, right after the node is registered as a canvas root.
 */
#include "platform/ui/canvas_scaler.h"

#include <cmath>

#include "platform/scene/scene.h"

namespace ZimbryCards::Platform {

float CanvasScaler::ComputeScale(Vec2 screen, Vec2 reference, float match) {
    // Zero or negative sizes have no usable ratio or logarithm.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // For 2160x1920 against 1080x1920 at match 0.5, the logs are 1 and 0, giving 2^0.5, about
    // 1.41.
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2((1 - match) * logW + match * logH);
}

void CanvasScaler::Apply(const ScreenInfo& screen) {
    const Vec2 px{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    _scale = ComputeScale(px, _reference, _match);
    _canvasSize = px * (1.0f / _scale);
    GetNode().Transform().SetCanvasRoot(_canvasSize, _scale, px);
}

void CanvasScaler::OnCreate() {
    GetScene().RegisterCanvasRoot(GetNode());
    Apply(GetScene().Screen());
}

void CanvasScaler::OnDestroy() { GetScene().UnregisterCanvasRoot(GetNode()); }

}  // namespace ZimbryCards::Platform
