#pragma once
// The desktop host: an SDL2 window (portrait, resizable, high-DPI aware) whose events are
// translated into the layer's own; mouse and touch become pointers in drawable pixels.

#include <cstdint>
#include <string>

#include "platform/host/host.h"

struct SDL_Window;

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
    Vec2 ToScreen(float windowX, float windowY) const;

    SDL_Window* _window = nullptr;
    uint64_t _start = 0;
    uint64_t _frameStart = 0;
    bool _mouseDown = false;
    bool _paused = false;
};

}  // namespace ZimbryCards::Platform
