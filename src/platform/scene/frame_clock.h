#pragma once
// The frame clock as one value: unscaled seconds since launch, the last frame's delta and the
// frame index (a view of Time's frame clock, which the host advances once per frame).

#include <cstdint>

namespace ZimbryCards::Platform {

struct FrameClock {
    double time = 0;      // unscaled seconds since launch, constant during a frame
    double delta = 0;     // unscaled seconds between the last two frames
    uint64_t frame = 0;   // index of the current frame
};

}  // namespace ZimbryCards::Platform
