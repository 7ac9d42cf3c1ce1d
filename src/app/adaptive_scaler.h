#pragma once
// Chooses how the root canvas scales: screens wider than 9:16 match the height, the others the
// width, so the canvas is always at least 1080 x 1920 units.
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class CanvasScaler;
}

namespace ZimbryCards::App {

class AdaptiveScaler final : public Platform::Component {
public:
    static constexpr float PortraitRatio = 0.5625f;

    // The match for a screen (1 = height, 0 = width); unchanged when the height is 0.
    static float MatchFor(int width, int height, float current);

    void OnCreate() override;
    // Applies the match and rescales at once, so the column sees this frame's canvas size.
    void Update() override;

private:
    Platform::CanvasScaler* _scaler = nullptr;
};

}  // namespace ZimbryCards::App
