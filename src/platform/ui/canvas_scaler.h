#pragma once
// Makes its node a screen-overlay canvas root and scales it with the screen size:
//   scale = 2^((1 - m) * log2(W / refW) + m * log2(H / refH)),  canvas size = screen / scale,
// with m = 0 matching the width and m = 1 the height.

#include "platform/gfx/geometry.h"
#include "platform/host/screen.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {

class CanvasScaler : public Component {
public:
    static constexpr Vec2 DefaultReference{1080, 1920};

    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 r) { _reference = r; }
    // 0 matches the width, 1 the height; values between blend in log space.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m; }

    // Pixels per canvas unit after the last Apply.
    float ScaleFactor() const { return _scale; }
    Vec2 CanvasSize() const { return _canvasSize; }
    // Screen pixels to canvas units (and back).
    Vec2 ScreenToCanvas(Vec2 pixels) const { return pixels * (1.0f / _scale); }
    Vec2 CanvasToScreen(Vec2 units) const { return units * _scale; }

    // Recomputes the scale for the screen and sizes the root rect; the host calls it each frame.
    void Apply(const ScreenInfo& screen);
    static float ComputeScale(Vec2 screen, Vec2 reference, float match);

    void OnCreate() override;
    void OnDestroy() override;

private:
    Vec2 _reference = DefaultReference;
    float _match = 0;
    float _scale = 1;
    Vec2 _canvasSize{0, 0};
};

}  // namespace ZimbryCards::Platform
