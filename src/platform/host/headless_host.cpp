/*
 * Runs frames without a window: the clock moves only by the dt given to Step, and input is
 * synthesised by the pointer, wheel and signal methods, then handed over by PollEvents.
 */
#include "platform/host/headless_host.h"

namespace ZimbryCards::Platform {

HeadlessHost::HeadlessHost(int width, int height) { SetScreenSize(width, height); }

void HeadlessHost::SetScreenSize(int width, int height) {
    _screen.width = width;
    _screen.height = height;
    _screen.safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    GetScene().SetScreen(_screen);
}

void HeadlessHost::Step(double dt) {
    // The clock advances first, so it already holds the new time when Frame runs.
    _now += dt;
    Frame();
}

void HeadlessHost::Run(double seconds, double dt) {
    // The slack absorbs rounding: from 0, ten steps of 0.1 sum to just under 1, and without it an
    // eleventh would run. Steps are never shortened, so 1 second at 0.4 ends at 1.2. dt must be
    // positive for the loop to end.
    const double end = _now + seconds - 1e-9;
    while (_now < end) Step(dt);
}

void HeadlessHost::PollEvents(std::vector<HostEvent>& out) {
    // Appends in arrival order and keeps what out already holds; clearing the queue delivers each
    // event once.
    out.insert(out.end(), _queue.begin(), _queue.end());
    _queue.clear();
}

namespace {
HostEvent Pointer(PointerPhase phase, Vec2 p, int id) {
    HostEvent e;
    e.kind = HostEvent::Kind::Pointer;
    e.pointer = PointerSample{id, phase, p};
    return e;
}
HostEvent Flag(HostEvent::Kind kind, bool flag) {
    HostEvent e;
    e.kind = kind;
    e.flag = flag;
    return e;
}
}  // namespace

void HeadlessHost::PointerDown(Vec2 p, int id) { Push(Pointer(PointerPhase::Down, p, id)); }
void HeadlessHost::PointerMove(Vec2 p, int id) { Push(Pointer(PointerPhase::Move, p, id)); }
void HeadlessHost::PointerUp(Vec2 p, int id) { Push(Pointer(PointerPhase::Up, p, id)); }

void HeadlessHost::Wheel(Vec2 p, Vec2 notches) {
    HostEvent e;
    e.kind = HostEvent::Kind::Wheel;
    e.pointer = PointerSample{-1, PointerPhase::Move, p};
    e.wheel = notches;
    Push(e);
}

void HeadlessHost::SendPause(bool paused) { Push(Flag(HostEvent::Kind::Pause, paused)); }
void HeadlessHost::SendFocus(bool focused) { Push(Flag(HostEvent::Kind::Focus, focused)); }
void HeadlessHost::SendQuit() { Push(Flag(HostEvent::Kind::Quit, true)); }

}  // namespace ZimbryCards::Platform
