#pragma once
// Figures of one timed run of a program, for the start-up and frame-cost benchmarks: process start
// to the first present, peak memory at the first present and at the end, and the CPU each frame
// costs once the start is over. Standard library and /proc only, so a bare SDL program can share it.
//
// The launch instant is read from ZIMBRY_LAUNCH_US (microseconds of the system clock, set by the
// benchmark script just before it starts the program); without it the meter's creation stands in.

#include <cstdint>
#include <string>

namespace ZimbryCards::Platform {

class RunMeter {
public:
    // Steady figures are taken from this long after the first present to the end.
    static constexpr double SettleSeconds = 1.0;

    RunMeter();
    // After each frame; presented tells whether a picture was shown.
    void Frame(bool presented);
    bool HasPresented() const { return _presents > 0; }
    // Seconds since the meter was created.
    double Elapsed() const;
    // One line of key=value figures (milliseconds, KiB, percent of one core).
    std::string Figures() const;

    // Peak and current resident memory of this process in KiB (0 where unknown).
    static long PeakResidentKiB();
    static long ResidentKiB();
    // CPU time of every thread of this process, user and system, in seconds.
    static double CpuSeconds();

private:
    struct Sample {
        double wall = 0, cpu = 0;
        uint64_t frames = 0, presents = 0;
    };
    Sample Now() const;

    int64_t _launchUs = 0;   // system clock
    double _start = 0;       // steady clock, seconds
    double _firstPresentMs = -1;
    long _peakAtFirstKiB = 0;
    uint64_t _frames = 0, _presents = 0;
    bool _settled = false;
    Sample _settle;
};

}  // namespace ZimbryCards::Platform
