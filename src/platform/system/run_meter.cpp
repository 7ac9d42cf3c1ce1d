/*
 * Measures a run's start-up time, memory and CPU use. Frame is called once per frame: the first
 * presented one fixes the start-up figures, and a later one, after a settling delay, fixes the
 * baseline for the steady figures. Figures then reports the differences from that baseline.
 */
#include "platform/system/run_meter.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace ZimbryCards::Platform {

namespace {

// Wall-clock time, because the launch time it is compared with comes from outside this process;
// durations within the run use the steady clock.
int64_t SystemMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Finds a line such as "VmRSS:   1234 kB" and reads its number, atol skipping the blanks. Gives 0
// when the file or the key is absent.
long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    const std::string prefix = std::string(key) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) return std::atol(line.c_str() + prefix.size());
    return 0;
}

}  // namespace

RunMeter::RunMeter() : _start(SteadySeconds()) {
    _launchUs = SystemMicros();
    if (const char* launch = std::getenv("ZIMBRY_LAUNCH_US"); launch && *launch) {
        const long long us = std::atoll(launch);
        // Text that is not a number gives 0 and is ignored, as is a launch time in the future,
        // which would make the first delay negative.
        if (us > 0 && us <= _launchUs) _launchUs = us;
    }
}

long RunMeter::PeakResidentKiB() { return StatusKiB("VmHWM"); }
long RunMeter::ResidentKiB() { return StatusKiB("VmRSS"); }

// User plus system time over all the process's threads, so it can grow faster than wall time.
double RunMeter::CpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double RunMeter::Elapsed() const { return SteadySeconds() - _start; }

RunMeter::Sample RunMeter::Now() const { return {SteadySeconds(), CpuSeconds(), _frames, _presents}; }

void RunMeter::Frame(bool presented) {
    ++_frames;
    if (presented && ++_presents == 1) {
        _firstPresentMs = static_cast<double>(SystemMicros() - _launchUs) / 1000.0;
        _peakAtFirstKiB = PeakResidentKiB();
        // Provisional: it only times the settling delay, until the block below replaces it once
        // with the real baseline.
        _settle = Now();
        return;
    }
    if (_presents > 0 && !_settled && SteadySeconds() - _settle.wall >= SettleSeconds) {
        _settle = Now();
        _settled = true;
    }
}

// The steady fields print as 0 until the baseline is set, and the guards avoid dividing by zero.
// With 0.5 s of CPU over 10 s and 600 frames, core_pct is 5.00 and cpu_ms_per_frame is 0.833.
std::string RunMeter::Figures() const {
    const Sample end = Now();
    const double wall = end.wall - _settle.wall, cpu = end.cpu - _settle.cpu;
    const uint64_t frames = end.frames - _settle.frames, presents = end.presents - _settle.presents;
    char line[512];
    std::snprintf(line, sizeof line,
                  "first_present_ms=%.1f peak_first_kib=%ld peak_kib=%ld rss_kib=%ld frames=%llu presents=%llu "
                  "steady_s=%.2f steady_frames=%llu steady_presents=%llu core_pct=%.2f cpu_ms_per_frame=%.3f "
                  "cpu_ms_per_present=%.3f",
                  _firstPresentMs, _peakAtFirstKiB, PeakResidentKiB(), ResidentKiB(),
                  static_cast<unsigned long long>(_frames), static_cast<unsigned long long>(_presents),
                  _settled ? wall : 0.0, static_cast<unsigned long long>(_settled ? frames : 0),
                  static_cast<unsigned long long>(_settled ? presents : 0),
                  _settled && wall > 0 ? 100.0 * cpu / wall : 0.0,
                  _settled && frames > 0 ? 1000.0 * cpu / static_cast<double>(frames) : 0.0,
                  _settled && presents > 0 ? 1000.0 * cpu / static_cast<double>(presents) : 0.0);
    return line;
}

}  // namespace ZimbryCards::Platform
