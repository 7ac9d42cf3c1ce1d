#pragma once
// A host without a window: a virtual screen and safe area, a manual clock and scripted
// pointer input. Tests and scripted runs drive it frame by frame.

#include <vector>

#include "platform/host/host.h"

namespace ZimbryCards::Platform {

class HeadlessHost : public Host {
public:
    explicit HeadlessHost(int width = 1080, int height = 1920);

    ScreenInfo Screen() const override { return _screen; }
    // Resizes the screen; the safe area becomes the whole screen.
    void SetScreenSize(int width, int height);
    void SetSafeArea(Rect area) { _screen.safeArea = area; }
    void SetMobilePlatform(bool mobile) { _mobile = mobile; }
    bool IsMobilePlatform() const override { return _mobile; }

    // The clock: seconds since launch, read at the start of each frame.
    double Now() const { return _now; }
    void AdvanceClock(double seconds) { _now += seconds; }
    // Advances the clock by dt, then runs one frame.
    void Step(double dt);
    // Runs frames of dt until at least seconds have passed.
    void Run(double seconds, double dt = 1.0 / 60);

    // Queued for the next frame.
    void Push(const HostEvent& e) { _queue.push_back(e); }
    void PointerDown(Vec2 screen, int pointerId = -1);
    void PointerMove(Vec2 screen, int pointerId = -1);
    void PointerUp(Vec2 screen, int pointerId = -1);
    void Wheel(Vec2 screen, Vec2 notches);
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

protected:
    void PollEvents(std::vector<HostEvent>& out) override;
    double ReadClock() override { return _now; }

private:
    ScreenInfo _screen;
    std::vector<HostEvent> _queue;
    double _now = 0;
    bool _mobile = false;
};

}  // namespace ZimbryCards::Platform
