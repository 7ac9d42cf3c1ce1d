/*
 * Fits the canvas to the current screen at creation and again on each update, so a resize or
 * rotation is followed.
 */
#include "app/adaptive_scaler.h"

#include "platform/scene/scene.h"
#include "platform/ui/canvas_scaler.h"

namespace ZimbryCards::App {

float AdaptiveScaler::MatchFor(int width, int height, float current) {
    // Avoids dividing by zero.
    if (height == 0) return current;
    // 1080 x 1920 gives exactly 0.5625 and matches the width; 1536 x 2048 gives 0.75 and matches
    // the height.
    return static_cast<float>(width) / static_cast<float>(height) > PortraitRatio ? 1.0f : 0.0f;
}

void AdaptiveScaler::OnCreate() {
    _scaler = Get<Platform::CanvasScaler>();
    Update();
}

void AdaptiveScaler::Update() {
    if (!_scaler) return;
    const Platform::ScreenInfo& screen = GetScene().Screen();
    _scaler->SetMatchWidthOrHeight(MatchFor(screen.width, screen.height, _scaler->MatchWidthOrHeight()));
    _scaler->Apply(screen);
}

}  // namespace ZimbryCards::App
