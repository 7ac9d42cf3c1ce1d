/*
 * Turns SDL's window, event queue and performance counter into the host's screen, input and clock.
 * PollEvents drains the queue each frame: pointer, wheel, resize and expose events join the
 * frame's list, while quit, focus and pause go through Notify to DeliverNow and are handled on the
 * spot. The event watch uses the same Notify for backgrounding and termination, possibly from
 * another thread, so the pause state is changed under the frame mutex.
 */
#include "platform/host/sdl_host.h"

#include <SDL.h>

#include <cstring>

#include "core/base/errors.h"

namespace ZimbryCards::Platform {

SdlHost::SdlHost(const std::string& title, int width, int height) {
    // SDL counts subsystem starts, so the destructor quits the same three flags to balance this
    // call.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw Core::Error(std::string("SDL : ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // One finger-down is one press: touches do not also arrive as mouse presses, nor mouse
    // presses as touches (SDL makes both by default on phones).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) throw Core::Error(std::string("SDL : ") + SDL_GetError());
    // The zero point of ReadClock; the base constructor has just reset the frame clock to match.
    _start = SDL_GetPerformanceCounter();
    _frameStart = _start;
    GetScene().SetScreen(Screen());
    // Added last, so a callback finds the window, the clock and the scene's screen already set.
    SDL_AddEventWatch(&SdlHost::Watch, this);
}

SdlHost::~SdlHost() {
    // The watch goes first, so that no callback reaches a scene being torn down. The scene is
    // cleared while the window still exists, and the window goes before its subsystem.
    SDL_DelEventWatch(&SdlHost::Watch, this);
    GetScene().Clear();
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlHost::HasScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null when video is not initialised, which also counts as no screen.
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

ScreenInfo SdlHost::Screen() const {
    int w = 0, h = 0;
    // With a renderer on the window, its output size is the answer, and the condition itself has
    // filled w and h. Otherwise the window's size in pixels is used.
    if (SDL_Renderer* r = SDL_GetRenderer(_window); r && SDL_GetRendererOutputSize(r, &w, &h) == 0) {
    } else {
        SDL_GetWindowSizeInPixels(_window, &w, &h);
    }
    ScreenInfo s;
    s.width = w;
    s.height = h;
    s.safeArea = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    return s;
}

// Window coordinates (points, top-left origin) to drawable pixels from the lower left.
Vec2 SdlHost::ToScreen(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const ScreenInfo s = Screen();
    // For a 540x960 window with a 1080x1920 drawable both scales are 2, so the point (100, 60)
    // becomes (200, 1920 - 120) = (200, 1800).
    const float sx = ww > 0 ? static_cast<float>(s.width) / ww : 1.0f;
    const float sy = wh > 0 ? static_cast<float>(s.height) / wh : 1.0f;
    return {x * sx, static_cast<float>(s.height) - y * sy};
}

// Runs on the thread that reports the event (on a phone, not the game's): the save on going to
// the background is written before the phone pauses the game, and termination saves before the
// process ends. Both wait for a running frame to end.
int SdlHost::Watch(void* host, SDL_Event* event) {
    auto* self = static_cast<SdlHost*>(host);
    if (event->type == SDL_APP_WILLENTERBACKGROUND) self->SetPaused(true);
    else if (event->type == SDL_APP_TERMINATING) self->Notify(HostEvent::Kind::Quit);
    // SDL ignores what a watch returns; the event still enters the queue, where PollEvents passes
    // over it.
    return 1;
}

void SdlHost::Notify(HostEvent::Kind kind, bool flag) {
    HostEvent e;
    e.kind = kind;
    e.flag = flag;
    DeliverNow(e);
}

void SdlHost::SetPaused(bool paused) {
    // The test and the change share one lock, so two reporters of the same state send one
    // notification. Notify locks the mutex again further down, which works only because it is
    // recursive.
    std::lock_guard lock(FrameMutex());
    if (paused == _paused) return;
    _paused = paused;
    Notify(HostEvent::Kind::Pause, paused);
}

namespace {
HostEvent Expose() {
    HostEvent e;
    e.kind = HostEvent::Kind::Expose;
    return e;
}
}  // namespace

void SdlHost::PollEvents(std::vector<HostEvent>& out) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        HostEvent e;
        switch (ev.type) {
            // Delivered during polling, before Frame takes its lock, so components hear of it
            // ahead of the pointer events in the same batch.
            case SDL_QUIT: Notify(HostEvent::Kind::Quit); break;
            case SDL_APP_TERMINATING:
            case SDL_APP_WILLENTERBACKGROUND: break;  // handled by the watch as they came
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    Notify(HostEvent::Kind::Focus, ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                } else if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_RESTORED) {
                    // A minimised desktop window counts as sent to the background.
                    SetPaused(ev.window.event == SDL_WINDOWEVENT_MINIMIZED);
                } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Carries no size: Frame asks Screen() for it afresh.
                    e.kind = HostEvent::Kind::Resize;
                    out.push_back(e);
                }
                // The window system may have dropped the picture: show it again.
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SHOWN ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.push_back(Expose());
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                out.push_back(Expose());
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button acts as a pointer; presses SDL derives from touches are
                // dropped, because the finger events report them.
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = ev.type == SDL_MOUSEBUTTONDOWN;
                e.kind = HostEvent::Kind::Pointer;
                e.pointer = {-1, _mouseDown ? PointerPhase::Down : PointerPhase::Up,
                             ToScreen(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y))};
                out.push_back(e);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
                e.kind = HostEvent::Kind::Pointer;
                e.pointer = {-1, PointerPhase::Move,
                             ToScreen(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y))};
                out.push_back(e);
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The pointer position is asked for separately, in window coordinates, and
                // converted like a mouse event's.
                SDL_GetMouseState(&mx, &my);
                e.kind = HostEvent::Kind::Wheel;
                e.pointer = {-1, PointerPhase::Move, ToScreen(static_cast<float>(mx), static_cast<float>(my))};
                e.wheel = {ev.wheel.preciseX, ev.wheel.preciseY};
                out.push_back(e);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // a mouse press already counted
                // Finger positions come normalised to 0..1 from the top left, so they scale by the
                // pixel size without ToScreen. On a 1080x1920 screen (0.25, 0.25) becomes (270,
                // 1440).
                const ScreenInfo s = Screen();
                e.kind = HostEvent::Kind::Pointer;
                const PointerPhase phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                                           : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                                     : PointerPhase::Move;
                // Keeping the low 31 bits makes the id fit an int and never negative, so a finger
                // cannot take the mouse's -1.
                e.pointer = {static_cast<int>(ev.tfinger.fingerId & 0x7fffffff), phase,
                             Vec2{ev.tfinger.x * s.width, (1 - ev.tfinger.y) * s.height}};
                out.push_back(e);
                break;
            }
            default:
                break;
        }
    }
}

double SdlHost::ReadClock() {
    // The ticks are subtracted as integers before the conversion, which keeps small differences
    // exact.
    return static_cast<double>(SDL_GetPerformanceCounter() - _start) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::EndFrame() {
    const int fps = TargetFrameRate();
    const uint64_t now = SDL_GetPerformanceCounter();
    if (fps > 0) {
        // At 60 fps the budget is about 16.67 ms; a frame that took 10 ms asks for a delay of 6
        // ms, as the cast drops the fraction. A target of 0 skips the wait.
        const double spent = static_cast<double>(now - _frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
        const double budget = 1.0 / fps;
        if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000.0));
    }
    // Restarted after the wait, so a slow frame's overrun is not taken out of the next one's
    // budget.
    _frameStart = SDL_GetPerformanceCounter();
}

}  // namespace ZimbryCards::Platform
