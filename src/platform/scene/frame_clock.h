#pragma once
// The frame-stable clock of a scene: unscaled seconds since launch, the last frame's
// delta and the frame index. The host advances it once per frame.

#include <cstdint>

namespace ZimbryCards::Platform {

struct FrameClock {
    double time = 0;      // unscaled seconds since launch, constant during a frame
    double delta = 0;     // unscaled seconds between the last two frames
    uint64_t frame = 0;   // index of the current frame
};

}  // namespace ZimbryCards::Platform
