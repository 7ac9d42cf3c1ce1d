#pragma once
// The desktop host: an SDL2 window (portrait, resizable, high-DPI aware) whose events are
// translated into the layer's own; mouse and touch become pointers in drawable pixels. The
// application notifications reach the components as SDL reports them: going to the background
// and termination from an event watch, before SDL's caller goes on (a phone pauses the game right
// after, with the event still queued), the others as they are polled, in their order.

#include <cstdint>
#include <string>

#include "platform/host/host.h"

struct SDL_Window;
union SDL_Event;

namespace ZimbryCards::Platform {

class SdlHost : public Host {
public:
    // Opens the window; throws Core::Error when SDL cannot.
    SdlHost(const std::string& title, int width = 540, int height = 960);
    ~SdlHost() override;

    ScreenInfo Screen() const override;
    SDL_Window* Window() const { return _window; }
    // False on a video driver that shows nothing (offscreen, dummy): what SDL falls back to
    // when it finds no display.
    bool HasScreen() const;

protected:
    void PollEvents(std::vector<HostEvent>& out) override;
    double ReadClock() override;
    void EndFrame() override;

private:
    static int Watch(void* host, SDL_Event* event);
    Vec2 ToScreen(float windowX, float windowY) const;
    // Sends the pause notification when the state changes, whoever reports it.
    void SetPaused(bool paused);
    void Notify(HostEvent::Kind kind, bool flag = false);

    SDL_Window* _window = nullptr;
    uint64_t _start = 0;
    uint64_t _frameStart = 0;
    bool _mouseDown = false;
    bool _paused = false;  // under the frame lock
};

}  // namespace ZimbryCards::Platform
